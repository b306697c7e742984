/*
 * Turns vertex and cell numbers into pixel positions. Vertices sit at equal angles on a circle,
 * vertex 1 due right of the centre and the rest counterclockwise, because y grows downwards. The
 * board functions divide in integers and need n of at least 1.
 */
#include "try/layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

std::int32_t Nearest(long double x) {
  // The default rounding mode rounds halves to even.
  return static_cast<std::int32_t>(std::nearbyintl(x));
}

namespace {
long double Angle(const TWorkbenchState& state, int v) {
  return (2.0L * (v - 1)) * std::numbers::pi_v<long double> / state.n();
}
}  // namespace

TPointF VertexPoint(const TWorkbenchState& state, int v) {
  const long double t = Angle(state, v);
  return {state.CenterX + state.Radius * std::cos(t), state.CenterY - state.Radius * std::sin(t)};
}

TPoint GridPoint(const TWorkbenchState& state, int v) {
  const long double t = Angle(state, v);
  return {state.CenterX + Nearest(state.Radius * std::cos(t)),
          state.CenterY - Nearest(state.Radius * std::sin(t))};
}

TPoint BoxPlace(const TWorkbenchState& state, int k) {
  const TPoint p = GridPoint(state, k);
  return {kPictureLeft + p.x - kBoxSize / 2, kPictureTop + p.y - kBoxSize / 2};
}

namespace board {
// Multiplying before dividing spreads the remainder over the cells: for n = 3 the lines fall at 73
// and 146, and k = 3 gives exactly 220.
int GridLine(int k, int n) { return (k * kSide) / n; }
int ColumnCentre(int c, int n) { return kLeft + ((c - 1) * kSide + kSide / 2) / n; }
int RowCentre(int r, int n) { return kTop + ((r - 1) * kSide + kSide / 2) / n; }
int DiscRadius(int n) { return 90 / n; }
int FontHeight(int n) { return std::min(160 / n, 23); }
// For n = 12 this is 2 * 13 / 4 = 6 pixels.
int ColumnNumberShift(int n) {
  const int digits = static_cast<int>(std::to_string(n).size());
  return (digits * FontHeight(n)) / 4;
}
}  // namespace board
