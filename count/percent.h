// The progress percentage of a count, from the four most significant digits
// of the code that vary.
#pragma once

#include <cstdint>

#include "count/candidate.h"

// 100 * (0.5 d2 + 0.165 d3 + 0.04125 d4 + 0.00825 d5), rounded to the nearest
// integer with exact halves to the even neighbour. The weights are these
// decimals (not 1/2, 1/6, ...), so the sum is kept exactly in thousandths.
std::int32_t Percent(int d2, int d3, int d4, int d5);

// The percentage at the code (n >= 7).
std::int32_t PercentOfCode(const TLowEnd& lowEnd, int n);
