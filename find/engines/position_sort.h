// Sorts the positions of the labelings that all mode found (labeling_order.h)
// before they are reported in order: millions of 64-bit keys, below n!, so
// a radix sort by digits of 9 bits, with a pass only for the digits below
// the highest bit of any key where the keys differ.
#pragma once

#include <cstdint>
#include <vector>

// Ascending; fewer than 2^32 positions. Uses a second buffer of the same size.
void SortPositions(std::vector<std::uint64_t>& positions);
