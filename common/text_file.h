// A text file in the current directory, written line by line: each line in
// Windows-1250 followed by CR LF, the last one too. Failures throw FileError.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

class TextFileWriter {
 public:
  // Creates or replaces the file.
  explicit TextFileWriter(std::string path);
  ~TextFileWriter();
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  void WriteLine(std::string_view utf8 = {});
  // Bytes already in Windows-1250 with their line ends, as they are.
  void WriteBytes(std::string_view bytes);
  // Hands what is buffered to the file now; a failure throws FileError.
  void Flush();
  // Flushes and closes; a late write failure (full disk) surfaces here.
  void Close();
  bool IsOpen() const { return file_ != nullptr; }

 private:
  [[noreturn]] void FailWrite(int error);

  std::string path_;
  std::FILE* file_ = nullptr;
};
