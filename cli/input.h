// The input of a command: a file, or standard input when the name is empty
// or "-". Lines end at LF; a CR before it is dropped, so files written on
// Windows read the same.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// An input that cannot be opened or read; what() names file and reason.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class InputLines {
 public:
  explicit InputLines(const std::string& name);
  ~InputLines();
  InputLines(const InputLines&) = delete;
  InputLines& operator=(const InputLines&) = delete;

  // The next line, or nothing at the end of the input.
  std::optional<std::string> Next();
  // The number of the line Next returned last (from 1).
  std::int64_t LineNumber() const { return lineNumber_; }
  // How many lines a regular file holds, for the progress line; nothing for
  // a pipe or a terminal. Reads the file once more from the start.
  std::optional<std::int64_t> CountLinesIfFile() const;

 private:
  std::string name_;
  std::FILE* stream_ = nullptr;
  bool owned_ = false;
  char* buffer_ = nullptr;
  std::size_t capacity_ = 0;
  std::int64_t lineNumber_ = 0;
};

// Every line of the input (the memo's text).
std::vector<std::string> ReadAllLines(const std::string& name);
