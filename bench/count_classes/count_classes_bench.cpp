// The whole count by the class engine on all cores, with every block written
// to "tables(n).txt" in a scratch directory as the counter window does, and
// the step pump called at every Idle. Reports wall time (median of the
// repetitions), classes, bytes written and the process's peak resident
// memory. The peak is per process: run one n at a time for its own figure,
// e.g. count_classes_bench --benchmark_filter=/18/
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <optional>

#include "count/classes/class_engine.h"
#include "common/step_pump.h"
#include "count/tree_tables_file.h"
#include "lang/texts.h"
#include "tests/support/temp_dir.h"

namespace {

class TFileSink : public TTreeSink {
 public:
  TFileSink(int n, StepPump& pump) : file_(n, EnglishTexts().count), pump_(pump) {}
  void BeginCandidate() override {}
  void NewTree(std::int32_t k, const TAdjTable& table, const TEdgeList& edges) override {
    file_.WriteTree(k, table, edges);
  }
  void ShowProgress(std::int32_t, std::int32_t) override {}
  bool Idle() override { return pump_(); }
  void Finish(std::int32_t count) { file_.Finish(count); }
  const std::string& Name() const { return file_.Name(); }

 private:
  TreeTablesFile file_;
  StepPump& pump_;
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
  for (auto _ : state) {
    StepPump pump;
    TFileSink sink(n, pump);
    classes = EnumerateTreeClasses(n, sink, &pump);
    sink.Finish(classes);
    bytes = std::filesystem::file_size(sink.Name());
  }
  state.counters["classes"] = classes;
  state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["peak_RSS_MB"] = PeakResidentMegabytes();
}

BENCHMARK(BM_CountClasses)
    ->Arg(12)
    ->Arg(16)
    ->Repetitions(5)
    ->ReportAggregatesOnly(false)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountClasses)
    ->Arg(18)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_CountClasses)->Arg(20)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
