/*
 * Reads the box texts into Fill, then rejects at the first vertex whose number exceeds n or occurs
 * twice.
 */
#include "try/fill_check.h"

#include "common/str_to_int.h"

TFillCheck CheckFill(TWorkbenchState& state, const TBoxTexts& boxes, const TryTexts& texts) {
  for (int v = 1; v <= kMaxVertices; ++v) {
    // The cast keeps the low 8 bits: 257 becomes 1, and 256 becomes 0 like an empty box.
    state.Fill[v] = boxes[v].empty() ? 0 : static_cast<std::uint8_t>(StrToInt(boxes[v]));
  }
  const int n = state.n();
  for (int i = 1; i <= n; ++i) {
    const int number = state.Fill[i];
    if (number == 0) continue;
    if (number > n) return {false, texts.wrongNumber.With(i, number)};
    for (int j = 1; j <= n; ++j) {
      if (j != i && state.Fill[j] == number) return {false, texts.sameNumber.With(i, j, number)};
    }
  }
  return {true, {}};
}
