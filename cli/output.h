// Where a command writes: standard output, or the file of -o (created or
// replaced). The report writers of the windows write into it as a text file
// (Windows-1250, CR LF); JSON Lines and messages go in as UTF-8 with LF. Failures throw
// FileError naming the file and the reason.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "common/text_file.h"

class Output {
 public:
  // An empty path is standard output.
  explicit Output(const std::string& path);
  ~Output();
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  TextFileWriter& Text() { return *text_; }
  // One line as it is (UTF-8: a JSON line, a message) and LF; `line` holds
  // no line break.
  void WriteLine(std::string_view line);
  // Bytes as they are (a picture).
  void Write(std::string_view bytes);
  // Hands what is buffered to the file, so that it stays whole whatever
  // happens next.
  void Flush();
  // Flushes and closes the file (standard output stays open).
  void Close();

 private:
  [[noreturn]] void FailWrite(int error);

  std::string name_;
  std::FILE* stream_ = nullptr;
  bool owned_ = false;
  std::optional<TextFileWriter> text_;
};
