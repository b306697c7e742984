/*
 * Reads the text once from left to right: blanks, sign, prefix, digits. TryStrToInt answers
 * nullopt for malformed or out-of-range text, and StrToInt turns that into an exception.
 */
#include "common/str_to_int.h"

#include <string>

#include "common/errors.h"

namespace {

int DigitValue(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9')
    v = c - '0';
  else if (c >= 'a' && c <= 'f')
    v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    v = c - 'A' + 10;
  // A digit too large for the base is refused: 'a' gives 10, which is no digit in base 10.
  return v < base ? v : -1;
}

// Length of the hexadecimal prefix at the start of rest, or 0.
std::size_t HexPrefix(std::string_view rest) {
  if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) return 1;
  if (rest.starts_with("0x") || rest.starts_with("0X")) return 2;
  return 0;
}

}  // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t prefix = HexPrefix(text.substr(i));
  const int base = prefix ? 16 : 10;
  i += prefix;
  // No digits are left: empty text, a lone sign or a bare prefix such as "$".
  if (i == text.size()) return std::nullopt;
  // One past the largest magnitude allowed: 2^31 for a negative value.
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    const int d = DigitValue(text[i], base);
    if (d < 0) return std::nullopt;
    value = value * base + d;
    // Checked after each digit, so the 64-bit product cannot overflow however long the text is.
    // "2147483648" fails here, "-2147483648" passes.
    if (value > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

std::int32_t StrToInt(std::string_view text) {
  if (auto value = TryStrToInt(text)) return *value;
  throw ConversionError(std::string(text));
}
