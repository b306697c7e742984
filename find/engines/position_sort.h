// Sorts the positions of the labelings that all mode found (labeling_order.h)
// before they are reported in order: millions of 64-bit keys, below n!, so
// a radix sort by digits of 9 bits: in place by the highest digit, then each
// part by the lower digits, with a pass only for the digits where its keys
// differ.
#pragma once

#include "find/engines/position_buffer.h"

// Ascending. Uses a second buffer as large as the most keys that share
// their highest 9 bits.
void SortPositions(PositionBuffer& positions);
