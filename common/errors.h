// The two failures that end a click through the standard error report.
#pragma once

#include <stdexcept>
#include <string>

// A text that the string-to-integer conversion does not accept.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(std::string text);
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// A text file that cannot be created or written; what() names file and reason.
class FileError : public std::runtime_error {
 public:
  FileError(const std::string& message, std::string path);
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};
