// Properties of the workbench's box conversion and CheckFill on arbitrary box
// texts: every cell is the reference conversion modulo 256 (empty = 0); a
// text that does not convert stops the reading there with a ConversionError
// naming it; the verdict and its message are those of an independent
// reference check, in both editions; an accepted fill comes back unchanged
// from the history's texts.
//
// Input: the first byte chooses n (2..20), the rest are the texts of e01..e20
// separated by line feeds (missing boxes are empty).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "common/errors.h"
#include "try/fill_check.h"
#include "try/fill_history.h"
#include "tests/fuzz/str_to_int_reference.h"
#include "lang/texts.h"

namespace {

TBoxTexts SplitBoxes(const std::string& text) {
  TBoxTexts boxes;
  int k = 1;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size() && k <= kMaxVertices; ++i) {
    if (i == text.size() || text[i] == '\n') {
      boxes[k++] = text.substr(start, i - start);
      start = i + 1;
    }
  }
  return boxes;
}

// The expected message, or "" when the fill is to be accepted.
std::string ReferenceVerdict(const TNumbers& fill, int n, const TryTexts& texts) {
  for (int i = 1; i <= n; ++i) {
    if (fill[i] == 0) continue;
    if (fill[i] > n) return texts.wrongNumber.With(i, fill[i]);
    int partner = 0;
    for (int j = n; j >= 1; --j) {  // the smallest other vertex wins
      if (j != i && fill[j] == fill[i]) partner = j;
    }
    if (partner != 0) return texts.sameNumber.With(i, partner, fill[i]);
  }
  return "";
}

void Check(const TBoxTexts& boxes, int n, const TryTexts& texts) {
  // Expected cells up to the first text that does not convert.
  TNumbers expected{};
  int failing = 0;
  for (int v = 1; v <= kMaxVertices && failing == 0; ++v) {
    if (boxes[v].empty()) continue;
    const std::optional<std::int32_t> value = ReferenceStrToInt(boxes[v]);
    if (!value)
      failing = v;
    else
      expected[v] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(*value) & 0xFF);
  }

  TWorkbenchState state;
  state.Tree.VertexCount = n;
  state.Fill.fill(0xAA);  // cells after a failing box keep what they held
  try {
    const TFillCheck result = CheckFill(state, boxes, texts);
    if (failing != 0) std::abort();
    for (int v = 1; v <= kMaxVertices; ++v) {
      if (state.Fill[v] != expected[v]) std::abort();
    }
    const std::string verdict = ReferenceVerdict(expected, n, texts);
    if (result.accepted != verdict.empty()) std::abort();
    if (!result.accepted && result.message != verdict) std::abort();
    if (result.accepted) {
      PushFill(state);
      const TNumbers restored = RestoredNumbers(state);
      for (int v = 1; v <= n; ++v) {
        if (restored[v] != expected[v]) std::abort();
      }
    }
  } catch (const ConversionError& e) {
    if (failing == 0 || e.Text() != boxes[failing]) std::abort();
    for (int v = 1; v < failing; ++v) {
      if (state.Fill[v] != expected[v]) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int n = 2 + data[0] % (kMaxVertices - 1);
  const TBoxTexts boxes =
      SplitBoxes(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  Check(boxes, n, EnglishTexts().workbench);
  Check(boxes, n, SlovakTexts().workbench);
  return 0;
}
