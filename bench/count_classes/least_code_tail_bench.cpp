// The least-code search tree by tree, on one thread: processor time per
// tree over every tree of n vertices, and how much of the whole the slowest
// trees take (the search's tail: short bushy trees). Run by hand:
// least_code_tail_bench [n...] (no argument: 16 17 18).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <vector>

#include "count/classes/free_trees.h"
#include "count/classes/least_code.h"

namespace {

double ThreadMicroseconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The share of the total that the slowest `part` of the sorted times take.
double ShareOfSlowest(const std::vector<double>& sorted, double total, double part) {
  const auto count = static_cast<std::size_t>(static_cast<double>(sorted.size()) * part);
  return std::accumulate(sorted.end() - count, sorted.end(), 0.0) / total;
}

void Run(int n) {
  TLeastCodeSolver solver;
  TTreeCode code;
  std::vector<double> times;
  ForEachFreeTree(n, [&](const TLevelSequence& levels) {
    const double start = ThreadMicroseconds();
    solver.SolveLevels(levels, code);
    times.push_back(ThreadMicroseconds() - start);
    return true;
  });
  std::sort(times.begin(), times.end());
  const double total = std::accumulate(times.begin(), times.end(), 0.0);
  std::printf(
      "n = %2d  trees %7zu  search %7.3f s CPU  median %6.1f us  99th percentile %7.1f us  worst "
      "%8.1f us  slowest 1 %% %4.1f %% of the time, slowest 0.1 %% %4.1f %%\n",
      n, times.size(), total / 1e6, times[times.size() / 2], times[times.size() * 99 / 100],
      times.back(), 100 * ShareOfSlowest(times, total, 0.01),
      100 * ShareOfSlowest(times, total, 0.001));
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {16, 17, 18};
  for (int n : sizes) {
    if (n < 2 || n > 20) {
      std::fprintf(stderr, "n must be 2 to 20\n");
      return 2;
    }
    Run(n);
  }
  return 0;
}
