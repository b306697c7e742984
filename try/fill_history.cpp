/*
 * Keeps past fillings as texts, an empty one standing for 0, and turns the entry on show back into
 * numbers. HistoryPos is that entry and HistoryLast the newest; both count from 1.
 */
#include "try/fill_history.h"

#include <algorithm>
#include <string>

#include "common/str_to_int.h"

void PushFill(TWorkbenchState& state) {
  if (state.HistoryPos >= kHistoryRoom) {
    // Entry 1 is overwritten as the later ones move down, and the increment below lands on
    // kHistoryRoom again.
    std::move(state.History.begin() + 2, state.History.end(), state.History.begin() + 1);
    state.HistoryPos = kHistoryRoom - 1;
  }
  ++state.HistoryPos;
  state.HistoryLast = state.HistoryPos;
  TFillRecord& record = state.History[state.HistoryPos];
  for (int v = 1; v <= state.n(); ++v) {
    record.Entries[v] = state.Fill[v] != 0 ? std::to_string(state.Fill[v]) : std::string();
  }
}

bool BackEnabled(const TWorkbenchState& state) { return state.HistoryPos != 1; }

bool ForwardEnabled(const TWorkbenchState& state) { return state.HistoryPos != state.HistoryLast; }

TNumbers RestoredNumbers(const TWorkbenchState& state) {
  TNumbers numbers{};
  const TFillRecord& record = state.History[state.HistoryPos];
  for (int v = 1; v <= state.n(); ++v) {
    const std::string& text = record.Entries[v];
    numbers[v] = text.empty() ? 0 : static_cast<std::uint8_t>(StrToInt(text));
  }
  return numbers;
}
