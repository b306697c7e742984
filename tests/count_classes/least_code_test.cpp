#include "count/classes/least_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>

#include "count/classes/class_engine.h"
#include "count/classes/free_trees.h"
#include "count/tree_canon.h"

namespace {

std::vector<std::pair<int, int>> EdgesOfLevels(const TLevelSequence& levels) {
  std::vector<std::pair<int, int>> edges;
  int lastAtLevel[kMaxVertices + 2] = {};
  for (int v = 0; v < static_cast<int>(levels.size()); ++v) {
    if (v > 0) edges.emplace_back(lastAtLevel[levels[v] - 1] + 1, v + 1);
    lastAtLevel[levels[v]] = v;
  }
  return edges;
}

TEdgeList AsEdgeList(const std::vector<std::pair<int, int>>& edges) {
  TEdgeList list;
  for (auto [u, v] : edges)
    list.emplace_back(static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(v));
  return list;
}

// The least code must not depend on how the tree's vertices happen to be
// numbered (the branch symmetry rules use that numbering), and it must
// number the very tree it was asked about.
TEST(LeastCode, IsTheSameForEveryNumberingAndNumbersTheTreeItself) {
  std::mt19937 random(20261215);
  TLeastCodeSolver solver;
  for (int n : {11, 12, 13}) {
    SCOPED_TRACE("n = " + std::to_string(n));
    ForEachFreeTree(n, [&](const TLevelSequence& levels) {
      const auto edges = EdgesOfLevels(levels);
      TTreeCode code;
      EXPECT_TRUE(solver.SolveLevels(levels, code));

      std::vector<int> newNumber(n + 1);
      std::iota(newNumber.begin() + 1, newNumber.end(), 1);
      std::shuffle(newNumber.begin() + 1, newNumber.end(), random);
      std::vector<std::pair<int, int>> shuffled;
      for (auto [u, v] : edges) shuffled.emplace_back(newNumber[v], newNumber[u]);
      std::shuffle(shuffled.begin(), shuffled.end(), random);
      TTreeCode again;
      EXPECT_TRUE(solver.SolveEdges(n, shuffled, again));
      EXPECT_EQ(again, code);

      TAdjTable table;
      TEdgeList numbered;
      CodeToTree(n, code.data(), table, numbered);
      EXPECT_EQ(CanonicalForm(numbered, n), CanonicalForm(AsEdgeList(edges), n));
      return !HasFailure();
    });
  }
}

TEST(LeastCode, KnownCodesOfPathsAndStars) {
  TLeastCodeSolver solver;
  TTreeCode code;
  // The star centred on 1 is the very first candidate.
  std::vector<std::pair<int, int>> star;
  for (int v = 2; v <= 14; ++v) star.emplace_back(1, v);
  ASSERT_TRUE(solver.SolveEdges(14, star, code));
  EXPECT_EQ(code, TTreeCode(13, 1));
  // The path on four vertices: 1-4, 1-3, 2-3 is the second candidate tree.
  ASSERT_TRUE(solver.SolveEdges(4, {{1, 2}, {2, 3}, {3, 4}}, code));
  EXPECT_EQ(code, (TTreeCode{1, 1, 2}));
}

TEST(LeastCode, ARaisedStopFlagEndsTheSolve) {
  std::atomic<bool> stop{true};
  TLeastCodeSolver solver;
  TTreeCode code;
  TLevelSequence path(16);
  std::iota(path.begin(), path.end(), 1);
  EXPECT_FALSE(solver.SolveLevels(path, code, &stop));
}

}  // namespace
