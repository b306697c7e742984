#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "find/engines/labeling_order.h"
#include "find/engines/solver.h"
#include "tests/find_engines/reference_walk.h"
#include "tests/find_engines/test_graphs.h"
#include "tests/support/labelings.h"

namespace {

using Less = std::vector<std::pair<int, int>>;

void SetLess(GracefulSolver& solver, const Less& less) {
  solver.ClearLess();
  for (const auto& [a, b] : less) solver.AddLess(a, b);
}

// Per vertex, the labels it may take (bit l for label l).
using Allowed = std::vector<std::pair<int, std::uint32_t>>;

// Every graceful labeling of each graph, by the literal walk.
std::vector<std::vector<Labels>> GracefulLabelings(const std::vector<TGraphDef>& graphs) {
  std::vector<std::vector<Labels>> graceful;
  for (const TGraphDef& graph : graphs) {
    graceful.emplace_back();
    for (const TLabeling& labeling : ReferenceWalk(graph, false).found)
      graceful.back().push_back(LabelsOf(labeling, graph.VertexCount));
  }
  return graceful;
}

// Those of `graceful` that keep the order constraints and the labels allowed, sorted.
std::vector<Labels> Keeping(const std::vector<Labels>& graceful, const Less& less,
                            const Allowed& allowed) {
  std::vector<Labels> kept;
  for (const Labels& labels : graceful) {
    const bool ordered = std::all_of(less.begin(), less.end(), [&](const auto& pair) {
      return labels[pair.first - 1] < labels[pair.second - 1];
    });
    const bool inside = std::all_of(allowed.begin(), allowed.end(), [&](const auto& pair) {
      return ((pair.second >> labels[pair.first - 1]) & 1) != 0;
    });
    if (ordered && inside) kept.push_back(labels);
  }
  std::sort(kept.begin(), kept.end());
  return kept;
}

// Under the constraints the solver enumerates exactly `expected`, and
// finds one of them, or none when it is empty.
void ExpectTheSolverGives(const TGraphDef& graph, const Less& less, const Allowed& allowed,
                          const std::vector<Labels>& expected) {
  const int n = graph.VertexCount;
  StepPump pump;
  GracefulSolver solver(graph, pump);
  GracefulSolver finder(graph, pump);
  for (GracefulSolver* s : {&solver, &finder}) {
    SetLess(*s, less);
    for (const auto& [v, labels] : allowed) s->RestrictLabels(v, labels);
  }
  std::vector<Labels> enumerated;
  EXPECT_EQ(solver.Enumerate([&](const TLabeling& labeling) {
    enumerated.push_back(LabelsOf(labeling, n));
    return true;
  }),
            GracefulSolver::Outcome::Complete);
  std::sort(enumerated.begin(), enumerated.end());
  EXPECT_EQ(enumerated, expected);

  TLabeling found;
  const auto outcome = finder.FindOne(found);
  ASSERT_EQ(outcome == GracefulSolver::Outcome::Found, !expected.empty());
  if (outcome == GracefulSolver::Outcome::Found) {
    EXPECT_TRUE(std::binary_search(expected.begin(), expected.end(), LabelsOf(found, n)));
  }
}

// How the questions for one digit go: down from the witness's digit, each
// asking for a smaller one; or first for digit 1, and once that is refuted,
// down from the witness's digit above the digits refuted; or, as the first
// labeling asks them, digit 1 first only where the vertex before got it.
enum class Questions { Downwards, DigitOneFirst, DigitOneAfterOne };
constexpr Questions kEveryWay[] = {Questions::Downwards, Questions::DigitOneFirst,
                                   Questions::DigitOneAfterOne};

// The questions by which the first labeling is refined digit by digit, each
// asked of one solver that resumes its searches and of a fresh solver: both
// must answer alike, and every labeling found must be graceful and keep the
// order asked for. Returns how many questions were asked above a refuted
// digit, so that the cases can show they reach them.
int RefineAsTheFirstLabelingDoes(const TGraphDef& graph, Questions questions) {
  const int n = graph.VertexCount;
  StepPump pump;
  GracefulSolver resumed(graph, pump);
  TLabeling witness;
  if (resumed.FindOne(witness) != GracefulSolver::Outcome::Found) {
    ADD_FAILURE() << "no labeling";
    return 0;
  }
  int aboveRefuted = 0;
  std::vector<int> chain{n};  // vertices j+1..n by increasing label
  int asked = 0;
  bool lastGotOne = true;  // the vertex before got digit 1
  for (int j = n - 1; j >= 1; --j) {
    int least = 1;  // the digits below it are refuted
    const bool oneFirst = questions == Questions::DigitOneFirst ||
                          (questions == Questions::DigitOneAfterOne && lastGotOne);
    while (DigitOf(witness, n, j) > least) {
      // A digit below `bound` is asked for.
      const int bound = oneFirst && least == 1 ? 2 : DigitOf(witness, n, j);
      Less less;
      for (size_t i = 0; i + 1 < chain.size(); ++i) less.emplace_back(chain[i], chain[i + 1]);
      less.emplace_back(j, chain[static_cast<size_t>(bound - 2)]);
      if (least >= 2) less.emplace_back(chain[static_cast<size_t>(least - 2)], j);
      SetLess(resumed, less);
      TLabeling better;
      const auto outcome = resumed.FindAnother(better);
      GracefulSolver fresh(graph, pump);
      SetLess(fresh, less);
      TLabeling other;
      EXPECT_EQ(outcome, fresh.FindOne(other)) << "question " << asked;
      ++asked;
      aboveRefuted += least >= 2;
      if (outcome != GracefulSolver::Outcome::Found) {
        least = bound;
        continue;
      }
      const Labels labels = LabelsOf(better, n);
      EXPECT_TRUE(LiterallyGraceful(graph, labels));
      for (const auto& [a, b] : less) EXPECT_LT(labels[a - 1], labels[b - 1]);
      witness = better;
    }
    const int rank = DigitOf(witness, n, j) - 1;
    lastGotOne = rank == 0;
    chain.insert(chain.begin() + rank, j);
  }
  return aboveRefuted;
}

// Trees numbered either way, so that the resumed searches are taken up both
// where they stopped and where they last found one.
TEST(Solver, FindAnotherAnswersAsAFreshSolverDoes) {
  int aboveRefuted = 0;
  for (std::uint32_t seed = 1; seed <= 16; ++seed) {
    const int n = 15 + static_cast<int>(seed % 4);  // 15..18
    const TGraphDef random = RandomTree(n, 9000 + seed);
    SCOPED_TRACE("tree " + std::to_string(n) + " seed " + std::to_string(seed));
    for (Questions questions : kEveryWay) {
      aboveRefuted += RefineAsTheFirstLabelingDoes(
          seed % 2 == 0 ? NumberedDepthFirst(random) : random, questions);
    }
  }
  EXPECT_GT(aboveRefuted, 0);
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
  int aboveRefuted = 0;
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
    for (Questions questions : kEveryWay) {
      aboveRefuted +=
          RefineAsTheFirstLabelingDoes(c.scrambled ? Scrambled(along, seed) : along, questions);
    }
  }
  EXPECT_GT(aboveRefuted, 0);
}

// Order constraints that lay rising paths along edges, whose spans and
// differences the solver bounds: the labelings it enumerates under them,
// and the one it finds, must be those of the literal walk that keep the
// order. Paths of two to four edges, on a cycle, over a chord and beside
// them, alone and meeting; a path of k edges spans at least 1 + ... + k,
// so some of the constraints leave no labeling.
TEST(Solver, KeepsEveryLabelingAlongRisingPaths) {
  // A square 1-2-3-4 beside the path 5-...-9; a triangle 1-2-3 beside the
  // path 4-...-9; a diamond 1-2-3-4 with the chord 1-3 beside the path 5-...-10.
  const std::vector<TGraphDef> graphs = {
      GraphOf(9, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7}, {7, 8}, {8, 9}}),
      GraphOf(9, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}}),
      GraphOf(10,
              {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}})};
  const std::vector<std::vector<Labels>> graceful = GracefulLabelings(graphs);
  struct Case {
    const char* name;
    int graph;
    Less less;
  };
  const Case cases[] = {
      {"square, path rising 5 to 7", 0, {{5, 6}, {6, 7}}},
      {"square, path rising 6 to 9", 0, {{6, 7}, {7, 8}, {8, 9}}},
      {"square, paths rising to 7 from both ends", 0, {{5, 6}, {6, 7}, {9, 8}, {8, 7}}},
      {"square, rising around the cycle", 0, {{1, 2}, {2, 3}, {3, 4}}},
      {"triangle, around the cycle", 1, {{1, 2}, {2, 3}}},
      {"triangle, path rising 9 to 7", 1, {{9, 8}, {8, 7}}},
      {"triangle, path rising 4 to 7", 1, {{4, 5}, {5, 6}, {6, 7}}},
      {"diamond, over the chord", 2, {{4, 1}, {1, 3}}},
      {"diamond, around the cycle", 2, {{1, 2}, {2, 3}}},
      {"diamond, around the cycle and on", 2, {{1, 2}, {2, 3}, {3, 4}}},
      {"diamond, path rising 6 to 8", 2, {{6, 7}, {7, 8}}},
      {"diamond, path rising 5 to 9", 2, {{5, 6}, {6, 7}, {7, 8}, {8, 9}}},
      {"diamond, over the chord and beside it", 2, {{2, 1}, {1, 3}, {8, 7}, {7, 6}}},
  };
  int none = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Labels> expected = Keeping(graceful[c.graph], c.less, {});
    none += expected.empty();
    ExpectTheSolverGives(graphs[c.graph], c.less, {}, expected);
  }
  // Both answers are asked for: some of the constraints leave labelings, some none.
  EXPECT_GT(none, 0);
  EXPECT_LT(none, static_cast<int>(std::size(cases)));
}

// Labels near the middle for the vertices of highest degree, where they
// weigh least in the sum of the differences, which then falls short of
// 1 + ... + m for many of the labels left to the others: the solver drops
// those labels before it branches. What it enumerates must still be every
// labeling of the literal walk that keeps the constraints, and the one it
// finds one of them; some of the cases leave none.
TEST(Solver, KeepsEveryLabelingWhereTheSumOfDifferencesIsTight) {
  // Two triangles at vertex 1 beside the paths 6-7-8 and 9-10; a diamond
  // 1-2-3-4 with the chord 1-3 beside the path 5-...-10; a triangle beside
  // the path 4-...-9, whose odd n puts label 5 in the middle, where a vertex
  // weighs nothing.
  const std::vector<TGraphDef> graphs = {
      GraphOf(10, {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 1}, {6, 7}, {7, 8}, {9, 10}}),
      GraphOf(10,
              {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}}),
      GraphOf(9, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}})};
  const std::vector<std::vector<Labels>> graceful = GracefulLabelings(graphs);
  struct Case {
    const char* name;
    int graph;
    Allowed labels;
    Less less;
  };
  auto range = [](int from, int to) { return ((2u << to) - 1) & ~((1u << from) - 1); };
  const Case cases[] = {
      {"bowtie, centre in the middle", 0, {{1, range(4, 7)}}, {}},
      {"bowtie, centre next to the middle", 0, {{1, range(3, 4)}}, {}},
      {"bowtie, centre in the middle, a triangle rising", 0, {{1, range(4, 7)}}, {{2, 3}}},
      {"bowtie, centre and a path in the middle",
       0,
       {{1, range(3, 8)}, {7, range(4, 7)}},
       {{6, 8}}},
      {"bowtie, centre low, path ends high", 0, {{1, range(2, 3)}, {6, range(8, 10)}}, {{8, 6}}},
      {"diamond, chord ends in the middle", 1, {{1, range(4, 7)}, {3, range(3, 8)}}, {}},
      {"diamond, chord ends apart, path rising",
       1,
       {{1, range(2, 5)}, {3, range(6, 9)}},
       {{5, 6}, {6, 7}}},
      {"diamond, path in the middle", 1, {{6, range(4, 6)}, {7, range(5, 7)}}, {{4, 2}}},
      {"triangle, a corner in the middle", 2, {{1, range(4, 6)}}, {}},
      {"triangle, a corner and a path end in the middle",
       2,
       {{1, range(5, 5)}, {9, range(4, 6)}},
       {}},
      {"triangle in the middle, path rising",
       2,
       {{1, range(3, 7)}, {2, range(4, 6)}},
       {{4, 5}, {5, 6}}},
  };
  int none = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Labels> expected = Keeping(graceful[c.graph], c.less, c.labels);
    none += expected.empty();
    ExpectTheSolverGives(graphs[c.graph], c.less, c.labels, expected);
  }
  EXPECT_GT(none, 0);
  EXPECT_LT(none, static_cast<int>(std::size(cases)));
}

// One solver asked in turn for a labeling with each vertex fixed to each
// label, on graphs with cycles, as the first labeling asks one solver many
// questions: each answer must be the literal walk's (one exists or none),
// and a labeling found must keep the label asked for, whatever the
// questions before it asked.
TEST(Solver, AnswersEachQuestionOfASequenceAsTheLiteralWalk) {
  // A diamond 1-2-3-4 with the chord 1-3 beside the path 5-...-10; two
  // triangles at vertex 1 beside the paths 6-7-8 and 9-10; a triangle beside
  // the star 4 with leaves 5-9.
  const std::vector<TGraphDef> graphs = {
      GraphOf(10,
              {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {1, 3}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}}),
      GraphOf(10, {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 1}, {6, 7}, {7, 8}, {9, 10}}),
      GraphOf(9, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {4, 6}, {4, 7}, {4, 8}, {4, 9}})};
  const std::vector<std::vector<Labels>> graceful = GracefulLabelings(graphs);
  int without = 0;
  for (size_t g = 0; g < graphs.size(); ++g) {
    const int n = graphs[g].VertexCount;
    StepPump pump;
    GracefulSolver solver(graphs[g], pump);
    for (int v = 1; v <= n; ++v) {
      for (int label = 1; label <= n; ++label) {
        SCOPED_TRACE("graph " + std::to_string(g) + ", vertex " + std::to_string(v) + " label " +
                     std::to_string(label));
        const bool exists = !Keeping(graceful[g], {}, {{v, 1u << label}}).empty();
        without += !exists;
        solver.RestrictLabels(v, 1u << label);
        TLabeling found;
        const auto outcome = solver.FindOne(found);
        solver.RestrictLabels(v, 0);
        ASSERT_EQ(outcome == GracefulSolver::Outcome::Found, exists);
        if (!exists) continue;
        const Labels labels = LabelsOf(found, n);
        EXPECT_TRUE(LiterallyGraceful(graphs[g], labels));
        EXPECT_EQ(labels[v - 1], label);
      }
    }
  }
  // Both answers are asked for.
  EXPECT_GT(without, 0);
}

}  // namespace
