// Texts of the platform layer: the same in both editions.
#pragma once

#include <string>
#include <string_view>

namespace platform_texts {
// The standard report of a text that is no integer ("%s" is the text).
std::string NotAnInteger(std::string_view text);
std::string CannotCreate(std::string_view file, std::string_view reason);
std::string CannotWrite(std::string_view file, std::string_view reason);
std::string CannotRead(std::string_view file, std::string_view reason);
}  // namespace platform_texts
