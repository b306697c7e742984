#include "find/engines/position_sort.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// Digits of 9 bits: positions below 16! take 5 passes (6 by bytes). 2.8
// million random ones: 86 ms, against 94 by bytes and 99 to 105 by digits of
// 11 or 12 bits, whose counts spread the writes wider.
constexpr int kDigitBits = 9;
constexpr int kDigits = (64 + kDigitBits - 1) / kDigitBits;
constexpr std::size_t kRadix = std::size_t{1} << kDigitBits;
constexpr std::size_t kSmall = 256;  // below this a comparison sort is quicker

inline std::size_t DigitOf(std::uint64_t key, int b) {
  return (key >> (kDigitBits * b)) & (kRadix - 1);
}

}  // namespace

void SortPositions(PositionBuffer& positions) {
  const std::size_t size = positions.size();
  if (size < kSmall) {
    std::sort(positions.begin(), positions.end());
    return;
  }
  // Only the digits below the highest bit of any key are counted and passed.
  std::uint64_t any = 0;
  for (const std::uint64_t key : positions) any |= key;
  int digits = 0;
  while (digits < kDigits && (any >> (kDigitBits * digits)) != 0) ++digits;
  // Least significant digit first; every pass is stable, so the order of the
  // lower digits survives the higher ones.
  std::vector<std::array<std::uint32_t, kRadix>> counts(static_cast<std::size_t>(digits));
  for (const std::uint64_t key : positions) {
    for (int b = 0; b < digits; ++b) ++counts[b][DigitOf(key, b)];
  }
  PositionBuffer other(size);
  std::uint64_t* from = positions.data();
  std::uint64_t* to = other.data();
  for (int b = 0; b < digits; ++b) {
    std::array<std::uint32_t, kRadix>& count = counts[b];
    if (count[DigitOf(from[0], b)] == size) continue;  // one value: nothing to move
    std::uint32_t start = 0;
    for (std::uint32_t& c : count) {
      const std::uint32_t here = c;
      c = start;
      start += here;
    }
    for (std::size_t i = 0; i < size; ++i) to[count[DigitOf(from[i], b)]++] = from[i];
    std::swap(from, to);
  }
  if (from != positions.data()) positions.swap(other);
}
