// A text file in the current directory, written line by line: each line in
// Windows-1250 followed by CR LF, the last one too. Failures throw FileError.
// It can also write to a stream opened elsewhere (the command line's standard
// output or output file, shared by several reports).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

class TextFileWriter {
 public:
  // Creates or replaces the file.
  explicit TextFileWriter(std::string path);
  // Writes to `stream`, which stays open and is never closed here; `name`
  // stands for it in messages. Close only flushes it.
  TextFileWriter(std::FILE* stream, std::string name);
  ~TextFileWriter();
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  void WriteLine(std::string_view utf8 = {});
  // Bytes already in Windows-1250 with their line ends, as they are.
  void WriteBytes(std::string_view bytes);
  // The same for a large block: what is buffered goes first, then the block
  // straight to the file, not copied through the buffer. May be called from
  // another thread while no other call is made.
  void WriteThrough(std::string_view bytes);
  // Hands what is buffered to the file now; a failure throws FileError.
  void Flush();
  // Flushes and closes; a late write failure (full disk) surfaces here.
  void Close();
  bool IsOpen() const { return file_ != nullptr; }

 private:
  [[noreturn]] void FailWrite(int error);

  std::string path_;
  std::FILE* file_ = nullptr;
  bool owned_ = true;
};
