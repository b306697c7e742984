// The standard string-to-integer conversion: leading blanks, an optional
// sign, decimal digits or hexadecimal ones behind "$", "x", "X", "0x" or "0X",
// and nothing after the digits. The value must fit a signed 32-bit integer.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

std::optional<std::int32_t> TryStrToInt(std::string_view text);

// Throws ConversionError naming the text.
std::int32_t StrToInt(std::string_view text);
