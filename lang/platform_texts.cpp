#include "lang/platform_texts.h"

namespace platform_texts {

std::string NotAnInteger(std::string_view text) {
  // Appended in place: "'" + std::string trips GCC 12's -Wrestrict at -O3.
  std::string message = "'";
  message += text;
  message += "' is not a valid integer value.";
  return message;
}

std::string CannotCreate(std::string_view file, std::string_view reason) {
  return "Cannot create file \"" + std::string(file) + "\". " + std::string(reason) + ".";
}

std::string CannotWrite(std::string_view file, std::string_view reason) {
  return "Cannot write to file \"" + std::string(file) + "\". " + std::string(reason) + ".";
}

std::string CannotRead(std::string_view file, std::string_view reason) {
  return "Cannot read file \"" + std::string(file) + "\". " + std::string(reason) + ".";
}

}  // namespace platform_texts
