/*
 * Checks the peeling of leaves from a confirmed tree. RemoveLeaves shrinks the state's
 * RemainingEdges by one layer per call and returns the set of vertices still to be shown, while
 * the confirmed Tree and the Fill stay as they were. Two helpers turn these results into plain
 * vectors for comparison, and confirming the tree again brings the full edge list back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "try/remove_leaves.h"
#include "tests/try/workbench_fixture.h"

namespace {
std::vector<int> Present(const TVertexSet& set) {
  std::vector<int> vertices;
  for (int v = 1; v <= kMaxVertices; ++v)
    if (set[v]) vertices.push_back(v);
  return vertices;
}

// Edges are stored from index 1 and the first entry with A = 0 ends the list. B must not be used
// for this test, since a freed entry keeps its old B.
std::vector<std::pair<int, int>> Remaining(const TWorkbenchState& state) {
  std::vector<std::pair<int, int>> edges;
  for (int j = 1; j <= state.n() - 1 && state.RemainingEdges[j].A != 0; ++j)
    edges.push_back({state.RemainingEdges[j].A, state.RemainingEdges[j].B});
  return edges;
}

using Edges = std::vector<std::pair<int, int>>;
using Vertices = std::vector<int>;

// The edges that stay keep their order. When the last edge goes, both its ends are leaves and the
// higher one is kept; a further click on the empty list reports the highest vertex, 4 for the path
// of 4.
TEST(TryRemoveLeaves, PeelsOneLayerPerClick) {
  struct Case {
    const char* name;
    TWorkbenchState state;
    int clicks;
    Edges edges;
    Vertices present;
    bool fewerThanTwo;
  };
  const Case cases[] = {
      {"path of 4", ConfirmedPath(4), 1, {{2, 3}}, {2, 3}, true},
      {"path of 5, once", ConfirmedPath(5), 1, {{2, 3}, {3, 4}}, {2, 3, 4}, false},
      {"path of 5, twice: lone centre", ConfirmedPath(5), 2, {}, {3}, true},
      {"star", ConfirmedTree(5, {{1, 2}, {1, 3}, {1, 4}, {1, 5}}), 1, {}, {1}, true},
      {"two centres",
       ConfirmedTree(6, {{1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}}),
       1,
       {{1, 2}},
       {1, 2},
       true},
      {"order kept",
       ConfirmedTree(5, {{3, 4}, {1, 2}, {2, 3}, {4, 5}}),
       1,
       {{3, 4}, {2, 3}},
       {2, 3, 4},
       false},
      {"single edge: higher end stays", ConfirmedPath(4), 2, {}, {3}, true},
      {"nothing left: vertex n", ConfirmedPath(4), 3, {}, {4}, true},
  };
  for (const Case& c : cases) {
    // The case table is const, so the clicks work on a copy.
    TWorkbenchState state = c.state;
    TVertexSet present{};
    // Only the set of the last click is kept and compared.
    for (int k = 0; k < c.clicks; ++k) present = RemoveLeaves(state);
    EXPECT_EQ(Remaining(state), c.edges) << c.name;
    EXPECT_EQ(Present(present), c.present) << c.name;
    EXPECT_EQ(FewerThanTwoEdges(state), c.fewerThanTwo) << c.name;
  }
}

// Leaves 1 and 5 take the edges 1-2 and 4-5 with them. The edges 3-4 and 2-3 move up to entries 1
// and 2, so entry 3, which held 2-3, is freed and keeps B = 3.
TEST(TryRemoveLeaves, ClearsOnlyTheFirstEndsOfFreedEntries) {
  TWorkbenchState state = ConfirmedTree(5, {{3, 4}, {1, 2}, {2, 3}, {4, 5}});
  state.Fill = Numbers({1, 2, 3, 4, 5});
  RemoveLeaves(state);
  EXPECT_EQ(state.RemainingEdges[3].A, 0);
  EXPECT_EQ(state.RemainingEdges[3].B, 3);  // B of the old entry stays
  EXPECT_EQ(state.RemainingEdges[4].A, 0);
  EXPECT_EQ(state.Tree.Edges[2].A, 1);  // the confirmed tree is untouched
  EXPECT_EQ(state.Fill, Numbers({1, 2, 3, 4, 5}));
  // Confirming the state's own tree undoes the peeling.
  ConfirmTree(state, state.Tree);
  EXPECT_EQ(Remaining(state), (Edges{{3, 4}, {1, 2}, {2, 3}, {4, 5}}));
}
}  // namespace
