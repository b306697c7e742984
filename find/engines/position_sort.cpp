#include "find/engines/position_sort.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

constexpr int kBytes = 8;
constexpr std::size_t kSmall = 256;  // below this a comparison sort is quicker

inline std::size_t ByteOf(std::uint64_t key, int b) { return (key >> (8 * b)) & 0xFF; }

}  // namespace

void SortPositions(std::vector<std::uint64_t>& positions) {
  const std::size_t size = positions.size();
  if (size < kSmall) {
    std::sort(positions.begin(), positions.end());
    return;
  }
  // Least significant byte first; every pass is stable, so the order of the
  // lower bytes survives the higher ones.
  std::array<std::array<std::size_t, 256>, kBytes> counts{};
  for (const std::uint64_t key : positions) {
    for (int b = 0; b < kBytes; ++b) ++counts[b][ByteOf(key, b)];
  }
  std::vector<std::uint64_t> other(size);
  std::uint64_t* from = positions.data();
  std::uint64_t* to = other.data();
  for (int b = 0; b < kBytes; ++b) {
    std::array<std::size_t, 256>& count = counts[b];
    if (count[ByteOf(from[0], b)] == size) continue;  // one value: nothing to move
    std::size_t start = 0;
    for (std::size_t& c : count) {
      const std::size_t here = c;
      c = start;
      start += here;
    }
    for (std::size_t i = 0; i < size; ++i) to[count[ByteOf(from[i], b)]++] = from[i];
    std::swap(from, to);
  }
  if (from != positions.data()) positions.swap(other);
}
