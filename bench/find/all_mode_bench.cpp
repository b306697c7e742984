// All mode on seeded random trees of 16 vertices: the whole search with its
// report (tables.txt, through the same writer as the window and the command
// line, into a temporary file) against formatting and writing the same
// report alone, from the labelings collected beforehand. The timed part is
// the search with its report; each repetition also times the report alone
// (format_write_ms) and gives their ratio. Processor time of the process.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "find/engines/graceful_search.h"
#include "find/labeling_format.h"
#include "find/labeling_tables_file.h"
#include "lang/texts.h"
#include "tests/find_engines/test_graphs.h"

namespace {

namespace fs = std::filesystem;

constexpr int kN = 16;
constexpr std::uint32_t kSeedBase = 16000;

std::string ReportPath() {
  return (fs::temp_directory_path() / ("find_all_mode_bench_" + std::to_string(::getpid())))
      .string();
}

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return 1e3 * static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_nsec);
}

// Every labeling of the tree in the search order, found once per tree.
const std::vector<TLabeling>& Labelings(const TGraphDef& tree, std::uint32_t seed) {
  static std::map<std::uint32_t, std::vector<TLabeling>> found;
  auto [it, added] = found.try_emplace(seed);
  if (added) {
    StepPump pump;
    SearchGraceful(
        tree, false,
        [&](std::int32_t, const TLabeling& labeling) { it->second.push_back(labeling); }, pump);
  }
  return it->second;
}

// The report alone: the blocks of the given labelings and the summary.
void FormatAndWrite(const TGraphDef& tree, const std::vector<TLabeling>& labelings,
                    const std::string& path) {
  const FindTexts& texts = EnglishTexts().find;
  LabelingTablesFile report(texts, tree, path);
  std::int32_t k = 0;
  for (const TLabeling& labeling : labelings) report.WriteLabeling(++k, labeling);
  SearchResult result;
  result.count = k;
  report.WriteSummary(SummaryText(result, texts));
  report.Close();
}

// The search with its report, as the command line writes it.
std::int32_t SearchAndReport(const TGraphDef& tree, const std::string& path) {
  const FindTexts& texts = EnglishTexts().find;
  LabelingTablesFile report(texts, tree, path);
  StepPump pump;
  const SearchResult result = SearchGraceful(
      tree, false,
      [&](std::int32_t k, const TLabeling& labeling) { report.WriteLabeling(k, labeling); }, pump);
  report.WriteSummary(SummaryText(result, texts));
  report.Close();
  return result.count;
}

void BM_AllModeTree16(benchmark::State& state) {
  const auto seed = kSeedBase + static_cast<std::uint32_t>(state.range(0));
  const TGraphDef tree = RandomTree(kN, seed);
  const std::vector<TLabeling>& labelings = Labelings(tree, seed);
  const std::string path = ReportPath();
  std::int32_t count = 0;
  double formatWriteMs = 0;
  double searchReportMs = 0;
  for (auto _ : state) {
    const double start = ProcessCpuMs();
    count = SearchAndReport(tree, path);
    searchReportMs = ProcessCpuMs() - start;
    state.PauseTiming();
    fs::remove(path);
    const double formatStart = ProcessCpuMs();
    FormatAndWrite(tree, labelings, path);
    formatWriteMs = ProcessCpuMs() - formatStart;
    state.counters["MB"] = static_cast<double>(fs::file_size(path)) / 1e6;
    fs::remove(path);
    state.ResumeTiming();
  }
  state.counters["labelings"] = count;
  state.counters["format_write_ms"] = formatWriteMs;
  state.counters["ratio"] = searchReportMs / formatWriteMs;
  if (static_cast<std::size_t>(count) != labelings.size()) state.SkipWithError("counts differ");
}

BENCHMARK(BM_AllModeTree16)
    // Seeds whose trees have 0.9 to 2.8 million labelings, files of 0.6 to
    // 1.8 GB; the searches of seeds 4 and 5 alone ran past 5 minutes and 40 s.
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(6)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1)
    ->Repetitions(3);

}  // namespace
