// A slow reference of the integer conversion, built from its grammar with
// regular expressions and 128-bit arithmetic, for the fuzz targets to compare.
#pragma once

#include <cstdint>
#include <optional>
#include <regex>
#include <string>

inline std::optional<std::int32_t> ReferenceStrToInt(const std::string& text) {
  static const std::regex hex(R"(^ *([+-]?)(\$|0[xX]|[xX])([0-9a-fA-F]+)$)");
  static const std::regex dec(R"(^ *([+-]?)([0-9]+)$)");
  std::smatch m;
  int base = 0;
  if (std::regex_match(text, m, hex))
    base = 16;
  else if (std::regex_match(text, m, dec))
    base = 10;
  else
    return std::nullopt;
  const std::string digits = m[base == 16 ? 3 : 2];
  __int128 value = 0;
  for (char c : digits) {
    value = value * base + (c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    if (value > (__int128{1} << 40)) return std::nullopt;  // far out of range
  }
  if (m[1] == "-") value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}
