// How the count's time grows with n and where it goes: the whole count, and
// its stages alone (walking the codes with the tree test; adding the degree
// key and edge list of each tree).
#include <benchmark/benchmark.h>

#include <unordered_set>

#include "count/candidate.h"
#include "count/tree_enumeration.h"

namespace {

struct NullSink : TTreeSink {
  std::int64_t candidates = 0;
  void BeginCandidate() override { ++candidates; }
  void NewTree(std::int32_t, const TAdjTable&, const TEdgeList&) override {}
  void ShowProgress(std::int32_t, std::int32_t) override {}
  bool Idle() override { return true; }
};

void BM_EnumerateTrees(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::int64_t candidates = 0;
  for (auto _ : state) {
    NullSink sink;
    benchmark::DoNotOptimize(EnumerateTrees(n, sink));
    candidates = sink.candidates;
  }
  state.SetItemsProcessed(state.iterations() * candidates);
}

// Advance and tree test only.
void BM_CandidateWalk(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::int64_t trees = 0;
  for (auto _ : state) {
    trees = 0;
    TCandidateWalk walk(n);
    bool last = false;
    while (!last) {
      last = walk.Advance();
      trees += walk.IsTree();
    }
    benchmark::DoNotOptimize(trees);
  }
  state.counters["tree candidates"] = static_cast<double>(trees);
}

// Adds what every tree candidate costs before the isomorphism decision.
void BM_WalkWithKeys(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::int64_t seenKeys = 0;
  for (auto _ : state) {
    std::unordered_set<TDegreeKey> keys;
    seenKeys = 0;
    TCandidateWalk walk(n);
    bool last = false;
    while (!last) {
      last = walk.Advance();
      if (!walk.IsTree()) continue;
      const TEdgeList edges = CandEdges(walk.LowEnd(), n);
      benchmark::DoNotOptimize(edges.data());
      seenKeys += !keys.insert(DegreeKey(walk.LowEnd(), n)).second;
    }
  }
  // Trees whose key was seen before: each needs a canonical form.
  state.counters["canonical forms"] = static_cast<double>(seenKeys);
}

}  // namespace

BENCHMARK(BM_EnumerateTrees)->DenseRange(9, 11)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CandidateWalk)->DenseRange(9, 11)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkWithKeys)->DenseRange(9, 11)->Unit(benchmark::kMillisecond);
