// All mode on seeded random trees of 16 vertices: the whole search with its
// report (tables.txt, through the same writer as the window and the command
// line, into a temporary file) against formatting and writing the same
// report alone, from the labelings collected beforehand. Processor time of
// the process, in rounds of one of each, alternated: the medians and the
// least of each part and the ratios of those (the row's time is the median
// of the search with its report).
//
// On a virtual machine, memory that the guest freed may have gone back to the
// host, and touching it again costs a fault on the host: writing 1.5 GB with
// dd took 0.25 to 2.0 s of system time in consecutive runs, more than the
// report's own work. So each timed part starts right after a scratch file of
// the report's size is written and removed, and both write into page cache
// the guest holds. Even so, in about one part in four the kernel's copies
// into the page cache take 0.6 to 3 s of system time where the same bytes
// took 0.1 to 0.25 s in the rounds beside it. Such a part says nothing of
// the program and only adds: the least of each part is the steadier figure.
// Such parts come in spells, which even a median of seven rounds meets.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/statistics.h"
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

// Writes and removes a scratch file of `bytes` bytes beside `path`.
void TouchPageCache(const std::string& path, std::uintmax_t bytes) {
  const std::string scratch = path + ".scratch";
  const int fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return;
  const std::vector<char> block(std::size_t{1} << 20, 'x');
  for (std::uintmax_t left = bytes; left > 0;) {
    const std::size_t size = static_cast<std::size_t>(std::min<std::uintmax_t>(left, block.size()));
    if (::write(fd, block.data(), size) != static_cast<ssize_t>(size)) break;
    left -= size;
  }
  ::close(fd);
  fs::remove(scratch);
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

// Arguments: the seed's offset and the number of rounds.
void BM_AllModeTree16(benchmark::State& state) {
  const auto seed = kSeedBase + static_cast<std::uint32_t>(state.range(0));
  const auto rounds = static_cast<int>(state.range(1));
  const TGraphDef tree = RandomTree(kN, seed);
  const std::vector<TLabeling>& labelings = Labelings(tree, seed);
  const std::string path = ReportPath();
  FormatAndWrite(tree, labelings, path);
  const std::uintmax_t bytes = fs::file_size(path);
  fs::remove(path);
  std::int32_t count = 0;
  std::vector<double> searchReportMs;
  std::vector<double> formatWriteMs;
  for (auto _ : state) {
    for (int round = 0; round < rounds; ++round) {
      TouchPageCache(path, bytes);
      const double start = ProcessCpuMs();
      count = SearchAndReport(tree, path);
      searchReportMs.push_back(ProcessCpuMs() - start);
      fs::remove(path);
      TouchPageCache(path, bytes);
      const double formatStart = ProcessCpuMs();
      FormatAndWrite(tree, labelings, path);
      formatWriteMs.push_back(ProcessCpuMs() - formatStart);
      fs::remove(path);
    }
    state.SetIterationTime(Median(searchReportMs) / 1e3);
  }
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["labelings"] = count;
  state.counters["search_report_ms"] = Median(searchReportMs);
  state.counters["format_write_ms"] = Median(formatWriteMs);
  state.counters["ratio"] = Median(searchReportMs) / Median(formatWriteMs);
  state.counters["least_search_report_ms"] = Least(searchReportMs);
  state.counters["least_format_write_ms"] = Least(formatWriteMs);
  state.counters["least_ratio"] = Least(searchReportMs) / Least(formatWriteMs);
  if (static_cast<std::size_t>(count) != labelings.size()) state.SkipWithError("counts differ");
}

BENCHMARK(BM_AllModeTree16)
    // The first six seeds but 4: trees with 0.9 to 2.8 million labelings,
    // files of 0.6 to 1.8 GB; seven rounds each.
    ->Args({1, 7})
    ->Args({2, 7})
    ->Args({3, 7})
    ->Args({5, 7})
    ->Args({6, 7})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// Seed 4: five twin leaves, 38.7 million labelings, more positions than all
// mode keeps in memory, and a report of 25 GB (the folder of TMPDIR needs
// that much room); one round.
BENCHMARK(BM_AllModeTree16)
    ->Name("BM_AllModeTree16Large")
    ->Args({4, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace
