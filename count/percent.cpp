/*
 * Turns four digits of a candidate code into a whole percentage by integer arithmetic alone.
 */
#include "count/percent.h"

std::int32_t Percent(int d2, int d3, int d4, int d5) {
  const std::int32_t thousandths = 50000 * d2 + 16500 * d3 + 4125 * d4 + 825 * d5;
  std::int32_t whole = thousandths / 1000;
  const std::int32_t rest = thousandths % 1000;
  // Percent(0, 1, 0, 0) has 16500 thousandths and stays at the even 16; Percent(0, 3, 0, 0) has
  // 49500 and goes up to 50.
  if (rest > 500 || (rest == 500 && whole % 2 == 1)) ++whole;
  return whole;
}

std::int32_t PercentOfCode(const TLowEnd& lowEnd, int n) {
  return Percent(lowEnd[n - 2] - 1, lowEnd[n - 3] - 1, lowEnd[n - 4] - 1, lowEnd[n - 5] - 1);
}
