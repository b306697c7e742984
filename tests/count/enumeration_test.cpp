/*
 * Checks the tree enumeration, its candidate walk and its percent figure for small n against
 * values found by other means. A candidate holds one low end for each difference i from 1 to n -
 * 1, which gives the edge from LowEnd[i] to LowEnd[i] + i; LowEnd[1] changes fastest. The
 * enumeration tests run EnumerateTrees into a recording sink and then examine what it kept, while
 * the walk tests drive TCandidateWalk directly, with an Advance before each IsTree.
 */
#include <gtest/gtest.h>

#include <vector>

#include "count/candidate.h"
#include "count/percent.h"
#include "tests/count/recording_sink.h"
#include "count/tree_enumeration.h"

namespace {

using Edges = std::vector<std::pair<int, int>>;

Edges AsPairs(const TEdgeList& edges) { return Edges(edges.begin(), edges.end()); }

// Checks what must hold for whatever n is asked: the returned number matches the trees reported,
// and the notifications came in order. Both checks are non-fatal, so the caller gets the sink even
// after a failure.
TRecordingSink Count(int n) {
  TRecordingSink sink;
  const std::int32_t count = EnumerateTrees(n, sink);
  EXPECT_EQ(count, static_cast<std::int32_t>(sink.trees.size()));
  // The message is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(sink.orderFaults.empty()) << sink.orderFaults.front();
  return sink;
}

struct CountCase {
  int n;
  std::int32_t trees;
  std::int64_t candidates;  // (n - 1)!
};

class CountsTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountsTest, CountCandidatesAndTheTablesGivenWithEachTree) {
  const auto [n, trees, candidates] = GetParam();
  const TRecordingSink sink = Count(n);
  EXPECT_EQ(sink.trees.size(), static_cast<std::size_t>(trees));
  EXPECT_EQ(sink.candidates, candidates);
  EXPECT_EQ(sink.progress.empty(), n <= 5);

  // The first candidate has every low end at 1, so its edges are 1-2, 1-3, ..., 1-n.
  Edges star;
  for (int v = 2; v <= n; ++v) star.emplace_back(1, v);
  ASSERT_FALSE(sink.trees.empty());
  EXPECT_EQ(AsPairs(sink.trees.front().edges), star);

  for (std::size_t i = 0; i < sink.trees.size(); ++i) {
    const TRecordedTree& tree = sink.trees[i];
    EXPECT_EQ(tree.k, static_cast<std::int32_t>(i + 1));
    ASSERT_EQ(tree.edges.size(), static_cast<std::size_t>(n - 1));
    EXPECT_TRUE(std::is_sorted(tree.edges.begin(), tree.edges.end()));
    // The table holds exactly the edges, symmetric, '=' on the diagonal.
    int stars = 0;
    for (int r = 1; r <= n; ++r) {
      for (int c = 1; c <= n; ++c) {
        const char cell = tree.table[r][c];
        if (r == c) {
          EXPECT_EQ(cell, '=');
        } else if (cell == '*') {
          ++stars;
          // Edges are stored with the smaller end first, so cells (r, c) and (c, r) look up the
          // same pair.
          const auto edge =
              std::make_pair<std::uint8_t, std::uint8_t>(std::min(r, c), std::max(r, c));
          EXPECT_NE(std::find(tree.edges.begin(), tree.edges.end(), edge), tree.edges.end());
        } else {
          EXPECT_EQ(cell, ' ');
        }
      }
    }
    // Each star was looked up among the n - 1 edges, so finding two per edge also shows that no
    // edge is left out of the table: 6 stars for n = 4.
    EXPECT_EQ(stars, 2 * (n - 1)) << "tree " << tree.k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    TwoToTen, CountsTest,
    ::testing::Values(CountCase{2, 1, 1}, CountCase{3, 1, 2}, CountCase{4, 2, 6},
                      CountCase{5, 3, 24}, CountCase{6, 6, 120}, CountCase{7, 11, 720},
                      CountCase{8, 23, 5040}, CountCase{9, 47, 40320}, CountCase{10, 106, 362880}),
    [](const auto& row) {
      std::string name = "n";  // built in place: "n" + std::string trips GCC 12's -Wrestrict
      name += std::to_string(row.param.n);
      return name;
    });

// For n = 4 the second candidate, low ends (2, 1, 1), is the path 2-3, 1-3, 1-4. The fifth and
// sixth, (2, 2, 1) and (3, 2, 1), are a path and a star again, so they add nothing to the list.
TEST(EnumerationOrder, TreesComeAsTheirFirstCandidateNumbersThem) {
  const std::vector<std::pair<int, std::vector<Edges>>> cases = {
      {4, {{{1, 2}, {1, 3}, {1, 4}}, {{1, 3}, {1, 4}, {2, 3}}}},
      {6,
       {{{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}},
        {{1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 3}},
        {{1, 4}, {1, 5}, {1, 6}, {2, 3}, {2, 4}},
        {{1, 4}, {1, 5}, {1, 6}, {2, 4}, {3, 4}},
        {{1, 3}, {1, 5}, {1, 6}, {2, 5}, {3, 4}},
        {{1, 5}, {1, 6}, {2, 4}, {2, 5}, {3, 4}}}},
  };
  for (const auto& [n, expected] : cases) {
    const TRecordingSink sink = Count(n);
    std::vector<Edges> found;
    for (const auto& tree : sink.trees) found.push_back(AsPairs(tree.edges));
    EXPECT_EQ(found, expected) << "n = " << n;
  }
}

// Plain connectivity of the candidate's edges, from vertex 1.
bool Connected(const TLowEnd& lowEnd, int n) {
  std::vector<bool> reached(n + 1, false);
  reached[1] = true;
  // Passes over the edges repeat until one adds no vertex, because an edge may come before the one
  // that links it to vertex 1.
  for (bool grew = true; grew;) {
    grew = false;
    for (int i = 1; i <= n - 1; ++i) {
      const int a = lowEnd[i], b = lowEnd[i] + i;
      if (reached[a] != reached[b]) reached[a] = reached[b] = grew = true;
    }
  }
  // With n - 1 edges on n vertices, connected means tree, so this answers the same question as
  // IsTree. Entry 0 belongs to no vertex and is left out.
  return std::count(reached.begin() + 1, reached.end(), true) == n;
}

TEST(CandidateWalk, FourVerticesSkipTheTwoCycles) {
  // (3, 1, 1): 3-4, 1-3, 1-4 beside the isolated 2; (1, 2, 1): 1-2, 2-4, 1-4 beside 3.
  const std::vector<bool> expected = {true, true, false, false, true, true};
  TCandidateWalk walk(4);
  std::vector<bool> trees;
  bool last = false;
  while (!last) {
    // Advance returns true together with the last candidate, so that one must still be tested
    // before the loop ends.
    last = walk.Advance();
    trees.push_back(walk.IsTree());
  }
  EXPECT_EQ(trees, expected);
}

// The incremental tree test against plain connectivity, on every candidate,
// also when the test is skipped for some candidates (the levels catch up).
TEST(CandidateWalk, TreeTestAgreesWithPlainConnectivity) {
  for (int n = 2; n <= 8; ++n) {
    for (int skipEvery : {0, 3, 7}) {
      TCandidateWalk walk(n);
      std::int64_t candidate = 0;
      bool last = false;
      while (!last) {
        last = walk.Advance();
        ++candidate;
        // The walk has already moved on here, so only the IsTree call is skipped, and the loop
        // condition still sees last.
        if (skipEvery && candidate % skipEvery == 0) continue;
        ASSERT_EQ(walk.IsTree(), Connected(walk.LowEnd(), n))
            << "n = " << n << ", candidate " << candidate;
      }
    }
  }
}

TEST(Progress, SixVerticesAlwaysShowsOneHundredPercent) {
  const TRecordingSink sink = Count(6);
  // Called whenever digit 1 is 1 again: candidates 1, 6, 11, ..., 116.
  ASSERT_EQ(sink.progress.size(), 24u);
  for (std::size_t j = 0; j < sink.progress.size(); ++j) {
    EXPECT_EQ(sink.progress[j].candidate, static_cast<std::int64_t>(5 * j + 1));
    EXPECT_EQ(sink.progress[j].percent, 100);
  }
  EXPECT_EQ(sink.progress.front().count, 1);
  EXPECT_EQ(sink.progress.back().count, 6);
}

TEST(Progress, SevenVerticesRisesFromZeroAndLagsBehindTheCandidate) {
  const TRecordingSink sink = Count(7);
  // Called while digit 2 is 1: six candidates in every thirty.
  ASSERT_EQ(sink.progress.size(), 144u);
  for (std::size_t j = 0; j < sink.progress.size(); ++j) {
    // Digit 1 takes six values and digit 2 five, so digit 2 returns to 1 every 30 candidates: j =
    // 5 is candidate 6 and j = 6 is candidate 31.
    EXPECT_EQ(sink.progress[j].candidate, static_cast<std::int64_t>(30 * (j / 6) + j % 6 + 1));
  }
  EXPECT_EQ(sink.progress.front().count, 1);
  EXPECT_EQ(sink.progress.front().percent, 0);
  // The last refresh sees digits 5, 4, 3, 2 at 2, 3, 4, 1: 50 + 33 + 12.375 + 0.
  EXPECT_EQ(sink.progress.back().percent, 95);
  for (std::size_t j = 1; j < sink.progress.size(); ++j) {
    EXPECT_LE(sink.progress[j - 1].percent, sink.progress[j].percent);
    EXPECT_LE(sink.progress[j - 1].count, sink.progress[j].count);
  }
}

// The arguments are digits less one, the heaviest first, with weights 50, 16.5, 4.125 and 0.825:
// (1, 2, 3, 4) gives 50 + 33 + 12.375 + 3.3 = 98.675. The halves 16.5 and 66.5 tell the rounding
// rules apart, since rounding halves up would give 17 and 67.
TEST(Progress, PercentIsExactInThousandthsWithHalvesToEven) {
  struct Case {
    int d2, d3, d4, d5;
    std::int32_t percent;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0},  {0, 1, 0, 0, 16},  // 16.5
      {1, 1, 0, 0, 66},                    // 66.5
      {1, 0, 0, 0, 50}, {0, 0, 0, 1, 1},   // 0.825
      {0, 0, 2, 0, 8},                     // 8.25
      {0, 2, 0, 0, 33}, {1, 2, 3, 4, 99},  // 98.675, the greatest
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Percent(c.d2, c.d3, c.d4, c.d5), c.percent)
        << c.d2 << " " << c.d3 << " " << c.d4 << " " << c.d5;
  }
}

// Idle returning false (the window is closing) ends the count at once.
TEST(Stop, AFalseIdleEndsTheCountAfterThatCandidate) {
  struct StopAfter : TRecordingSink {
    std::int64_t limit;
    bool Idle() override {
      // The base call keeps the order check going; without it the next BeginCandidate would be
      // recorded as a fault.
      TRecordingSink::Idle();
      return candidates < limit;
    }
  } sink;
  sink.limit = 10;
  const std::int32_t count = EnumerateTrees(9, sink);
  EXPECT_EQ(count, static_cast<std::int32_t>(sink.trees.size()));
  EXPECT_EQ(count, 3);
  // Exactly ten shows that no further candidate was begun after the refusal.
  EXPECT_EQ(sink.candidates, 10);
}

}  // namespace
