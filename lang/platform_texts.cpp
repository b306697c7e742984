/*
 * Builds the error messages of the platform layer, in English whatever the edition. The file
 * messages add a period after the reason, so a reason is passed without one.
 */
#include "lang/platform_texts.h"

namespace platform_texts {

// The text is quoted as given: x yields "'x' is not a valid integer value."
std::string NotAnInteger(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid integer value.";
}

// The views are turned into strings because operator+ does not join a std::string with a
// string_view. For "folder" and "Is a directory" the result is: Cannot create file "folder". Is a
// directory.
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
