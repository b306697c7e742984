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

// The questions by which the first labeling is refined digit by digit, each
// asked of one solver that resumes its searches and of a fresh solver: both
// must answer alike, and every labeling found must be graceful and keep the
// order asked for.
void RefineAsTheFirstLabelingDoes(const TGraphDef& graph) {
  const int n = graph.VertexCount;
  StepPump pump;
  GracefulSolver resumed(graph, pump);
  TLabeling witness;
  ASSERT_EQ(resumed.FindOne(witness), GracefulSolver::Outcome::Found);
  std::vector<int> chain{n};  // vertices j+1..n by increasing label
  int questions = 0;
  for (int j = n - 1; j >= 1; --j) {
    while (DigitOf(witness, n, j) > 1) {
      Less less;
      for (size_t i = 0; i + 1 < chain.size(); ++i) less.emplace_back(chain[i], chain[i + 1]);
      less.emplace_back(j, chain[static_cast<size_t>(DigitOf(witness, n, j) - 2)]);
      SetLess(resumed, less);
      TLabeling better;
      const auto outcome = resumed.FindAnother(better);
      GracefulSolver fresh(graph, pump);
      SetLess(fresh, less);
      TLabeling other;
      ASSERT_EQ(outcome, fresh.FindOne(other)) << "question " << questions;
      ++questions;
      if (outcome != GracefulSolver::Outcome::Found) break;
      const Labels labels = LabelsOf(better, n);
      EXPECT_TRUE(LiterallyGraceful(graph, labels));
      for (const auto& [a, b] : less) EXPECT_LT(labels[a - 1], labels[b - 1]);
      witness = better;
    }
    chain.insert(chain.begin() + DigitOf(witness, n, j) - 1, j);
  }
}

// Trees numbered either way, so that the resumed searches are taken up both
// where they stopped and where they last found one.
TEST(Solver, FindAnotherAnswersAsAFreshSolverDoes) {
  for (std::uint32_t seed = 1; seed <= 16; ++seed) {
    const int n = 15 + static_cast<int>(seed % 4);  // 15..18
    const TGraphDef random = RandomTree(n, 9000 + seed);
    SCOPED_TRACE("tree " + std::to_string(n) + " seed " + std::to_string(seed));
    RefineAsTheFirstLabelingDoes(seed % 2 == 0 ? NumberedDepthFirst(random) : random);
  }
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
    RefineAsTheFirstLabelingDoes(c.scrambled ? Scrambled(along, seed) : along);
  }
}

}  // namespace
