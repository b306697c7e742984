// Bit helpers for the engines that keep sets of vertices, labels and
// differences as 32-bit masks (bit i stands for the number i).
#pragma once

#include <bit>
#include <cstdint>

// The number of bits set.
inline int BitCount(std::uint32_t m) { return std::popcount(m); }

// Bit i moves to bit 31 - i: the bytes swap places, then the bits within
// each byte.
inline std::uint32_t BitReverse(std::uint32_t m) {
  m = __builtin_bswap32(m);
  m = ((m >> 1) & 0x55555555u) | ((m & 0x55555555u) << 1);
  m = ((m >> 2) & 0x33333333u) | ((m & 0x33333333u) << 2);
  return ((m >> 4) & 0x0F0F0F0Fu) | ((m & 0x0F0F0F0Fu) << 4);
}

// A set of exactly one element; without a popcount, which is a library
// call where the processor is not known to have the instruction.
inline bool IsSingleBit(std::uint32_t m) { return m != 0 && (m & (m - 1)) == 0; }

// The lowest and the highest bit set; m must not be 0.
inline int LowestBit(std::uint32_t m) { return std::countr_zero(m); }
inline int HighestBit(std::uint32_t m) { return 31 - std::countl_zero(m); }

// The sum of the `count` smallest (or largest) members of a set, the
// members read as numbers; -1 when it has fewer.
inline int SumOfLowestBits(std::uint32_t set, int count) {
  int sum = 0;
  for (int k = 0; k < count; ++k) {
    if (set == 0) return -1;
    sum += LowestBit(set);
    set &= set - 1;
  }
  return sum;
}
inline int SumOfHighestBits(std::uint32_t set, int count) {
  int sum = 0;
  for (int k = 0; k < count; ++k) {
    if (set == 0) return -1;
    const int top = HighestBit(set);
    sum += top;
    set &= ~(std::uint32_t{1} << top);
  }
  return sum;
}

// The vertices joined to `start` by paths, where neighbours[v] is the mask of
// v's neighbours: a flood fill, one ring of the search a step.
inline std::uint32_t ReachableFrom(const std::uint32_t* neighbours, int start) {
  std::uint32_t reached = std::uint32_t{1} << start;
  for (std::uint32_t frontier = reached; frontier != 0;) {
    std::uint32_t next = 0;
    for (std::uint32_t rest = frontier; rest != 0; rest &= rest - 1)
      next |= neighbours[LowestBit(rest)];
    frontier = next & ~reached;
    reached |= next;
  }
  return reached;
}
