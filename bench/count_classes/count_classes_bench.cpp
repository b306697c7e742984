// The whole count by the class engine on all cores, with every block written
// to "tables(n).txt" in a scratch directory as the counter window does, and
// the step pump called at every Idle. Reports wall time (median of the
// repetitions), classes, bytes written, the time from the last class solved
// to the file closed (the writing the search could not hide), the longest
// wait between two Idle calls (how long a window would not answer) and the
// process's peak resident memory. The peak is per process: run one n at a
// time for its own figure, e.g. count_classes_bench --benchmark_filter=/18/
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <numeric>
#include <optional>

#include "count/classes/class_engine.h"
#include "count/classes/free_trees.h"
#include "count/classes/least_code.h"
#include "common/step_pump.h"
#include "count/tree_tables_file.h"
#include "lang/texts.h"
#include "tests/support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

class TFileSink : public TTreeSink {
 public:
  TFileSink(int n, StepPump& pump) : file_(n, EnglishTexts().count), pump_(pump) {}
  void BeginCandidate() override {}
  void NewTree(std::int32_t k, const TAdjTable&, const TEdgeList& edges) override {
    file_.WriteTree(k, edges);
  }
  TTreeBlocks* Blocks() override { return &file_; }
  void ShowProgress(std::int32_t, std::int32_t percent) override {
    if (percent == 99 && !allSolved_) allSolved_ = Clock::now();
  }
  bool Idle() override {
    const Clock::time_point now = Clock::now();
    if (lastIdle_) longestWait_ = std::max(longestWait_, now - *lastIdle_);
    lastIdle_ = now;
    return pump_();
  }
  void Finish(std::int32_t count) {
    file_.Finish(count);
    afterSolve_ = Clock::now() - allSolved_.value_or(Clock::now());
  }
  const std::string& Name() const { return file_.Name(); }
  double AfterSolveSeconds() const { return Seconds(afterSolve_); }
  double LongestWaitSeconds() const { return Seconds(longestWait_); }

 private:
  TreeTablesFile file_;
  StepPump& pump_;
  std::optional<Clock::time_point> allSolved_;
  std::optional<Clock::time_point> lastIdle_;
  Clock::duration afterSolve_{};
  Clock::duration longestWait_{};
};

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

void BM_CountClasses(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const TempWorkDir scratch("count_classes_bench");
  std::int32_t classes = 0;
  std::uintmax_t bytes = 0;
  double afterSolve = 0;
  double longestWait = 0;
  for (auto _ : state) {
    StepPump pump;
    TFileSink sink(n, pump);
    classes = EnumerateTreeClasses(n, sink, &pump);
    sink.Finish(classes);
    bytes = std::filesystem::file_size(sink.Name());
    afterSolve = sink.AfterSolveSeconds();
    longestWait = sink.LongestWaitSeconds();
  }
  state.counters["classes"] = classes;
  state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["after_solve_ms"] = afterSolve * 1e3;
  state.counters["longest_wait_ms"] = longestWait * 1e3;
  state.counters["peak_RSS_MB"] = PeakResidentMegabytes();
}

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The least codes of all classes on one thread, each class timed alone in
// processor time (other load on the machine does not count): the median and
// 99th percentile per class, the worst, and the share of the whole that the
// slowest 1 % and 0.1 % of the classes take - the search's tail.
void BM_ClassCostTail(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<TLevelSequence> trees;
  ForEachFreeTree(n, [&](const TLevelSequence& levels) {
    trees.push_back(levels);
    return true;
  });
  std::vector<double> cost(trees.size());
  for (auto _ : state) {
    TLeastCodeSolver solver;
    TTreeCode code;
    for (std::size_t i = 0; i < trees.size(); ++i) {
      const double start = ThreadSeconds();
      solver.SolveLevels(trees[i], code);
      cost[i] = ThreadSeconds() - start;
    }
  }
  std::sort(cost.begin(), cost.end());
  const double total = std::accumulate(cost.begin(), cost.end(), 0.0);
  auto slowestShare = [&](double fraction) {
    const auto count = static_cast<std::ptrdiff_t>(static_cast<double>(cost.size()) * fraction);
    return std::accumulate(cost.end() - count, cost.end(), 0.0) / total;
  };
  state.counters["classes"] = static_cast<double>(cost.size());
  state.counters["total_s"] = total;
  state.counters["median_us"] = cost[cost.size() / 2] * 1e6;
  state.counters["p99_us"] = cost[cost.size() * 99 / 100] * 1e6;
  state.counters["worst_ms"] = cost.back() * 1e3;
  state.counters["slowest1pc_share"] = slowestShare(0.01);
  state.counters["slowest01pc_share"] = slowestShare(0.001);
}

BENCHMARK(BM_ClassCostTail)
    ->Arg(16)
    ->Arg(18)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kSecond);

BENCHMARK(BM_CountClasses)
    ->Arg(12)
    ->Arg(16)
    ->Repetitions(5)
    ->ReportAggregatesOnly(false)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountClasses)
    ->Arg(17)
    ->Arg(18)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_CountClasses)
    ->Arg(19)
    ->Arg(20)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
