/*
 * Sends lines and raw bytes to a stdio stream that the writer either opened itself or borrowed. A
 * failed write, flush or close ends in FailWrite, which gives up the stream before it throws, so
 * IsOpen is false afterwards and the destructor does not close it twice. The destructor closes an
 * owned stream without reporting errors, so Close must be called to learn of a late failure.
 */
#include "common/text_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/encoding.h"
#include "common/errors.h"
#include "lang/platform_texts.h"

TextFileWriter::TextFileWriter(std::string path) : path_(std::move(path)) {
  file_ = std::fopen(path_.c_str(), "wb");
  if (!file_) {
    throw FileError(platform_texts::CannotCreate(path_, std::strerror(errno)), path_);
  }
  std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
}

TextFileWriter::TextFileWriter(std::FILE* stream, std::string name)
    : path_(std::move(name)), file_(stream), owned_(false) {}

TextFileWriter::~TextFileWriter() {
  if (file_ && owned_) std::fclose(file_);
}

void TextFileWriter::WriteLine(std::string_view utf8) {
  std::string bytes = ToWindows1250(utf8);
  bytes += "\r\n";
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) FailWrite(errno);
}

void TextFileWriter::WriteBytes(std::string_view bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) FailWrite(errno);
}

void TextFileWriter::WriteThrough(std::string_view bytes) {
  // The descriptor bypasses the stdio buffer; bytes still held there would otherwise land after
  // this block.
  Flush();
  const int descriptor = ::fileno(file_);
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) FailWrite(written < 0 ? errno : EIO);
    // write may accept only part of the block; the loop goes on with the remainder.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void TextFileWriter::Flush() {
  if (file_ && std::fflush(file_) != 0) FailWrite(errno);
}

void TextFileWriter::Close() {
  if (!file_) return;
  if (!owned_) {
    Flush();
    file_ = nullptr;
    return;
  }
  const bool flushed = std::fflush(file_) == 0;
  // Saved before fclose, which may change errno; the flush error is the one reported when both
  // fail.
  const int error = errno;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!flushed || !closed) FailWrite(flushed ? errno : error);
}

void TextFileWriter::FailWrite(int error) {
  // Close what reached the file so no handle is left behind.
  if (file_) {
    if (owned_) std::fclose(file_);
    file_ = nullptr;
  }
  throw FileError(platform_texts::CannotWrite(path_, std::strerror(error)), path_);
}
