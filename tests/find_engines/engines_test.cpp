#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/errors.h"
#include "find/engines/all_labelings.h"
#include "find/engines/dispatch.h"
#include "find/engines/labeling_order.h"
#include "find/engines/position_sort.h"
#include "tests/find_engines/reference_walk.h"
#include "tests/find_engines/test_graphs.h"
#include "tests/support/labelings.h"

namespace {

struct EngineRun {
  std::vector<Labels> found;
  std::vector<int> numbers;
  SearchResult result;
  std::int64_t pumpCalls = 0;
};

// A report that keeps the numbers and labelings in the run.
LabelingReport Recording(EngineRun& run, int n) {
  return [&run, n](std::int32_t k, const TLabeling& labeling) {
    run.numbers.push_back(k);
    run.found.push_back(LabelsOf(labeling, n));
  };
}

EngineRun RunEngine(const TGraphDef& graph, bool onlyOne, GracefulEngine engine) {
  EngineRun run;
  StepPump pump;
  run.result = SearchWithEngines(graph, onlyOne, Recording(run, graph.VertexCount), pump, engine);
  run.pumpCalls = pump.Calls();
  return run;
}

std::vector<Labels> ReferenceLabels(const ReferenceRun& reference, int n) {
  std::vector<Labels> all;
  for (const TLabeling& labeling : reference.found) all.push_back(LabelsOf(labeling, n));
  return all;
}

const char* EngineName(GracefulEngine engine) {
  switch (engine) {
    case GracefulEngine::Automatic:
      return "automatic";
    case GracefulEngine::LiteralWalk:
      return "literal walk";
    case GracefulEngine::FirstLabeling:
      return "first labeling";
    case GracefulEngine::AllLabelings:
      return "all labelings";
  }
  return "?";
}

// Every engine against the reference walk on one graph in one mode. The
// literal walk (also the automatic choice at these sizes) must pump exactly
// as the reference does. Returns the reference's count.
int CrossCheck(const std::string& name, const TGraphDef& graph, bool onlyOne) {
  SCOPED_TRACE(name + (onlyOne ? ", only one" : ", all"));
  const ReferenceRun reference = ReferenceWalk(graph, onlyOne);
  const std::vector<Labels> expected = ReferenceLabels(reference, graph.VertexCount);
  for (GracefulEngine engine : {GracefulEngine::Automatic, GracefulEngine::LiteralWalk,
                                GracefulEngine::FirstLabeling, GracefulEngine::AllLabelings}) {
    SCOPED_TRACE(EngineName(engine));
    const EngineRun run = RunEngine(graph, onlyOne, engine);
    EXPECT_EQ(run.found, expected);
    std::vector<int> numbers;
    for (size_t k = 1; k <= expected.size(); ++k) numbers.push_back(static_cast<int>(k));
    EXPECT_EQ(run.numbers, numbers);
    EXPECT_EQ(run.result.count, static_cast<int>(expected.size()));
    EXPECT_EQ(run.result.endedAtFirst, reference.endedAtFirst);
    EXPECT_FALSE(run.result.stopped);
    if (engine == GracefulEngine::LiteralWalk || engine == GracefulEngine::Automatic) {
      EXPECT_EQ(run.pumpCalls, reference.pumpCalls);
    }
  }
  return static_cast<int>(expected.size());
}

// The reference itself against the examples worked out by hand.
TEST(ReferenceWalk, GivesTheKnownLabelingsInOrder) {
  struct Case {
    const char* name;
    TGraphDef graph;
    bool onlyOne;
    std::vector<Labels> found;  // all of them, or the first few when count says more
    int count;
    std::int64_t pumpCalls;
  };
  const std::vector<Case> cases = {
      {"one edge", Path(2), false, {{1, 2}, {2, 1}}, 2, 2},
      {"path 3", Path(3), false, {{2, 1, 3}, {3, 1, 2}, {1, 3, 2}, {2, 3, 1}}, 4, 6},
      {"path 3 only one", Path(3), true, {{2, 1, 3}}, 1, 1},
      {"path 4", Path(4), false, {{2, 3, 1, 4}, {1, 4, 2, 3}, {4, 1, 3, 2}, {3, 2, 4, 1}}, 4, 24},
      {"star 4", Star(4, 1), false, {{1, 2, 3, 4}, {4, 1, 2, 3}}, 12, 24},
      {"triangle and edge", GraphOf(5, {{1, 2}, {2, 3}, {3, 1}, {4, 5}}), false, {}, 0, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReferenceRun run = ReferenceWalk(c.graph, c.onlyOne);
    const std::vector<Labels> found = ReferenceLabels(run, c.graph.VertexCount);
    ASSERT_EQ(static_cast<int>(found.size()), c.count);
    EXPECT_EQ(std::vector<Labels>(found.begin(), found.begin() + c.found.size()), c.found);
    EXPECT_EQ(run.pumpCalls, c.pumpCalls);
  }
}

TEST(LabelingOrder, PositionAndLabelingDetermineEachOther) {
  // Up to 16 labels and above are decoded in words of two widths.
  for (int n : {1 + 1, 5, 9, 16, 17, 20}) {
    const std::uint64_t count = LabelingCount(n);
    for (std::uint64_t position = 0; position < count; position += 1 + count / 500) {
      EXPECT_EQ(OrderPosition(LabelingAt(position, n), n), position);
    }
  }
  // The first and last labelings of the order.
  EXPECT_EQ(LabelsOf(LabelingAt(0, 4), 4), (Labels{1, 2, 3, 4}));
  EXPECT_EQ(LabelsOf(LabelingAt(23, 4), 4), (Labels{4, 3, 2, 1}));
  // Try 4 of the n = 3 order: Digits 1, 2, 1.
  EXPECT_EQ(LabelsOf(LabelingAt(3, 3), 3), (Labels{1, 3, 2}));
}

// One decoder keeps the slow digits from one position to the next: over
// increasing positions, runs that share them (neighbours, repeats) and jumps
// that change them, each labeling must still be the one at its position;
// with the bit deposit where the processor has it, and without.
TEST(LabelingOrder, OneDecoderFollowsIncreasingPositions) {
  std::mt19937_64 random(23);
  for (const bool portable : {false, true}) {
    for (int n : {2, 9, 12, 13, 16, 17, 20}) {
      const std::uint64_t count = LabelingCount(n);
      std::vector<std::uint64_t> positions{0, 0, count - 1};
      for (int run = 0; run < 40; ++run) {
        const std::uint64_t start = random() % count;
        for (std::uint64_t step : {0, 1, 2, 7, 1000, 100'000, 1'000'000'000}) {
          if (start + step < count) positions.push_back(start + step);
        }
      }
      std::sort(positions.begin(), positions.end());
      OrderDecoder decoder(n, portable);
      for (const std::uint64_t position : positions) {
        EXPECT_EQ(OrderPosition(decoder.At(position), n), position)
            << "n " << n << (portable ? " portable" : "");
      }
    }
  }
}

// The radix sort against a comparison sort: below and above the size where
// it takes over, with ties, the extremes of 64 bits, keys that differ only
// in one byte (the passes it skips) and keys already in order or reversed;
// the largest buffer is past 2 MB, in pages mapped for it.
TEST(PositionSort, SortsLikeAComparisonSort) {
  std::mt19937_64 random(17);
  const std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
  for (std::size_t size : {0, 1, 255, 256, 5000, 300'000}) {
    std::vector<std::vector<std::uint64_t>> tables(5);
    for (std::size_t i = 0; i < size; ++i) {
      tables[0].push_back(random());
      tables[1].push_back(random() % 7 == 0 ? top : random() % 3 == 0 ? 0 : random() % 50);
      tables[2].push_back((random() % 256) << 40 | 0x1234);
      tables[3].push_back(LabelingCount(20) - 1 - i);
      tables[4].push_back(i * 1'000'003);
    }
    for (const std::vector<std::uint64_t>& table : tables) {
      std::vector<std::uint64_t> expected = table;
      std::sort(expected.begin(), expected.end());
      PositionBuffer positions(table.begin(), table.end());
      SortPositions(positions);
      EXPECT_EQ(std::vector<std::uint64_t>(positions.begin(), positions.end()), expected)
          << "size " << size;
    }
  }
}

TEST(Engines, MatchTheReferenceOnFamilies) {
  for (const NamedGraph& family : Families(9)) {
    CrossCheck(family.name, family.graph, false);
    CrossCheck(family.name, family.graph, true);
  }
}

// Paths and trees like them leave the least slack in the sum of the
// differences, so the solver's bound on that sum cuts most there: it must
// not cut a labeling.
TEST(Engines, MatchTheReferenceOnPathLikeTreesOfTen) {
  const NamedGraph trees[] = {
      {"path 10", Path(10)}, {"spider 3x3", Spider(3, 3)}, {"caterpillar 5x1", Caterpillar(5, 1)}};
  for (const NamedGraph& tree : trees) {
    CrossCheck(tree.name, tree.graph, false);
    CrossCheck(tree.name, tree.graph, true);
  }
}

TEST(Engines, MatchTheReferenceOnRandomTreesInAllMode) {
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    const int n = 2 + static_cast<int>(seed % 8);  // 2..9
    CrossCheck("random tree " + std::to_string(n) + " seed " + std::to_string(seed),
               RandomTree(n, seed), false);
  }
  CrossCheck("random tree 10", RandomTree(10, 1001), false);
}

TEST(Engines, MatchTheReferenceOnRandomTreesInOnlyOneMode) {
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    const int n = 2 + static_cast<int>(seed % 10);  // 2..11
    CrossCheck("random tree " + std::to_string(n) + " seed " + std::to_string(seed),
               RandomTree(n, 5000 + seed), true);
  }
}

// Numbered depth first, long runs of consecutive vertices lie along the
// branches, where the solver's second way of branching takes over.
TEST(Engines, MatchTheReferenceOnTreesNumberedDepthFirst) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    const int n = 6 + static_cast<int>(seed % 5);  // 6..10
    const TGraphDef tree = NumberedDepthFirst(RandomTree(n, 7000 + seed));
    const std::string name = "tree " + std::to_string(n) + " seed " + std::to_string(seed);
    CrossCheck(name, tree, true);
    if (seed % 4 == 0) CrossCheck(name, tree, false);
  }
}

// Disjoint cycles beside paths, numbered across the components: the solver
// breaks the rotations, reflections and swaps of the cycles, and the
// reversals and swaps of the paths, when it asks
// whether any labeling exists, which must not lose the labelings there are
// (some of these graphs have labelings, some have none).
TEST(Engines, MatchTheReferenceOnGraphsOfCycles) {
  struct Case {
    const char* name;
    std::vector<int> cycles;  // lengths
    int path;                 // vertices of the path beside them
  };
  const std::vector<Case> cases = {
      {"triangle and path 4", {3}, 4},
      {"two triangles and edge", {3, 3}, 2},
      {"pentagon and path 4", {5}, 4},
      {"two triangles and path 3", {3, 3}, 3},
      {"hexagon and path 3", {6}, 3},
      {"triangle, square and edge", {3, 4}, 2},
      {"heptagon and edge", {7}, 2},
      {"triangle, pentagon and edge", {3, 5}, 2},
      {"two triangles and path 4", {3, 3}, 4},
      {"triangle and path 5", {3}, 5},
      {"pentagon and path 5", {5}, 5},
      // A lone vertex is a path without ends (the reader refuses it, the engines must not).
      {"two triangles and a lone vertex", {3, 3}, 1},
      {"triangle, square and a lone vertex", {3, 4}, 1},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<int, int>> edges;
    int next = 1;
    for (int length : c.cycles) {
      for (int k = 0; k < length; ++k) edges.emplace_back(next + k, next + (k + 1) % length);
      next += length;
    }
    for (int k = 0; k + 1 < c.path; ++k) edges.emplace_back(next + k, next + k + 1);
    const int n = next + c.path - 1;
    // Vertex v becomes 1 + (kv mod n), k prime to n: no component keeps
    // consecutive numbers.
    const int k = n % 3 == 0 ? 2 : 3;
    for (auto& [a, b] : edges) {
      a = 1 + (k * a) % n;
      b = 1 + (k * b) % n;
    }
    CrossCheck(c.name, GraphOf(n, edges), false);
    CrossCheck(c.name, GraphOf(n, edges), true);
  }
  // Two path components, which may trade places, beside a diamond; and
  // trees beside a triangle, whose vertex that no symmetry moves keeps to
  // the lower half of the labels (the middle of an odd path above too).
  const NamedGraph others[] = {
      {"diamond and two edges",
       GraphOf(8, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}, {5, 6}, {7, 8}})},
      {"diamond, edge and path 4",
       GraphOf(10, {{7, 2}, {2, 10}, {10, 4}, {4, 7}, {7, 10}, {5, 1}, {3, 8}, {8, 6}, {6, 9}})},
      {"triangle and star 5", GraphOf(8, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {4, 6}, {4, 7}, {4, 8}})},
      {"triangle and a tree with two pendant paths",
       GraphOf(9, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 7}, {5, 8}, {8, 9}})},
  };
  for (const NamedGraph& g : others) {
    CrossCheck(g.name, g.graph, false);
    CrossCheck(g.name, g.graph, true);
  }
}

// The symmetry breaking of the solver must fit every shape of graph that
// the reader accepts, not only those it was written for.
TEST(Engines, MatchTheReferenceOnRandomGraphs) {
  for (std::uint32_t seed = 1; seed <= 120; ++seed) {
    const int n = 4 + static_cast<int>(seed % 6);  // 4..9
    const std::string name = "graph " + std::to_string(n) + " seed " + std::to_string(seed);
    CrossCheck(name, RandomGraph(n, 9000 + seed), seed % 2 == 0);
  }
}

// Above the walk's range the automatic choice walks a short prefix of the
// order and then asks the solver; the answer is still the walk's first.
TEST(Engines, OnlyOneModeAboveTheWalkRangeGivesTheWalksFirst) {
  const std::vector<NamedGraph> graphs = {
      {"star 13, first labeling at the start", Star(13, 1)},
      {"random tree 13 seed 5", RandomTree(13, 5)},  // the first beyond 2,000,000 tries
      {"random tree 13 seed 11", RandomTree(13, 11)},
      {"random tree 13 seed 17", RandomTree(13, 17)},
  };
  for (const NamedGraph& g : graphs) {
    SCOPED_TRACE(g.name);
    const EngineRun walk = RunEngine(g.graph, true, GracefulEngine::LiteralWalk);
    const EngineRun automatic = RunEngine(g.graph, true, GracefulEngine::Automatic);
    ASSERT_EQ(walk.found.size(), 1u);
    EXPECT_EQ(automatic.found, walk.found);
    EXPECT_EQ(automatic.numbers, std::vector<int>{1});
    EXPECT_TRUE(automatic.result.endedAtFirst);
  }
}

TEST(AllLabelings, GivesUpPastItsLimitWithoutReporting) {
  StepPump pump;
  int reports = 0;
  const AllLabelingsResult result = AllLabelings(
      Star(6, 1), false, [&](std::int32_t, const TLabeling&) { ++reports; }, pump, 100);
  EXPECT_TRUE(result.gaveUp);  // 240 labelings
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(result.search.count, 0);
}

EngineRun RunAllLabelings(const TGraphDef& graph, bool onlyOne, std::uint64_t runSize) {
  EngineRun run;
  StepPump pump;
  run.result = AllLabelings(graph, onlyOne, Recording(run, graph.VertexCount), pump,
                            std::numeric_limits<std::uint64_t>::max(), runSize)
                   .search;
  return run;
}

// Positions past the run size go to a temporary file in sorted runs and are
// merged back: the report is the one kept in memory would give, from runs
// of one position each to runs longer than the block read back at a time.
TEST(AllLabelings, ReportsTheSameWhenItsPositionsGoToDisk) {
  struct Case {
    NamedGraph graph;
    std::vector<std::uint64_t> runSizes;
  };
  const std::vector<Case> cases = {
      {{"random tree 10 seed 3", RandomTree(10, 3)}, {1, 7, 100}},
      {{"star 7, twin leaves and complements", Star(7, 1)}, {1, 7, 100}},
      {{"double star 3 + 3", DoubleStar(3, 3)}, {1, 7, 100}},
      {{"star 9, 80,640 labelings", Star(9, 1)}, {40'000}},
  };
  for (const Case& c : cases) {
    const EngineRun inMemory = RunAllLabelings(c.graph.graph, false, kPositionRun);
    ASSERT_GT(inMemory.found.size(), 100u) << c.graph.name;
    for (const std::uint64_t runSize : c.runSizes) {
      SCOPED_TRACE(c.graph.name + ", runs of " + std::to_string(runSize));
      const EngineRun spilled = RunAllLabelings(c.graph.graph, false, runSize);
      EXPECT_EQ(spilled.found, inMemory.found);
      EXPECT_EQ(spilled.numbers, inMemory.numbers);
      EXPECT_EQ(spilled.result.count, inMemory.result.count);
      const EngineRun first = RunAllLabelings(c.graph.graph, true, runSize);
      ASSERT_EQ(first.found.size(), 1u);
      EXPECT_EQ(first.found[0], inMemory.found[0]);
      EXPECT_TRUE(first.result.endedAtFirst);
    }
  }
}

TEST(AllLabelings, ThrowsAFileErrorWhenItsRunsHaveNoFolder) {
  const char* before = std::getenv("TMPDIR");
  const std::string saved = before != nullptr ? before : "";
  ::setenv("TMPDIR", "/nonexistent/graceful-test", 1);
  EXPECT_THROW(RunAllLabelings(Star(7, 1), false, 10), FileError);
  if (before != nullptr) {
    ::setenv("TMPDIR", saved.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
}

// A pump that asks to stop the first time it processes events.
class StoppingPump : public StepPump {
 public:
  StoppingPump() : StepPump(std::chrono::milliseconds(1)) {}

 protected:
  void ProcessEvents() override { RequestStop(); }
};

TEST(Engines, StopPromptlyWhenThePumpSaysSo) {
  // Searches that would run for minutes or longer.
  struct Case {
    const char* name;
    TGraphDef graph;
    bool onlyOne;
    GracefulEngine engine;
  };
  const std::vector<Case> cases = {
      {"walk, star 14", Star(14, 1), false, GracefulEngine::LiteralWalk},
      {"solver, star 14", Star(14, 1), false, GracefulEngine::AllLabelings},
      {"automatic, star 15", Star(15, 1), false, GracefulEngine::Automatic},
      {"automatic, path 16", Path(16), false, GracefulEngine::Automatic},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoppingPump pump;
    int reports = 0;
    const SearchResult result = SearchWithEngines(
        c.graph, c.onlyOne, [&](std::int32_t, const TLabeling&) { ++reports; }, pump, c.engine);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.count, reports);
    EXPECT_FALSE(result.endedAtFirst);
  }
  // A stop asked for before the first labeling is found reports nothing.
  StepPump pump;
  pump.RequestStop();
  int reports = 0;
  const SearchResult result = SearchWithEngines(
      Path(20), true, [&](std::int32_t, const TLabeling&) { ++reports; }, pump,
      GracefulEngine::FirstLabeling);
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(reports, 0);
}

// Dense parts beside forests, numbered along their parts and scrambled:
// the automorphisms of the dense part and of the forest are broken when
// the engines look for a witness and when they ask for smaller digits,
// which must not lose the first labeling nor any other. The sizes are the
// smallest that fit each part and a few above; some of these graphs have
// labelings, some have none.
TEST(Engines, MatchTheReferenceOnDensePartsBesideForests) {
  struct Case {
    DensePart part;
    ForestKind forest;
    int n;
  };
  const std::vector<Case> cases = {
      {DensePart::Complete4, ForestKind::Paths, 10},  // no labeling
      {DensePart::Complete4, ForestKind::Trees, 11},
      {DensePart::Theta, ForestKind::Paths, 8},
      {DensePart::Theta, ForestKind::Stars, 9},
      {DensePart::Theta, ForestKind::Trees, 10},
      {DensePart::TwoCycles, ForestKind::Paths, 9},
      {DensePart::TwoCycles, ForestKind::Stars, 10},
      {DensePart::TwoCycles, ForestKind::Trees, 10},
      {DensePart::ThreeCycles, ForestKind::Paths, 11},
  };
  for (const Case& c : cases) {
    const std::uint32_t seed = 100 * static_cast<std::uint32_t>(c.n) +
                               10 * static_cast<std::uint32_t>(c.forest) +
                               static_cast<std::uint32_t>(c.part);
    const TGraphDef along = DenseWithForest(c.part, c.forest, c.n, seed);
    const TGraphDef scrambled = Scrambled(along, seed);
    const std::string name = std::string(DensePartName(c.part)) + " and " +
                             ForestKindName(c.forest) + ", n=" + std::to_string(c.n);
    // All mode at 11 walks 11! labelings twice per graph: only one there.
    for (bool onlyOne : {true, false}) {
      if (c.n == 11 && !onlyOne) continue;
      CrossCheck(name + " along its parts", along, onlyOne);
      CrossCheck(name + " scrambled", scrambled, onlyOne);
    }
  }
}

}  // namespace

// Seeded dense parts of every kind that fits 11 vertices (K5 and the wheels
// need 13 or more: n - 1 edges leave a tree for each edge beyond a tree's),
// beside paths, stars and trees, numbered along their parts and scrambled.
// Where order constraints settle which end of an edge is larger, the solver
// bounds the sum of the differences on those edges, and which of its
// searches gets the larger share depends on the questions before: neither
// may lose the first labeling nor any other. Both answers, some labeling
// and none, must occur among the graphs.
TEST(Engines, MatchTheReferenceOnSeededDenseGraphs) {
  struct Kind {
    DensePart part;
    int smallest;  // vertices of the smallest graph of the kind
  };
  const Kind kinds[] = {{DensePart::Complete4, 10},
                        {DensePart::Theta, 8},
                        {DensePart::TwoCycles, 9},
                        {DensePart::ThreeCycles, 11}};
  int withLabelings = 0;
  int without = 0;
  for (const Kind& kind : kinds) {
    for (ForestKind forest : {ForestKind::Paths, ForestKind::Stars, ForestKind::Trees}) {
      for (std::uint32_t seed = 1; seed <= 2; ++seed) {
        const std::uint32_t mix = 1000 * static_cast<std::uint32_t>(kind.part) +
                                  100 * static_cast<std::uint32_t>(forest) + seed;
        // Up to 10 vertices, where the walk in all mode is quick; 11 for the three cycles.
        const int n = kind.smallest + static_cast<int>(mix % std::max(1, 11 - kind.smallest));
        const TGraphDef along = DenseWithForest(kind.part, forest, n, 70000 + mix);
        const std::string name = std::string(DensePartName(kind.part)) + " and " +
                                 ForestKindName(forest) + ", n=" + std::to_string(n) + " seed " +
                                 std::to_string(seed);
        const TGraphDef graph = seed % 2 == 0 ? Scrambled(along, mix) : along;
        // All mode at 11 walks 11! labelings twice per graph: only one there.
        if (n < 11) CrossCheck(name, graph, false);
        (CrossCheck(name, graph, true) == 0 ? without : withLabelings) += 1;
      }
    }
  }
  EXPECT_GT(withLabelings, 0);
  EXPECT_GT(without, 0);
}
