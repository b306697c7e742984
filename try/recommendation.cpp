/*
 * Compares the stored labelings with the user's fill and words the result. Recommend must run
 * first, since it sets the best row, its agreement and the number of full matches that the
 * sentences report. Solutions is indexed from 0 while BestSolution and k count from 1, hence the k
 * - 1.
 */
#include "try/recommendation.h"

#include "try/solution_search.h"

// Row 1 4 2 3 against fill 0 4 0 1 gives 3: two empty places and one equal number.
int Agreement(const TNumbers& row, const TNumbers& fill, int n) {
  int agreement = 0;
  for (int v = 1; v <= n; ++v) agreement += fill[v] == 0 || fill[v] == row[v];
  return agreement;
}

bool Recommend(TWorkbenchState& state, const std::function<bool(int k)>& afterRow) {
  state.BestSolution = 1;
  state.BestMatch = 0;
  state.FullMatchCount = 0;
  const int n = state.n();
  for (int k = 1; k <= state.SolutionCount; ++k) {
    const int a = Agreement(state.Solutions[k - 1], state.Fill, n);
    // The strict comparison keeps the earliest row on a tie. If no row agrees anywhere,
    // BestSolution stays 1.
    if (a > state.BestMatch) {
      state.BestSolution = k;
      state.BestMatch = a;
    }
    if (a == n) ++state.FullMatchCount;
    if (!afterRow(k)) return false;
  }
  return true;
}

std::string CountSentence(const TryTexts& texts, int solutionCount, int n) {
  // Without a labeling the count (0) is reported in either mode.
  if (OnlyOneMode(n) && solutionCount > 0) return std::string(texts.foundOne);
  return std::string(texts.countBefore) + std::to_string(solutionCount) +
         std::string(texts.labelingForms.For(solutionCount)) + std::string(texts.countAfter);
}

std::string RecommendProgress(const TryTexts& texts, int k, int solutionCount) {
  // Widening before the multiplication keeps k * 100 from overflowing an int. Row 3 of 8 gives 37;
  // solutionCount must not be 0.
  return texts.recommendProgress.With(static_cast<long long>(k) * 100 / solutionCount);
}

std::string SummarySentence(const TryTexts& texts, int fullMatches, int solutionCount, int n) {
  if (OnlyOneMode(n) && solutionCount > 0) {
    return std::string(fullMatches == 0 ? texts.oneDoesNotCorrespond : texts.oneDoesCorrespond);
  }
  std::string rest;
  // Zero is tested first: with no labelings, 0 == 0 would otherwise report that all correspond.
  if (fullMatches == 0) {
    rest = texts.noneCorrespond;  // also when there is no labeling at all
  } else if (fullMatches == solutionCount) {
    rest = texts.allCorrespond;
  } else {
    rest = texts.correspondForms.With(fullMatches);
  }
  return std::string(texts.fromWhich) + rest;
}

TRecommendationLines RecommendationLines(const TryTexts& texts, const TWorkbenchState& state) {
  const int n = state.n();
  const TNumbers& row = state.Solutions[state.BestSolution - 1];
  std::string list;
  for (int v = 1; v <= n; ++v) list += texts.listItem.With(row[v]);
  if (state.BestMatch == n) {
    return {std::string(texts.recommendToUse), list + std::string(texts.listEndCompletion), ""};
  }
  const int m = n - state.BestMatch;
  std::string phrase;
  // The order matters for n = 1, where one differing vertex is also all of them.
  if (m == n) {
    phrase = texts.differsInAll;
  } else if (m == 1) {
    phrase = texts.differsInOne;
  } else {
    phrase = texts.differsInMany.With(m);
  }
  return {std::string(texts.recommendSolution), list + std::string(texts.listEndDiffering),
          std::string(texts.which) + phrase};
}
