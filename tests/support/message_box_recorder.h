// Message boxes answered at once, for window tests: what each box said is
// kept in the order shown.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "toolkit/message_box.h"

struct Box {
  BoxKind kind;
  std::string text;
  bool operator==(const Box&) const = default;
};

// How a failing expectation shows a box.
void PrintTo(const Box& box, std::ostream* out);

// Takes the place of the real boxes while it lives.
class MessageBoxRecorder {
 public:
  MessageBoxRecorder();
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  std::vector<Box> boxes;

 private:
  MessageBoxSeam previous_;
};
