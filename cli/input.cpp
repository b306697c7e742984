/*
 * Hands a command its input one line at a time through getline, with a single buffer that grows as
 * needed and is freed by the destructor. The constructor picks the stream, Next advances it, and
 * ReadAllLines drives Next to the end. A stream opened here is closed here; stdin is borrowed and
 * left open.
 */
#include "cli/input.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "cli/interrupt.h"
#include "lang/platform_texts.h"

namespace {

bool IsStandardInput(const std::string& name) { return name.empty() || name == "-"; }

std::string DisplayName(const std::string& name) {
  // The name used in error messages; a real path stays as it is, so it can also be reopened.
  return IsStandardInput(name) ? std::string("/dev/stdin") : name;
}

}  // namespace

InputLines::InputLines(const std::string& name) : name_(DisplayName(name)) {
  if (IsStandardInput(name)) {
    stream_ = stdin;
    return;
  }
  stream_ = std::fopen(name.c_str(), "rb");
  if (!stream_) throw InputError(platform_texts::CannotRead(name_, std::strerror(errno)));
  // Set after the open succeeded, so ownership implies a stream that fclose can take.
  owned_ = true;
}

InputLines::~InputLines() {
  std::free(buffer_);
  if (owned_) std::fclose(stream_);
}

std::optional<std::string> InputLines::Next() {
  ssize_t length;
  {
    // The wait covers the read alone: its scope closes before the line is processed, so a signal
    // from then on is merely noted.
    InputWait wait;
    errno = 0;
    length = ::getline(&buffer_, &capacity_, stream_);
  }
  if (length < 0) {
    // getline returns -1 both at the end and on failure; ferror tells them apart.
    if (std::ferror(stream_)) {
      throw InputError(platform_texts::CannotRead(name_, std::strerror(errno)));
    }
    return std::nullopt;
  }
  // LF goes first, then one CR: "1 2\r\n" shrinks from 5 to 4 to 3 characters. A final line
  // without LF passes the first test unchanged.
  if (length > 0 && buffer_[length - 1] == '\n') --length;
  if (length > 0 && buffer_[length - 1] == '\r') --length;
  ++lineNumber_;
  return std::string(buffer_, static_cast<std::size_t>(length));
}

std::optional<std::int64_t> InputLines::CountLinesIfFile() const {
  struct stat info {};
  if (!owned_ || ::fstat(::fileno(stream_), &info) != 0 || !S_ISREG(info.st_mode)) {
    return std::nullopt;
  }
  std::FILE* again = std::fopen(name_.c_str(), "rb");
  if (!again) return std::nullopt;
  std::int64_t lines = 0;
  bool open = false;  // a last line without LF counts too
  char chunk[1 << 16];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, again)) > 0;) {
    for (std::size_t i = 0; i < got; ++i) {
      if (chunk[i] == '\n') {
        ++lines;
        open = false;
      } else {
        open = true;
      }
    }
  }
  std::fclose(again);
  // "a\nb" gives 1 + 1 = 2, "a\n" gives 1, an empty file 0.
  return lines + (open ? 1 : 0);
}

std::vector<std::string> ReadAllLines(const std::string& name) {
  InputLines input(name);
  std::vector<std::string> lines;
  while (auto line = input.Next()) lines.push_back(std::move(*line));
  return lines;
}
