#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "find/engines/labeling_order.h"
#include "find/engines/solver.h"
#include "tests/find_engines/test_graphs.h"
#include "tests/support/labelings.h"

namespace {

using Less = std::vector<std::pair<int, int>>;

void SetLess(GracefulSolver& solver, const Less& less) {
  solver.ClearLess();
  for (const auto& [a, b] : less) solver.AddLess(a, b);
}

// How the questions for one digit go: down from the witness's digit, each
// asking for a smaller one; or first for digit 1, and once that is refuted,
// down from the witness's digit above the digits refuted, as the first
// labeling asks them.
enum class Questions { Downwards, DigitOneFirst };

// The questions by which the first labeling is refined digit by digit, each
// asked of one solver that resumes its searches and of a fresh solver: both
// must answer alike, and every labeling found must be graceful and keep the
// order asked for. Returns how many questions were asked above a refuted
// digit, so that the cases can show they reach them.
int RefineAsTheFirstLabelingDoes(const TGraphDef& graph, Questions questions) {
  const int n = graph.VertexCount;
  StepPump pump;
  GracefulSolver resumed(graph, pump);
  TLabeling witness;
  if (resumed.FindOne(witness) != GracefulSolver::Outcome::Found) {
    ADD_FAILURE() << "no labeling";
    return 0;
  }
  int aboveRefuted = 0;
  std::vector<int> chain{n};  // vertices j+1..n by increasing label
  int asked = 0;
  for (int j = n - 1; j >= 1; --j) {
    int least = 1;  // the digits below it are refuted
    while (DigitOf(witness, n, j) > least) {
      const int bound = questions == Questions::DigitOneFirst && least == 1
                            ? 2
                            : DigitOf(witness, n, j);  // a digit below it is asked for
      Less less;
      for (size_t i = 0; i + 1 < chain.size(); ++i) less.emplace_back(chain[i], chain[i + 1]);
      less.emplace_back(j, chain[static_cast<size_t>(bound - 2)]);
      if (least >= 2) less.emplace_back(chain[static_cast<size_t>(least - 2)], j);
      SetLess(resumed, less);
      TLabeling better;
      const auto outcome = resumed.FindAnother(better);
      GracefulSolver fresh(graph, pump);
      SetLess(fresh, less);
      TLabeling other;
      EXPECT_EQ(outcome, fresh.FindOne(other)) << "question " << asked;
      ++asked;
      aboveRefuted += least >= 2;
      if (outcome != GracefulSolver::Outcome::Found) {
        least = bound;
        continue;
      }
      const Labels labels = LabelsOf(better, n);
      EXPECT_TRUE(LiterallyGraceful(graph, labels));
      for (const auto& [a, b] : less) EXPECT_LT(labels[a - 1], labels[b - 1]);
      witness = better;
    }
    chain.insert(chain.begin() + DigitOf(witness, n, j) - 1, j);
  }
  return aboveRefuted;
}

// Trees numbered either way, so that the resumed searches are taken up both
// where they stopped and where they last found one.
TEST(Solver, FindAnotherAnswersAsAFreshSolverDoes) {
  int aboveRefuted = 0;
  for (std::uint32_t seed = 1; seed <= 16; ++seed) {
    const int n = 15 + static_cast<int>(seed % 4);  // 15..18
    const TGraphDef random = RandomTree(n, 9000 + seed);
    SCOPED_TRACE("tree " + std::to_string(n) + " seed " + std::to_string(seed));
    for (Questions questions : {Questions::Downwards, Questions::DigitOneFirst}) {
      aboveRefuted += RefineAsTheFirstLabelingDoes(
          seed % 2 == 0 ? NumberedDepthFirst(random) : random, questions);
    }
  }
  EXPECT_GT(aboveRefuted, 0);
}

// Graphs with cycles, large enough that at some nodes no difference fits a
// frame, where the probe branches on the vertex with the most edges.
TEST(Solver, FindAnotherAnswersAsAFreshSolverDoesOnDenseParts) {
  struct Case {
    DensePart part;
    ForestKind forest;
    int n;
    bool scrambled;
  };
  int aboveRefuted = 0;
  const Case cases[] = {{DensePart::Theta, ForestKind::Paths, 15, false},
                        {DensePart::Theta, ForestKind::Stars, 16, true},
                        {DensePart::TwoCycles, ForestKind::Paths, 16, false},
                        {DensePart::TwoCycles, ForestKind::Trees, 15, true},
                        {DensePart::ThreeCycles, ForestKind::Stars, 15, true}};
  for (const Case& c : cases) {
    const std::uint32_t seed = 100 * static_cast<std::uint32_t>(c.n) +
                               10 * static_cast<std::uint32_t>(c.forest) +
                               static_cast<std::uint32_t>(c.part);
    const TGraphDef along = DenseWithForest(c.part, c.forest, c.n, seed);
    SCOPED_TRACE(std::string(DensePartName(c.part)) + " and " + ForestKindName(c.forest) +
                 ", n=" + std::to_string(c.n) + (c.scrambled ? " scrambled" : " along"));
    for (Questions questions : {Questions::Downwards, Questions::DigitOneFirst}) {
      aboveRefuted +=
          RefineAsTheFirstLabelingDoes(c.scrambled ? Scrambled(along, seed) : along, questions);
    }
  }
  EXPECT_GT(aboveRefuted, 0);
}

}  // namespace
