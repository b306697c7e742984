// The finder's message pump: lines for Memo2 are collected between two real
// pumps and added in one go just before the window handles its events, so a
// search that finds hundreds of thousands of labelings does not repaint the
// memo per line.
#pragma once

#include <QString>
#include <string_view>

#include "toolkit/message_pump.h"

class QPlainTextEdit;

class MemoBatchPump : public MessagePump {
 public:
  explicit MemoBatchPump(QPlainTextEdit& memo);

  void AddLine(std::string_view utf8);
  // Appends the collected lines to the memo now.
  void FlushLines();

 protected:
  void ProcessEvents() override;

 private:
  QPlainTextEdit& memo_;
  QString batch_;
};
