/*
 * Wraps one stdio stream that takes both raw bytes and, through the text writer built on it,
 * report text. Failed writes, flushes and closes become exceptions through FailWrite. Close
 * reports a failure at the end; the destructor ignores fclose's result, so a caller that must know
 * calls Close first.
 */
#include "cli/output.h"

#include <cerrno>
#include <cstring>

#include "common/errors.h"
#include "lang/platform_texts.h"

Output::Output(const std::string& path) : name_(path.empty() ? "/dev/stdout" : path) {
  if (path.empty()) {
    stream_ = stdout;
  } else {
    stream_ = std::fopen(path.c_str(), "wb");
    if (!stream_) {
      throw FileError(platform_texts::CannotCreate(name_, std::strerror(errno)), name_);
    }
    owned_ = true;
  }
  // setvbuf has to come before any other operation on the stream, hence before the text writer
  // gets it.
  std::setvbuf(stream_, nullptr, _IOFBF, 1 << 16);
  text_.emplace(stream_, name_);
}

Output::~Output() {
  text_.reset();
  if (owned_ && stream_) std::fclose(stream_);
}

void Output::WriteLine(std::string_view line) {
  if (std::fwrite(line.data(), 1, line.size(), stream_) != line.size() ||
      std::fputc('\n', stream_) == EOF) {
    FailWrite(errno);
  }
}

void Output::Write(std::string_view bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size()) FailWrite(errno);
}

void Output::Flush() {
  if (std::fflush(stream_) != 0) FailWrite(errno);
}

void Output::Close() {
  Flush();
  text_.reset();
  if (owned_) {
    std::FILE* stream = stream_;
    // Cleared before fclose, because the stream is gone even when closing fails; the destructor
    // then does not close it again after the throw.
    stream_ = nullptr;
    if (std::fclose(stream) != 0) FailWrite(errno);
  }
}

void Output::FailWrite(int error) {
  throw FileError(platform_texts::CannotWrite(name_, std::strerror(error)), name_);
}
