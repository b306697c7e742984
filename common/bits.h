// Bit helpers shared by the exact engines.
#pragma once

#include <bit>
#include <cstdint>

// Bits set. Compiles to the population count instruction wherever the
// function that inlines it is built for a processor that has one.
inline int BitCount(std::uint32_t m) { return std::popcount(m); }

// Bit i moves to bit 31 - i.
inline std::uint32_t BitReverse(std::uint32_t m) {
  m = ((m >> 1) & 0x55555555u) | ((m & 0x55555555u) << 1);
  m = ((m >> 2) & 0x33333333u) | ((m & 0x33333333u) << 2);
  m = ((m >> 4) & 0x0F0F0F0Fu) | ((m & 0x0F0F0F0Fu) << 4);
  m = ((m >> 8) & 0x00FF00FFu) | ((m & 0x00FF00FFu) << 8);
  return (m >> 16) | (m << 16);
}
