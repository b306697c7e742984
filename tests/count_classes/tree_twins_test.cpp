#include "count/classes/tree_twins.h"

#include <gtest/gtest.h>

#include <string>

#include "count/classes/free_trees.h"

namespace {

void AdjacencyOfLevels(const TLevelSequence& levels, TAdjMasks& adj) {
  std::fill(std::begin(adj), std::end(adj), 0u);
  int lastAtLevel[kMaxVertices + 2] = {};
  for (int v = 0; v < static_cast<int>(levels.size()); ++v) {
    if (v > 0) {
      const int p = lastAtLevel[levels[v] - 1];
      adj[p] |= 1u << v;
      adj[v] |= 1u << p;
    }
    lastAtLevel[levels[v]] = v;
  }
}

std::string Written(const TLevelSequence& levels) {
  std::string s;
  for (int l : levels) s += std::to_string(l) + ' ';
  return s;
}

// Reading the twins straight off the sequence must give what the centre
// rooting and the branch shapes give, for every tree: one centre or two,
// equal halves or not, twins deep down or at the root.
TEST(TreeTwins, FromLevelsAsFromTheEdgesForEveryTreeUpToThirteenVertices) {
  for (int n = 1; n <= 13; ++n) {
    ForEachFreeTree(n, [&](const TLevelSequence& levels) {
      TAdjMasks adj;
      AdjacencyOfLevels(levels, adj);
      const TTwinRooting expected = TwinsFromEdges(adj, n);
      const TTwinRooting actual = TwinsFromLevels(levels);
      SCOPED_TRACE(Written(levels));
      EXPECT_EQ(actual.root, expected.root);
      for (int v = 0; v < n; ++v) {
        EXPECT_EQ(actual.parent[v], expected.parent[v]) << "vertex " << v;
        EXPECT_EQ(actual.twin[v], expected.twin[v]) << "vertex " << v;
        EXPECT_EQ(actual.branch[v], expected.branch[v]) << "vertex " << v;
      }
      return !HasFailure();
    });
  }
}

}  // namespace
