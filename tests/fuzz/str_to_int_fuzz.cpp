// Property: the conversion agrees with a slow reference built from the
// grammar (regular expressions and 128-bit arithmetic) on every input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

#include "errors.h"
#include "str_to_int.h"

namespace {

std::optional<std::int32_t> Reference(const std::string& text) {
  static const std::regex hex(R"(^ *([+-]?)(\$|0[xX]|[xX])([0-9a-fA-F]+)$)");
  static const std::regex dec(R"(^ *([+-]?)([0-9]+)$)");
  std::smatch m;
  int base = 0;
  if (std::regex_match(text, m, hex)) base = 16;
  else if (std::regex_match(text, m, dec)) base = 10;
  else return std::nullopt;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> got = TryStrToInt(text);
  if (got != Reference(text)) std::abort();
  try {
    if (StrToInt(text) != *got) std::abort();
  } catch (const ConversionError& e) {
    if (got || e.Text() != text) std::abort();
  }
  return 0;
}
