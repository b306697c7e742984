#include "try/solution_search.h"

SearchResult SearchSolutions(TWorkbenchState& state, StepPump& pump) {
  state.SolutionCount = 0;
  state.Solutions.clear();
  const int n = state.n();
  return SearchGraceful(
      state.Tree, OnlyOneMode(n),
      [&state, n](std::int32_t k, const TLabeling& labeling) {
        TNumbers row{};
        for (int v = 1; v <= n; ++v) row[v] = labeling.Labels[v];
        state.Solutions.push_back(row);
        state.SolutionCount = k;
      },
      pump);
}

std::string SearchProgress(const TryTexts& texts, std::int64_t tried, int n) {
  std::int64_t factorial = 1;
  for (int k = 2; k <= n; ++k) factorial *= k;
  // The text changes as labeling t + 1 begins, t a multiple of 100, so after
  // the last labeling of all it still shows the last multiple below n!.
  const std::int64_t t = tried == 0 ? 0 : (tried - 1) / 100 * 100;
  return texts.searchProgress.With(t * 100 / factorial);
}
