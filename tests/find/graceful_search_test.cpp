/*
 * Checks which labelings SearchGraceful reports, in which order, and how often it pumps. The
 * Search helper runs it once and collects the reports, the result and the number of pump calls.
 * Small graphs are compared with written-out labelings, larger ones with a slow walk that tests
 * every labeling of LiteralOrder. That order also gives the expected pump counts, because the
 * search pumps after each labeling it passes, graceful or not.
 */
#include "find/engines/graceful_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "find/engines/labeling_order.h"
#include "tests/support/graphs.h"
#include "tests/support/labelings.h"

namespace {

struct Found {
  SearchResult result;
  std::vector<Labels> labelings;
  std::int64_t pumpCalls = 0;
};

// With stopAtReport at 0 no stop is requested, since reports are numbered from 1.
Found Search(const TGraphDef& graph, bool onlyOne, int stopAtReport = 0) {
  Found found;
  StepPump pump;
  found.result = SearchGraceful(
      graph, onlyOne,
      [&](std::int32_t k, const TLabeling& labeling) {
        // The numbers must run 1, 2, 3 without a gap, so the next one is what has been stored so
        // far plus one.
        EXPECT_EQ(k, static_cast<std::int32_t>(found.labelings.size()) + 1);
        found.labelings.push_back(LabelsOf(labeling, graph.VertexCount));
        if (k == stopAtReport) pump.RequestStop();
      },
      pump);
  found.pumpCalls = pump.Calls();
  return found;
}

struct Example {
  std::string name;
  TGraphDef graph;
  // May be shorter than count: the star of 4 lists 2 of its 12.
  std::vector<Labels> first;  // the first labelings reported, in order
  std::int32_t count;
};

void PrintTo(const Example& e, std::ostream* os) { *os << e.name; }

class SearchExample : public ::testing::TestWithParam<Example> {};

TEST_P(SearchExample, AllModeReportsInOrderAndPumpsAfterEveryLabeling) {
  const Example& e = GetParam();
  const Found found = Search(e.graph, false);
  EXPECT_EQ(found.result.count, e.count);
  // Has to abort the test on a mismatch, as the loop below indexes the labelings by the size of
  // e.first.
  ASSERT_EQ(found.labelings.size(), static_cast<std::size_t>(e.count));
  for (std::size_t i = 0; i < e.first.size(); ++i) EXPECT_EQ(found.labelings[i], e.first[i]) << i;
  EXPECT_FALSE(found.result.endedAtFirst);
  EXPECT_FALSE(found.result.stopped);
  EXPECT_EQ(found.pumpCalls, static_cast<std::int64_t>(LabelingCount(e.graph.VertexCount)));
}

TEST_P(SearchExample, OnlyOneModeStopsAtTheFirstWithoutPumpingAfterIt) {
  const Example& e = GetParam();
  const Found found = Search(e.graph, true);
  const std::vector<Labels> order = LiteralOrder(e.graph.VertexCount);
  // With nothing to stop at, the only-one mode walks and pumps through all labelings just as the
  // full search does.
  if (e.count == 0) {
    EXPECT_TRUE(found.labelings.empty());
    EXPECT_FALSE(found.result.endedAtFirst);
    EXPECT_EQ(found.pumpCalls, static_cast<std::int64_t>(LabelingCount(e.graph.VertexCount)));
    return;
  }
  ASSERT_EQ(found.labelings.size(), 1u);
  EXPECT_EQ(found.labelings[0], e.first[0]);
  EXPECT_EQ(found.result.count, 1);
  EXPECT_TRUE(found.result.endedAtFirst);
  // The 1-based place of the first graceful labeling. The ones before it are pumped and it is not,
  // hence k - 1. For one edge both labelings are graceful, so k is 1 and there is no pump call.
  const auto k = std::find(order.begin(), order.end(), e.first[0]) - order.begin() + 1;
  EXPECT_EQ(found.pumpCalls, k - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, SearchExample,
    ::testing::Values(
        Example{"one_edge", Path(2), {{1, 2}, {2, 1}}, 2},
        Example{"path_of_3", Path(3), {{2, 1, 3}, {3, 1, 2}, {1, 3, 2}, {2, 3, 1}}, 4},
        Example{"path_of_4", Path(4), {{2, 3, 1, 4}, {1, 4, 2, 3}, {4, 1, 3, 2}, {3, 2, 4, 1}}, 4},
        Example{"star_of_4", Star(4, 1), {{1, 2, 3, 4}, {4, 1, 2, 3}}, 12},
        Example{"triangle_and_edge", GraphOf(5, {{1, 2}, {2, 3}, {3, 1}, {4, 5}}), {}, 0}),
    [](const auto& row) { return row.param.name; });

// The fast walk against the slow one on larger graphs: the same labelings,
// in the same order, and each with its complement.
TEST(SearchGraceful, AgreesWithTheLiteralSearch) {
  // Three trees of 7 vertices and one graph that is no tree: a cycle of 4 with a separate edge.
  const TGraphDef graphs[] = {Path(7), Star(7, 1),
                              GraphOf(7, {{3, 1}, {1, 2}, {2, 4}, {4, 5}, {4, 6}, {6, 7}}),
                              GraphOf(6, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}})};
  for (const TGraphDef& graph : graphs) {
    const int n = graph.VertexCount;
    std::vector<Labels> expected;
    for (const Labels& labels : LiteralOrder(n)) {
      if (LiterallyGraceful(graph, labels)) expected.push_back(labels);
    }
    const Found found = Search(graph, false);
    EXPECT_EQ(found.labelings, expected) << "n=" << n;
    for (const Labels& labels : found.labelings) {
      // Replacing x by n + 1 - x keeps every edge difference, so a graceful labeling stays
      // graceful: for n = 3, {2, 1, 3} becomes {2, 3, 1}.
      Labels complement;
      for (int x : labels) complement.push_back(n + 1 - x);
      EXPECT_NE(std::find(found.labelings.begin(), found.labelings.end(), complement),
                found.labelings.end());
    }
  }
}

// The stop is requested inside the second report and takes effect at the pump that follows it.
// That pump is counted, so the expected number is the full 1-based place of the labeling, one more
// than when the only-one mode ends there.
TEST(SearchGraceful, AFalsePumpStopsTheSearchRightAfterThatLabeling) {
  const Found found = Search(Path(4), false, 2);
  EXPECT_TRUE(found.result.stopped);
  EXPECT_FALSE(found.result.endedAtFirst);
  EXPECT_EQ(found.result.count, 2);
  const std::vector<Labels> order = LiteralOrder(4);
  const Labels second{1, 4, 2, 3};
  EXPECT_EQ(found.pumpCalls, std::find(order.begin(), order.end(), second) - order.begin() + 1);
}

}  // namespace
