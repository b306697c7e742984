// The least-code search against the plain search it replaced: the cuts and
// orders added since must never change a code.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "count/classes/free_trees.h"
#include "count/classes/least_code.h"
#include "tests/count_classes/reference_least_code.h"

namespace {

TEST(LeastCodeAgainstReference, EveryClassOfTwelveAndThirteenVertices) {
  TLeastCodeSolver solver;
  TReferenceLeastCode reference;
  for (int n : {12, 13}) {
    SCOPED_TRACE("n = " + std::to_string(n));
    std::int64_t trees = 0;
    ForEachFreeTree(n, [&](const TLevelSequence& levels) {
      TTreeCode code;
      TTreeCode expected;
      EXPECT_TRUE(solver.SolveLevels(levels, code));
      EXPECT_TRUE(reference.SolveLevels(levels, expected));
      EXPECT_EQ(code, expected);
      ++trees;
      return !HasFailure();
    });
    EXPECT_EQ(trees, n == 12 ? 551 : 1301);
  }
}

// Trees whose least code has fewer leading 1s than their largest degree
// allows, so that the search goes back above the levels it built at once;
// this one, a root with six legs of two and two forks, goes back there and
// returns, then goes back again.
TEST(LeastCodeAgainstReference, ATreeThatGoesBackAboveItsLeadingOnesTwice) {
  const TLevelSequence levels = {1, 2, 3, 3, 2, 3, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3};
  TLeastCodeSolver solver;
  TReferenceLeastCode reference;
  TTreeCode code;
  TTreeCode expected;
  ASSERT_TRUE(solver.SolveLevels(levels, code));
  ASSERT_TRUE(reference.SolveLevels(levels, expected));
  EXPECT_EQ(code, expected);
  // Fewer leading 1s than the root's eight edges: the case this tree is for.
  const auto leadingOnes = std::find_if(code.begin(), code.end(), [](int d) { return d != 1; });
  EXPECT_LT(leadingOnes - code.begin(), 8);
}

// Short bushy trees, the slow end of the search: every vertex hangs below a
// vertex at most two steps from the root, so the radius stays at 3 or
// less and the degrees grow large. Numbered at random.
std::vector<std::pair<int, int>> RandomBushyTree(int n, std::mt19937& random) {
  std::vector<int> depth{0};
  std::vector<int> inner{0};
  std::vector<std::pair<int, int>> edges;
  for (int v = 1; v < n; ++v) {
    const int parent = inner[std::uniform_int_distribution<int>(0, inner.size() - 1)(random)];
    depth.push_back(depth[parent] + 1);
    if (depth[v] <= 2) inner.push_back(v);
    edges.emplace_back(parent, v);
  }
  std::vector<int> number(n);
  for (int v = 0; v < n; ++v) number[v] = v + 1;
  std::shuffle(number.begin(), number.end(), random);
  for (auto& [u, v] : edges) {
    u = number[u];
    v = number[v];
  }
  return edges;
}

TEST(LeastCodeAgainstReference, SeededRandomBushyTreesUpToTwentyVertices) {
  std::mt19937 random(18);
  TLeastCodeSolver solver;
  TReferenceLeastCode reference;
  for (int i = 0; i < 300; ++i) {
    const int n = std::uniform_int_distribution<int>(14, 20)(random);
    const auto edges = RandomBushyTree(n, random);
    SCOPED_TRACE("tree " + std::to_string(i) + ", n = " + std::to_string(n));
    TTreeCode code;
    TTreeCode expected;
    ASSERT_TRUE(solver.SolveEdges(n, edges, code));
    ASSERT_TRUE(reference.SolveEdges(n, edges, expected));
    ASSERT_EQ(code, expected);
  }
}

}  // namespace
