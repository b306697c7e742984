/*
 * Checks the class engine, which solves for one least code per tree class on worker threads,
 * against the literal enumeration and known tree counts. Most tests run EnumerateTreeClasses into
 * a TKeepingSink, which copies every report and can refuse to go on or throw at a chosen point.
 * The others call SolveClassCodes, which packs the codes one after another at n - 1 bytes each, or
 * CodeToTree, which turns one code into a table and edges.
 */
#include "count/classes/class_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "count/count_trees.h"
#include "count/tree_enumeration.h"

namespace {

// A reported tree held by value, so that blocks from two separate counts can be compared as a
// whole.
struct TBlock {
  std::int32_t k;
  std::vector<std::string> rows;  // rows 1..n of the table, columns 1..n
  TEdgeList edges;
  bool operator==(const TBlock&) const = default;
};

// Keeps what a count reports; can stop the count at a chosen point or throw
// from a chosen notification.
class TKeepingSink : public TTreeSink {
 public:
  // n must be the size of the count the sink is passed to, since NewTree copies n rows of n
  // columns.
  explicit TKeepingSink(int n) : n_(n) {}

  std::vector<TBlock> blocks;
  std::vector<std::pair<std::int32_t, std::int32_t>> progress;
  int begins = 0;
  int idles = 0;
  bool beginAfterOther = false;
  bool stopWhenSolving = false;  // the first Idle after a progress report returns false
  // Left at -1 it never stops the count; 0 would refuse the first Idle, before a tree is reported.
  int stopAfterTrees = -1;       // Idle after this many trees returns false
  bool throwInProgress = false;
  int blocksWhenAllSolved = -1;  // trees reported before the figure of all solved

  void BeginCandidate() override {
    if (!blocks.empty() || !progress.empty()) beginAfterOther = true;
    ++begins;
  }
  void NewTree(std::int32_t k, const TAdjTable& table, const TEdgeList& edges) override {
    TBlock block{k, {}, edges};
    for (int r = 1; r <= n_; ++r) block.rows.emplace_back(&table[r][1], n_);
    blocks.push_back(std::move(block));
  }
  void ShowProgress(std::int32_t count, std::int32_t percent) override {
    // Thrown before anything is recorded, so the failed report leaves no entry in progress.
    if (throwInProgress) throw std::runtime_error("sink failed");
    // Only the first report of 99 is noted, with the number of trees already out at that moment.
    if (percent == 99 && blocksWhenAllSolved < 0)
      blocksWhenAllSolved = static_cast<int>(blocks.size());
    progress.emplace_back(count, percent);
  }
  bool Idle() override {
    ++idles;
    if (stopWhenSolving && !progress.empty()) return false;
    if (stopAfterTrees >= 0 && static_cast<int>(blocks.size()) == stopAfterTrees) return false;
    return true;
  }

 private:
  int n_;
};

// Indexed by the number of vertices: entry 4 is 2, the star and the path.
const std::int64_t kKnownTreeCounts[] = {0,  0,   1,   1,   2,    3,    6,    11,   23,
                                         47, 106, 235, 551, 1301, 3159, 7741, 19320};

TEST(ClassEngine, ReportsTheLiteralEnumerationsBlocksExactly) {
  for (int n = 2; n <= kCandidateWalkLimit; ++n) {
    SCOPED_TRACE("n = " + std::to_string(n));
    TKeepingSink literal(n);
    const std::int32_t literalCount = EnumerateTrees(n, literal);
    TKeepingSink engine(n);
    const std::int32_t engineCount = EnumerateTreeClasses(n, engine);
    EXPECT_EQ(engineCount, literalCount);
    // Fatal, because the loop below indexes both vectors by the length of one.
    ASSERT_EQ(engine.blocks.size(), literal.blocks.size());
    for (std::size_t i = 0; i < literal.blocks.size(); ++i)
      ASSERT_EQ(engine.blocks[i], literal.blocks[i]) << "block " << i + 1;
  }
}

TEST(ClassEngine, CountsEveryTreeClassUpTo16Vertices) {
  for (int n = 2; n <= 16; ++n) {
    SCOPED_TRACE("n = " + std::to_string(n));
    std::vector<std::uint8_t> codes;
    ASSERT_TRUE(SolveClassCodes(n, codes, [](std::int64_t, std::int64_t) { return true; }));
    const std::size_t width = n - 1;
    ASSERT_EQ(static_cast<std::int64_t>(codes.size() / width), kKnownTreeCounts[n]);
    // Strictly increasing codes are both sorted and free of duplicates. Comparing bytes is enough
    // because the digit of the greatest difference comes first.
    for (std::size_t k = 1; k < codes.size() / width; ++k)
      ASSERT_LT(std::memcmp(&codes[(k - 1) * width], &codes[k * width], width), 0) << "class " << k;
    // Every code is a candidate: LowEnd[i] in 1..n-i.
    for (std::size_t k = 0; k < codes.size() / width; ++k)
      for (std::size_t j = 0; j < width; ++j) {
        // Byte 0 belongs to difference n - 1, whose low end can only be 1. For n = 4 the last
        // byte, j = 2, has difference 1 and may be 1 to 3.
        const int diff = n - 1 - static_cast<int>(j);
        ASSERT_GE(codes[k * width + j], 1);
        ASSERT_LE(codes[k * width + j], n - diff);
      }
  }
}

TEST(ClassEngine, ShowsGrowingProgressBelowAHundredAndBeginsFirst) {
  TKeepingSink sink(15);
  EXPECT_EQ(EnumerateTreeClasses(15, sink), 7741);
  EXPECT_EQ(sink.begins, 1);
  EXPECT_FALSE(sink.beginAfterOther);
  ASSERT_EQ(sink.blocks.size(), 7741u);
  ASSERT_FALSE(sink.progress.empty());
  for (std::size_t i = 0; i < sink.progress.size(); ++i) {
    const auto [count, percent] = sink.progress[i];
    EXPECT_GE(percent, 0);
    EXPECT_LE(percent, 99);
    EXPECT_LE(count, 7741);
    if (i > 0) {
      EXPECT_GE(count, sink.progress[i - 1].first);
      EXPECT_GE(percent, sink.progress[i - 1].second);
    }
  }
  // The final report carries the full count but stays at 99.
  EXPECT_EQ(sink.progress.back(), std::make_pair(7741, 99));
  // Every tree is followed by an Idle.
  EXPECT_GE(sink.idles, 7741);
}

// Classes whose place is known are reported while the search goes on; a
// stop then leaves the star and those reported before it, numbered in order.
TEST(ClassEngine, StopsWhileSolvingWithTheClassesReportedSoFar) {
  TKeepingSink sink(18);
  sink.stopWhenSolving = true;
  const std::int32_t reported = EnumerateTreeClasses(18, sink);
  ASSERT_EQ(sink.blocks.size(), static_cast<std::size_t>(reported));
  // There are 123867 trees with 18 vertices, so a smaller number shows that the count ended early.
  EXPECT_LT(reported, 123867);
  for (std::int32_t k = 1; k <= reported; ++k) ASSERT_EQ(sink.blocks[k - 1].k, k);
  EXPECT_EQ(sink.blocks[0].rows[0], "=*****************");
  // The first Idle after a progress report refuses, so a second report would mean that the engine
  // went on after the refusal.
  EXPECT_EQ(sink.progress.size(), 1u);
  EXPECT_LT(sink.progress[0].first, 123867);
}

// The classes with the most leading 1s are known first: they are reported
// while the search goes on, in order.
TEST(ClassEngine, ReportsClassesWhileTheRestAreSolved) {
  TKeepingSink sink(15);
  EXPECT_EQ(EnumerateTreeClasses(15, sink, nullptr, 1), 7741);
  // More than 1, because the star alone would not show that solved classes go out during the
  // search.
  EXPECT_GT(sink.blocksWhenAllSolved, 1);
  ASSERT_EQ(sink.blocks.size(), 7741u);
  for (std::int32_t k = 1; k <= 7741; ++k) ASSERT_EQ(sink.blocks[k - 1].k, k);
}

TEST(ClassEngine, StopsWhileReportingAfterTheTreeThatIdleRefused) {
  TKeepingSink sink(9);
  sink.stopAfterTrees = 5;
  EXPECT_EQ(EnumerateTreeClasses(9, sink), 5);
  ASSERT_EQ(sink.blocks.size(), 5u);
  EXPECT_EQ(sink.blocks.back().k, 5);
}

TEST(ClassEngine, ProgressCallbackRefusingStopsTheSolve) {
  std::vector<std::uint8_t> codes;
  int calls = 0;
  // The third call refuses. Exactly three calls then show that the callback is not asked again,
  // and the codes found so far are not handed over.
  EXPECT_FALSE(SolveClassCodes(17, codes, [&](std::int64_t, std::int64_t) { return ++calls < 3; }));
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(codes.empty());
}

TEST(ClassEngine, SinkFailureWhileSolvingPassesThroughWithWorkersJoined) {
  TKeepingSink sink(16);
  sink.throwInProgress = true;
  EXPECT_THROW(EnumerateTreeClasses(16, sink), std::runtime_error);
  // A second count after the failure runs normally.
  TKeepingSink again(8);
  EXPECT_EQ(EnumerateTreeClasses(8, again), 23);
}

// The order in which workers finish must not show in the result, so the packed bytes have to be
// identical for one worker and for four.
TEST(ClassEngine, SingleWorkerGivesTheSameCodesAsAll) {
  std::vector<std::uint8_t> one;
  std::vector<std::uint8_t> all;
  auto goOn = [](std::int64_t, std::int64_t) { return true; };
  ASSERT_TRUE(SolveClassCodes(13, one, goOn, 1));
  ASSERT_TRUE(SolveClassCodes(13, all, goOn, 4));
  EXPECT_EQ(one, all);
}

TEST(CodeToTree, BuildsTheCandidatesTableAndRowMajorEdges) {
  // n = 4, code (1, 1, 2): edges 1-4, 1-3, 2-3.
  const std::uint8_t code[] = {1, 1, 2};
  TAdjTable table;
  TEdgeList edges;
  // The code runs from the greatest difference down: code[0] = 1 has difference 3 and gives 1-4,
  // code[2] = 2 has difference 1 and gives 2-3. The edges come back sorted by row instead, so 1-3
  // precedes 1-4.
  CodeToTree(4, code, table, edges);
  const char* rows[] = {"= **", " =* ", "**= ", "*  ="};
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(std::string(&table[r][1], 4), rows[r - 1]) << "row " << r;
  EXPECT_EQ(edges, (TEdgeList{{1, 3}, {1, 4}, {2, 3}}));
}

}  // namespace
