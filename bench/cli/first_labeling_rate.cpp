// The engines alone on a graph6 file: the first labeling of every graph,
// timed per graph in processor time, read exactly as `graceful find
// --graph6 --one` reads it. Prints the median, the 90th percentile, the
// worst and the rate, to set beside the command line's own time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "cli/edition.h"
#include "cli/graph6.h"
#include "cli/graph6_reader.h"
#include "cli/input.h"
#include "common/step_pump.h"
#include "find/engines/graceful_search.h"

namespace {

double ProcessSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: first_labeling_rate FILE.g6\n");
    return 2;
  }
  const Edition edition = EditionNamed(kEnglishEdition);
  InputLines input(argv[1]);
  std::vector<double> times;
  int withoutLabeling = 0;
  const auto wallStart = std::chrono::steady_clock::now();
  while (const auto line = input.Next()) {
    const std::string_view text = WithoutGraph6Header(*line);
    if (text.empty()) continue;
    const EdgeListResult read = ReadGraph6Line(text, edition.texts.find.reader, edition.command);
    if (!read.accepted) {
      std::fprintf(stderr, "line %lld: %s\n", static_cast<long long>(input.LineNumber()),
                   read.message.c_str());
      return 2;
    }
    StepPump pump;
    const double start = ProcessSeconds();
    const SearchResult result = SearchGraceful(
        read.graph, true, [](std::int32_t, const TLabeling&) {}, pump);
    times.push_back(ProcessSeconds() - start);
    withoutLabeling += result.count == 0 ? 1 : 0;
  }
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  if (times.empty()) return 0;
  double total = 0;
  for (double t : times) total += t;
  std::sort(times.begin(), times.end());
  const std::size_t count = times.size();
  std::printf("graphs %zu (without a labeling %d)\n", count, withoutLabeling);
  std::printf("median %.2f ms, 90th percentile %.2f ms, worst %.2f ms\n", times[count / 2] * 1e3,
              times[count * 9 / 10] * 1e3, times.back() * 1e3);
  std::printf("processor time %.2f s, %.1f graphs/s; wall %.2f s\n", total, count / total, wall);
  return 0;
}
