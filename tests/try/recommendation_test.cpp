/*
 * Checks how a list of graceful labelings becomes one recommendation and the sentences shown
 * around it. The recommendation tests confirm a tree, take its rows from a real search or write
 * them by hand, set Fill, and run Recommend. They then compare the numbers left in the state and
 * the English or Slovak text made from them. Since BestSolution, BestMatch and FullMatchCount
 * describe the Fill of the last run, Recommend has to run again after Fill changes and before a
 * sentence is built. The final test needs no state and checks the search's percentage text alone.
 */
#include <gtest/gtest.h>

#include "try/recommendation.h"
#include "try/solution_search.h"
#include "lang/texts.h"
#include "tests/try/workbench_fixture.h"

namespace {
const TryTexts& English() { return EnglishTexts().workbench; }
const TryTexts& Slovak() { return SlovakTexts().workbench; }

// Works on its own copy of the state, so a caller can keep one searched state const and copy it
// for each case instead of searching again.
TWorkbenchState Searched(TWorkbenchState state) {
  StepPump pump;
  SearchSolutions(state, pump);
  return state;
}

// The callback keeps answering true, so the scan reaches the last row. ASSERT_TRUE needs a
// function that returns void, and a failure leaves only this helper: the calling test goes on.
void RecommendAll(TWorkbenchState& state) {
  ASSERT_TRUE(Recommend(state, [](int) { return true; }));
}

TEST(TryRecommendation, PathOfThreeAgainstThreeFills) {
  const TWorkbenchState searched = Searched(ConfirmedPath(3));
  ASSERT_EQ(searched.SolutionCount, 4);
  // The rows are indexed right below, so a wrong size has to end the test here.
  ASSERT_EQ(searched.Solutions.size(), 4u);
  EXPECT_EQ(searched.Solutions[0], Numbers({2, 1, 3}));
  EXPECT_EQ(searched.Solutions[3], Numbers({2, 3, 1}));

  // `best` is a row number counted from 1. `match` counts the vertices where that row agrees with
  // the fill, an empty vertex counting as agreement. `full` counts the rows that agree in all
  // vertices.
  struct Case {
    TNumbers fill;
    int best, match, full;
    const char* label6;
    const char* label4;
    const char* label7;
    const char* label8;
  };
  // For the fill (1, 2, empty) row 3, which is (1 3 2), agrees in vertex 1 and in the empty vertex
  // 3: match 2 of 3, so it differs in 1 vertex. No row holds 1 and 2 in the first two places, so
  // full is 0 and the wording changes from "to use this solution" to "the solution".
  const Case cases[] = {
      {Numbers({}), 1, 3, 4, "from which all correspond to fill of graph.",
       "I recommend to use this solution:", " (2) (1) (3).", ""},
      {Numbers({1}), 3, 3, 1, "from which 1 correspond to fill of graph.",
       "I recommend to use this solution:", " (1) (3) (2).", ""},
      {Numbers({1, 2}), 3, 2, 0, "from which none corresponds to fill of graph.",
       "I recommend the solution:", " (1) (3) (2), ", "which differs in 1 vertex."},
  };
  for (const Case& c : cases) {
    // A fresh copy, so the results of one fill can't leak into the next case.
    TWorkbenchState state = searched;
    state.Fill = c.fill;
    RecommendAll(state);
    EXPECT_EQ(state.BestSolution, c.best);
    EXPECT_EQ(state.BestMatch, c.match);
    EXPECT_EQ(state.FullMatchCount, c.full);
    EXPECT_EQ(CountSentence(English(), state.SolutionCount, 3),
              "The graph has 4 graceful labelings,");
    EXPECT_EQ(SummarySentence(English(), state.FullMatchCount, state.SolutionCount, 3), c.label6);
    const TRecommendationLines lines = RecommendationLines(English(), state);
    EXPECT_EQ(lines.label4, c.label4);
    EXPECT_EQ(lines.label7, c.label7);
    EXPECT_EQ(lines.label8, c.label8);
  }
}

// The rows are written by hand and need not be graceful: (4 3 2 1) has only differences of 1.
// Recommend compares numbers and takes the rows as they are.
TEST(TryRecommendation, TiesGoToTheEarlierRowAndManyDifferencesAreCounted) {
  TWorkbenchState state = ConfirmedPath(4);
  state.Solutions = {Numbers({4, 3, 2, 1}), Numbers({1, 2, 4, 3}), Numbers({1, 2, 3, 4})};
  state.SolutionCount = 3;
  // Vertex 4 is empty, so row 3 agrees in all 4 vertices and beats row 2, which has 4 instead of 3
  // in vertex 3 and agrees in 3. A later row wins only by a strictly better match.
  state.Fill = Numbers({1, 2, 3, 0});
  RecommendAll(state);
  EXPECT_EQ(state.BestSolution, 3);
  state.Fill = Numbers({1, 2, 0, 1});  // rows 2 and 3 agree in 3 vertices
  RecommendAll(state);
  EXPECT_EQ(state.BestSolution, 2);
  EXPECT_EQ(state.BestMatch, 3);
  state.Fill = Numbers({4, 1, 1, 2});  // row 1 agrees in vertex 1 only
  // Row 1 has one agreement and the other rows none, so the sentence counts 4 - 1 = 3 differing
  // vertices.
  RecommendAll(state);
  EXPECT_EQ(state.BestSolution, 1);
  EXPECT_EQ(RecommendationLines(English(), state).label8, "which differs in 3 vertices.");
  EXPECT_EQ(RecommendationLines(Slovak(), state).label8, "ktoré sa líši v 3 vrcholoch.");
  state.Fill = Numbers({3, 4, 1, 2});  // a full fill that shares no number with any row
  RecommendAll(state);
  // With no agreement anywhere the first row is still recommended: BestSolution must name a real
  // row even when BestMatch is 0.
  EXPECT_EQ(state.BestSolution, 1);
  EXPECT_EQ(state.BestMatch, 0);
  EXPECT_EQ(RecommendationLines(English(), state).label7, " (4) (3) (2) (1), ");
  EXPECT_EQ(RecommendationLines(English(), state).label8, "which differs in all vertices.");
  EXPECT_EQ(RecommendationLines(Slovak(), state).label8, "ktoré sa líši vo všetkých vrcholoch.");
}

// The callback gets the number of rows done, counted from 1. Returning false at k = 2 stops the
// scan, so Recommend returns false and rows 3 and 4 of the 4 add no text: 1/4 is 25%, 2/4 is 50%.
TEST(TryRecommendation, ProgressAfterEveryRowAndStopOnRequest) {
  TWorkbenchState state = Searched(ConfirmedPath(3));
  std::vector<std::string> progress;
  EXPECT_FALSE(Recommend(state, [&](int k) {
    progress.push_back(RecommendProgress(English(), k, state.SolutionCount));
    return k < 2;
  }));
  EXPECT_EQ(progress,
            (std::vector<std::string>{"looking for the most convenient solution ... 25%",
                                      "looking for the most convenient solution ... 50%"}));
  EXPECT_EQ(RecommendProgress(Slovak(), 4, 4), "hľadám najpodobnejšie riešenie ... 100%");
}

// Slovak has one form for 1, another for 2 to 4 and a third for 0 and from 5 up, so the counts sit
// on both sides of these borders. English only separates 1 from the rest.
TEST(TryRecommendation, SlovakNumberForms) {
  struct CountCase {
    int n;
    const char* slovak;
    const char* english;
  };
  const CountCase counts[] = {
      {0, "Graf má 0 gracióznych ohodnotení,", "The graph has 0 graceful labelings,"},
      {1, "Graf má 1 graciózne ohodnotenie,", "The graph has 1 graceful labeling,"},
      {4, "Graf má 4 graciózne ohodnotenia,", "The graph has 4 graceful labelings,"},
      {5, "Graf má 5 gracióznych ohodnotení,", "The graph has 5 graceful labelings,"},
  };
  for (const CountCase& c : counts) {
    // The last argument is the vertex count. It stays well under 11 here, because at 11 vertices a
    // different sentence is used for a single found labeling.
    EXPECT_EQ(CountSentence(Slovak(), c.n, 7), c.slovak);
    EXPECT_EQ(CountSentence(English(), c.n, 7), c.english);
  }
  struct SummaryCase {
    int k, n;
    const char* slovak;
    const char* english;
  };
  // The pair 3 of 8 against 3 of 3 shows that "all" is chosen by k equal to n, before the number
  // form is looked at.
  const SummaryCase summaries[] = {
      {0, 8, "z toho žiadne nesúhlasí s vyplnením grafu.",
       "from which none corresponds to fill of graph."},
      {1, 8, "z toho 1 súhlasí s vyplnením grafu.", "from which 1 correspond to fill of graph."},
      {3, 8, "z toho 3 súhlasia s vyplnením grafu.", "from which 3 correspond to fill of graph."},
      {6, 8, "z toho 6 súhlasí s vyplnením grafu.", "from which 6 correspond to fill of graph."},
      {3, 3, "z toho všetky súhlasia s vyplnením grafu.",
       "from which all correspond to fill of graph."},
  };
  for (const SummaryCase& c : summaries) {
    EXPECT_EQ(SummarySentence(Slovak(), c.k, c.n, 5), c.slovak);
    EXPECT_EQ(SummarySentence(English(), c.k, c.n, 5), c.english);
  }
  TWorkbenchState state = Searched(ConfirmedPath(3));
  // No row begins with 1 and 2, so a different labeling is proposed. With the empty fill further
  // down rows can complete what is there, and Label4's sentence speaks of completing instead.
  state.Fill = Numbers({1, 2});
  RecommendAll(state);
  const TRecommendationLines lines = RecommendationLines(Slovak(), state);
  EXPECT_EQ(lines.label4, "Navrhujem riešenie:");
  EXPECT_EQ(lines.label8, "ktoré sa líši v 1 vrchole.");
  state.Fill = Numbers({});
  RecommendAll(state);
  EXPECT_EQ(RecommendationLines(Slovak(), state).label4, "Navrhujem doplniť na riešenie:");
}

// At 11 vertices the search ends with its first find, so the count is 1 although a star has many
// labelings. The sentences then speak of "the" labeling found rather than of a total.
TEST(TryRecommendation, ElevenVerticesStopAtTheFirstLabeling) {
  TWorkbenchState state = Searched(ConfirmedTree(
      11, {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}, {1, 10}, {1, 11}}));
  ASSERT_EQ(state.SolutionCount, 1);
  // The first labeling of a star in the search's order.
  EXPECT_EQ(state.Solutions[0], Numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // Nothing was filled in, so the single row agrees in all vertices and FullMatchCount is 1, which
  // selects the "does correspond" sentence.
  RecommendAll(state);
  EXPECT_EQ(CountSentence(English(), 1, 11), "I have found the graceful labeling of graph,");
  EXPECT_EQ(CountSentence(Slovak(), 1, 11), "Našiel som graciózne ohodnotenie grafu,");
  EXPECT_EQ(SummarySentence(English(), state.FullMatchCount, 1, 11),
            "which does correspond to fill of graph.");
  EXPECT_EQ(SummarySentence(Slovak(), 0, 1, 11), "ktoré ale nesúhlasí s vyplnením grafu.");
  EXPECT_EQ(SummarySentence(English(), 0, 1, 11), "which does not correspond to fill of graph.");
  EXPECT_EQ(SummarySentence(Slovak(), 1, 1, 11), "pričom toto súhlasí s vyplnením grafu.");
}

// Five vertices and four edges, but a triangle beside a single edge. Difference 4 needs 1 and 5 on
// one edge. If that is the single edge, the triangle holds 2, 3, 4 with differences 1, 1, 2. If it
// is in the triangle, a third number 2 or 4 leaves a pair with difference 1, which the triangle
// already has, and 3 gives difference 2 twice.
TEST(TryRecommendation, NoLabelingLeavesNothingToRecommend) {
  TWorkbenchState state = Searched(ConfirmedTree(5, {{1, 2}, {2, 3}, {3, 1}, {4, 5}}));
  EXPECT_EQ(state.SolutionCount, 0);
  EXPECT_TRUE(state.Solutions.empty());
  // Recommend over an empty list still counts as finished and returns true.
  RecommendAll(state);
  EXPECT_EQ(state.FullMatchCount, 0);
  EXPECT_EQ(CountSentence(English(), 0, 5), "The graph has 0 graceful labelings,");
  // Here k equals n, both 0, and the answer must be "none": the zero case goes before the "all"
  // case.
  EXPECT_EQ(SummarySentence(English(), 0, 0, 5), "from which none corresponds to fill of graph.");
}

TEST(TryRecommendation, EveryLabelingOfAStarOfNineIsKept) {
  TWorkbenchState state =
      Searched(ConfirmedTree(9, {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}}));
  // The centre takes 1 or 9 and the 8 leaves take the rest in any order: 2 * 8! = 80640.
  EXPECT_EQ(state.SolutionCount, 80640);
  ASSERT_EQ(state.Solutions.size(), 80640u);
  // Only labelings with the centre on 1 or 9 are graceful; ask for 9 at a late leaf.
  state.Fill = Numbers({9, 0, 0, 0, 0, 0, 0, 0, 1});
  // Two numbers agree and the seven empty vertices count as agreement, which gives BestMatch 9.
  RecommendAll(state);
  EXPECT_EQ(state.BestMatch, 9);
  // The match lies far down the list, so a row number that was cut to 16 signed bits would show up
  // here.
  EXPECT_GT(state.BestSolution, 50000);
  EXPECT_EQ(state.Solutions[state.BestSolution - 1][1], 9);
  EXPECT_EQ(state.Solutions[state.BestSolution - 1][9], 1);
}

// The expected values fit the rule: take the completed hundreds before the current labeling and
// divide by the factorial of the vertex count, rounding down.
TEST(TrySearchProgress, MovesEveryHundredLabelingsAndNeverShowsAHundred) {
  EXPECT_EQ(SearchProgress(English(), 0, 10), "Looking for solutions ... 0%");
  // More than 4! = 24, yet 0%: no hundred has been completed.
  EXPECT_EQ(SearchProgress(English(), 99, 4), "Looking for solutions ... 0%");
  EXPECT_EQ(SearchProgress(English(), 3628799, 10), "Looking for solutions ... 99%");
  // Every labeling tried, the pump runs once more: still 99%.
  EXPECT_EQ(SearchProgress(English(), 3628800, 10), "Looking for solutions ... 99%");
  // The text set as labeling 1,814,301 began stays until 1,814,401 begins.
  EXPECT_EQ(SearchProgress(English(), 1814400, 10), "Looking for solutions ... 49%");
  // 1,814,400 labelings lie behind this one, exactly half of 10! = 3,628,800.
  EXPECT_EQ(SearchProgress(English(), 1814401, 10), "Looking for solutions ... 50%");
  // n = 5: 0% for labelings 1..100, 83% from labeling 101 on.
  EXPECT_EQ(SearchProgress(English(), 100, 5), "Looking for solutions ... 0%");
  // 100 of 5! = 120 is 83.3%, rounded down.
  EXPECT_EQ(SearchProgress(English(), 101, 5), "Looking for solutions ... 83%");
  EXPECT_EQ(SearchProgress(Slovak(), 720, 6), "Hľadám riešenia ... 97%");
}
}  // namespace
