// SearchGraceful in the all mode on n = 10, with the step pump called after
// every labeling as in the window; reported as labelings tried per second.
#include <benchmark/benchmark.h>

#include "find/engines/labeling_order.h"
#include "find/engines/graceful_search.h"
#include "tests/support/graphs.h"

namespace {

constexpr int kN = 10;

void Search(benchmark::State& state, const TGraphDef& graph) {
  std::int64_t found = 0;
  for (auto _ : state) {
    StepPump pump;
    const SearchResult result = SearchGraceful(
        graph, false,
        [&](std::int32_t, const TLabeling& labeling) { benchmark::DoNotOptimize(labeling); }, pump);
    found = result.count;
    benchmark::DoNotOptimize(found);
  }
  state.counters["labelings/s"] = benchmark::Counter(static_cast<double>(LabelingCount(kN)),
                                                     benchmark::Counter::kIsIterationInvariantRate);
  state.counters["graceful"] = static_cast<double>(found);
}

void BM_SearchGraceful_Path10(benchmark::State& state) { Search(state, Path(kN)); }
void BM_SearchGraceful_Star10(benchmark::State& state) { Search(state, Star(kN, 1)); }

BENCHMARK(BM_SearchGraceful_Path10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchGraceful_Star10)->Unit(benchmark::kMillisecond);

}  // namespace
