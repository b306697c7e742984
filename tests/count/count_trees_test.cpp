/*
 * Runs CountTrees with a sink that records the tree numbers, on both sides of the size limit
 * between its two engines, once to the end and once with a stop requested beforehand.
 */
#include "count/count_trees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/step_pump.h"

namespace {

// Keeps only the numbers; the tables passed along are ignored.
struct TTreeNumbers : TTreeSink {
  std::vector<std::int32_t> numbers;
  void BeginCandidate() override {}
  void NewTree(std::int32_t k, const TAdjTable&, const TEdgeList&) override {
    numbers.push_back(k);
  }
  void ShowProgress(std::int32_t, std::int32_t) override {}
  bool Idle() override { return true; }
};

// Either side of the point where the engine changes.
TEST(CountTrees, CountsWithTheWalkAndWithTheClassEngine) {
  // 235 and 551 are the numbers of trees with 11 and 12 vertices, so they fit only while
  // kCandidateWalkLimit is 11.
  for (const auto& [n, count] :
       {std::pair{kCandidateWalkLimit, 235}, {kCandidateWalkLimit + 1, 551}}) {
    SCOPED_TRACE("n = " + std::to_string(n));
    TTreeNumbers sink;
    EXPECT_EQ(CountTrees(n, sink), count);
    ASSERT_EQ(sink.numbers.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(sink.numbers.back(), count);
  }
}

// A stop requested before the count leaves the star alone, with both engines.
TEST(CountTrees, APumpThatWasToldToStopEndsTheCountAfterTheStar) {
  for (const int n : {kCandidateWalkLimit, kCandidateWalkLimit + 1}) {
    SCOPED_TRACE("n = " + std::to_string(n));
    StepPump pump;
    pump.RequestStop();
    TTreeNumbers sink;
    EXPECT_EQ(CountTrees(n, sink, &pump), 1);
    EXPECT_EQ(sink.numbers, std::vector<std::int32_t>{1});
  }
}

}  // namespace
