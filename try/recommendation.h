// The recommendation: the stored labeling closest to the user's fill, and
// the sentences that report it.
#pragma once

#include <functional>
#include <string>

#include "lang/try_texts.h"
#include "try/workbench_state.h"

// Vertices 1..n where the fill is empty or equal to the row.
int Agreement(const TNumbers& row, const TNumbers& fill, int n);

// Sets BestSolution (the first row of the highest agreement), BestMatch and
// FullMatchCount. afterRow(k) runs after row k is compared; returning false
// stops the loop (the window is closing) and the result is then incomplete.
bool Recommend(TWorkbenchState& state, const std::function<bool(int k)>& afterRow);

// Label1: "The graph has 4 graceful labelings," (or the one-labeling line of
// the only-one mode).
std::string CountSentence(const TryTexts& texts, int solutionCount, int n);
// Label6 while the rows are compared.
std::string RecommendProgress(const TryTexts& texts, int k, int solutionCount);
// Label6 at the end: how many rows agree with the whole fill.
std::string SummarySentence(const TryTexts& texts, int fullMatches, int solutionCount, int n);

struct TRecommendationLines {
  std::string label4;
  std::string label7;  // the numbers of the recommended row
  std::string label8;
};
// Needs a recommended row (SolutionCount > 0).
TRecommendationLines RecommendationLines(const TryTexts& texts, const TWorkbenchState& state);
