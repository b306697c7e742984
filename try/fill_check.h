// Reading the vertex boxes into Fill and checking the numbers.
#pragma once

#include <array>
#include <string>

#include "lang/try_texts.h"
#include "try/workbench_state.h"

using TBoxTexts = std::array<std::string, kMaxVertices + 1>;  // 1-based, e01..e20

struct TFillCheck {
  bool accepted = false;
  std::string message;  // the rejection
};

// Reads all twenty boxes into Fill (empty = 0, otherwise the integer modulo
// 256), then checks vertices 1..n for range and repeats. A text that is no
// integer throws ConversionError; the boxes before it have been read.
TFillCheck CheckFill(TWorkbenchState& state, const TBoxTexts& boxes, const TryTexts& texts);
