#include "find/engines/position_sort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

namespace {

// Digits of 9 bits. The keys are first put in place by their highest digit
// (one pass over the whole buffer, with no second one), then each part
// is sorted by its lower digits through a buffer of its size, which the
// cache holds. 2.8 million random positions below 16!: 43 ms against 98 ms
// by bytes through a second buffer of the whole size when that buffer is
// fresh memory, as in one search of the command line; 38 to 42 ms against
// 30 ms when it was used before. Half the memory either way.
constexpr int kDigitBits = 9;
constexpr std::size_t kRadix = std::size_t{1} << kDigitBits;
constexpr std::size_t kSmall = 256;  // below this a comparison sort is quicker

using Counts = std::array<std::size_t, kRadix>;

inline std::size_t DigitAt(std::uint64_t key, int shift) { return (key >> shift) & (kRadix - 1); }

// Both sorts are built also for x86-64-v3, whose shifts by a register
// count take 12 % fewer instructions (the 2.1 million positions of the tree
// of seed 16005).

// Sorts keys[0..size) that agree above bit `bits`, by their bits below it:
// least significant digit first, every pass stable, through `other`.
[[gnu::target_clones("arch=x86-64-v3", "default")]] void SortLowBits(std::uint64_t* keys,
                                                                     std::size_t size, int bits,
                                                                     std::uint64_t* other) {
  if (size < kSmall) {
    std::sort(keys, keys + size);
    return;
  }
  std::uint64_t* from = keys;
  std::uint64_t* to = other;
  for (int shift = 0; shift < bits; shift += kDigitBits) {
    Counts count{};
    for (std::size_t i = 0; i < size; ++i) ++count[DigitAt(from[i], shift)];
    if (count[DigitAt(from[0], shift)] == size) continue;  // one value: nothing to move
    std::size_t start = 0;
    for (std::size_t& c : count) {
      const std::size_t here = c;
      c = start;
      start += here;
    }
    for (std::size_t i = 0; i < size; ++i) to[count[DigitAt(from[i], shift)]++] = from[i];
    std::swap(from, to);
  }
  if (from != keys) std::copy(from, from + size, keys);
}

}  // namespace

[[gnu::target_clones("arch=x86-64-v3", "default")]] void SortPositions(PositionBuffer& positions) {
  const std::size_t size = positions.size();
  if (size < kSmall) {
    std::sort(positions.begin(), positions.end());
    return;
  }
  std::uint64_t any = 0;
  for (const std::uint64_t key : positions) any |= key;
  const int bits = static_cast<int>(std::bit_width(any));  // below the highest bit of any key
  const int top = std::max(0, bits - kDigitBits);          // the shift of the highest digit
  // Each key to its part, in place: a key taken from a part's unsorted rest
  // goes to the next free place of its own part, and the key found there is
  // placed in turn.
  Counts begin{};
  for (const std::uint64_t key : positions) ++begin[DigitAt(key, top)];
  Counts end{};
  std::size_t start = 0;
  for (std::size_t d = 0; d < kRadix; ++d) {
    const std::size_t here = begin[d];
    begin[d] = start;
    start += here;
    end[d] = start;
  }
  Counts next = begin;
  std::uint64_t* keys = positions.data();
  for (std::size_t d = 0; d < kRadix; ++d) {
    while (next[d] < end[d]) {
      std::uint64_t key = keys[next[d]];
      for (std::size_t to = DigitAt(key, top); to != d; to = DigitAt(key, top))
        std::swap(key, keys[next[to]++]);
      keys[next[d]++] = key;
    }
  }
  std::size_t largest = 0;
  for (std::size_t d = 0; d < kRadix; ++d) largest = std::max(largest, end[d] - begin[d]);
  PositionBuffer other(largest);
  for (std::size_t d = 0; d < kRadix; ++d)
    SortLowBits(keys + begin[d], end[d] - begin[d], top, other.data());
}
