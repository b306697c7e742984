// Times of the graceful search engines on the cases they are built for, in
// processor time of the process (the machine is shared, so wall time says
// little); a search still running after a minute of wall time is stopped.
// Run by hand: find_engines_bench [first|all|star|ratio|none|dense]... (no argument: all).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "bench/statistics.h"
#include "find/engines/dispatch.h"
#include "tests/find_engines/test_graphs.h"

namespace {

// Runs the graceful search engines on generated graphs and prints one line per graph or a summary
// per family. Each timing goes through TimeSearch, which builds a fresh CappedPump, runs one
// search and returns a Timed. The groups collect the milliseconds in vectors that Summary, or
// Median and Least, turn into figures. Seeds are fixed per group, so separate runs ask for the
// same graphs. The groups share no state, and main runs those named on the command line.
struct Timed {
  double ms = 0;
  int count = 0;
  bool capped = false;  // stopped at the time cap
};

// Stops a search that runs past the cap, as closing the window would.
class CappedPump : public StepPump {
 public:
  // The clock starts at construction, so a pump must be built right before its search and not
  // reused: a second search would inherit the time already spent.
  explicit CappedPump(double capMs) : cap_(capMs), start_(Clock::now()) {}

 protected:
  // The cap takes effect only when the search calls its pump, so a search can overrun it by the
  // time between two calls.
  void ProcessEvents() override {
    if (std::chrono::duration<double, std::milli>(Clock::now() - start_).count() > cap_)
      RequestStop();
  }

 private:
  double cap_;
  Clock::time_point start_;
};

constexpr double kCapMs = 60000;

// Two clocks are at work: the cap counts wall time, while ms counts processor time of the whole
// process. A capped search can therefore show an ms well away from 60000. Its time is returned
// like any other, so callers that care must look at capped.
Timed TimeSearch(const TGraphDef& graph, bool onlyOne, GracefulEngine engine) {
  CappedPump pump(kCapMs);
  Timed timed;
  const std::clock_t start = std::clock();
  const SearchResult result = SearchWithEngines(
      graph, onlyOne, [](std::int32_t, const TLabeling&) {}, pump, engine);
  // std::clock counts ticks, CLOCKS_PER_SEC to the second: at 1,000,000 per second, 2500 ticks
  // give 2.5 ms.
  timed.ms = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  timed.count = result.count;
  timed.capped = result.stopped;
  return timed;
}

// Needs at least one time, since it reads the last element of the sorted copy. The 90% figure is
// the element at index size * 9 / 10: index 180 for 200 times, but index 9 for 10 times, which is
// also the worst.
void Summary(const char* what, const std::vector<double>& ms) {
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  const auto overOneSecond = std::count_if(ms.begin(), ms.end(), [](double t) { return t > 1000; });
  std::printf("%-44s n=%3zu  median %10.2f ms  90%% %10.2f ms  worst %10.2f ms  over 1 s: %td\n",
              what, ms.size(), Median(ms), sorted[sorted.size() * 9 / 10], sorted.back(),
              overOneSecond);
}

void FirstLabelingAt20(int trees) {
  std::vector<double> ms;
  for (int seed = 1; seed <= trees; ++seed) {
    ms.push_back(TimeSearch(RandomTree(20, 70000 + seed), true, GracefulEngine::Automatic).ms);
  }
  Summary("first labeling, random trees of 20", ms);
  std::vector<double> typed;
  // Same seeds as above, so both summaries cover the same trees and differ only in how the
  // vertices are numbered.
  for (int seed = 1; seed <= trees; ++seed) {
    const TGraphDef tree = NumberedDepthFirst(RandomTree(20, 70000 + seed));
    typed.push_back(TimeSearch(tree, true, GracefulEngine::Automatic).ms);
  }
  Summary("first labeling, the same numbered depth first", typed);
  const NamedGraph structured[] = {
      {"path numbered along itself", Path(20)},
      {"spider 3 legs of 6 (n=19), leg by leg", Spider(3, 6)},
      {"spider 6 legs of 3 (n=19), leg by leg", Spider(6, 3)},
      {"spider 2 legs of 9 (path of 19 from the middle)", Spider(2, 9)},
      {"spider 19 legs of 1 (star)", Spider(19, 1)},
      {"caterpillar spine 5, 3 leaves each", Caterpillar(5, 3)},
      {"caterpillar spine 10, 1 leaf each", Caterpillar(10, 1)},
      {"double star 9+9", DoubleStar(9, 9)},
      {"star, centre 20", Star(20, 20)},
  };
  // Starts from the random trees as first numbered; the depth-first times stay out. With 200 trees
  // and the 9 structured ones the last summary covers 209 times.
  std::vector<double> all = ms;
  for (const NamedGraph& g : structured) {
    const Timed t = TimeSearch(g.graph, true, GracefulEngine::Automatic);
    std::printf("  %-42s %10.2f ms%s\n", g.name.c_str(), t.ms,
                t.capped ? " (stopped at the cap)" : "");
    all.push_back(t.ms);
  }
  Summary("first labeling, random and structured", all);
}

void AllMode(int trees) {
  std::vector<double> ms10;
  for (int seed = 1; seed <= trees; ++seed) {
    ms10.push_back(TimeSearch(RandomTree(10, 80000 + seed), false, GracefulEngine::Automatic).ms);
  }
  Summary("all mode, random trees of 10", ms10);
  // The last graph is no tree but has as many edges as one on 10 vertices: 3 + 3 + 3 = 9.
  const NamedGraph dense10[] = {
      {"star 10", Star(10, 1)},
      {"path 10", Path(10)},
      {"double star 4+4", DoubleStar(4, 4)},
      {"two triangles and path 4",
       GraphOf(10, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}, {7, 8}, {8, 9}, {9, 10}})}};
  for (const NamedGraph& g : dense10) {
    const Timed t = TimeSearch(g.graph, false, GracefulEngine::Automatic);
    std::printf("  all mode, %-32s %10.2f ms  (%d labelings)\n", g.name.c_str(), t.ms, t.count);
  }
  std::vector<double> ms14;
  for (int seed = 1; seed <= trees; ++seed) {
    const Timed t = TimeSearch(RandomTree(14, 90000 + seed), false, GracefulEngine::Automatic);
    ms14.push_back(t.ms);
  }
  Summary("all mode, random trees of 14", ms14);
}

// Both engines get the same star under the same cap; the labeling count printed is the one from
// the automatic run.
void StarOf12() {
  const TGraphDef star = Star(12, 1);
  const Timed automatic = TimeSearch(star, false, GracefulEngine::Automatic);
  const Timed walk = TimeSearch(star, false, GracefulEngine::LiteralWalk);
  std::printf("all mode, star of 12: automatic %.0f ms, literal walk %.0f ms (%d labelings)\n",
              automatic.ms, walk.ms, automatic.count);
}

// Graphs of 20 vertices with no graceful labeling: the answer 0 must come at once.
void NoLabeling() {
  // Triangle t takes vertices 3t+1 to 3t+3, and the modulo closes it: t = 1 gives 4-5, 5-6, 6-4.
  // With the edge 19-20 that makes 18 + 1 = 19 edges, as many as a tree of 20 has. The other two
  // graphs also come to 19: 15 + 4 and 9 + 10.
  std::vector<std::pair<int, int>> triangles;
  for (int t = 0; t < 6; ++t) {
    for (int k = 0; k < 3; ++k) triangles.emplace_back(1 + 3 * t + k, 1 + 3 * t + (k + 1) % 3);
  }
  triangles.emplace_back(19, 20);
  std::vector<std::pair<int, int>> pentagons;
  for (int p = 0; p < 3; ++p) {
    for (int k = 0; k < 5; ++k) pentagons.emplace_back(1 + 5 * p + k, 1 + 5 * p + (k + 1) % 5);
  }
  for (int v = 16; v < 20; ++v) pentagons.emplace_back(v, v + 1);
  std::vector<std::pair<int, int>> longPath;
  for (int t = 0; t < 3; ++t) {
    for (int k = 0; k < 3; ++k) longPath.emplace_back(1 + 3 * t + k, 1 + 3 * t + (k + 1) % 3);
  }
  for (int v = 10; v < 20; ++v) longPath.emplace_back(v, v + 1);
  const NamedGraph graphs[] = {{"six triangles and an edge", GraphOf(20, triangles)},
                               {"three pentagons and a path of 5", GraphOf(20, pentagons)},
                               {"three triangles and a path of 11", GraphOf(20, longPath)}};
  for (const NamedGraph& g : graphs) {
    for (bool onlyOne : {true, false}) {
      const Timed t = TimeSearch(g.graph, onlyOne, GracefulEngine::Automatic);
      std::printf("no labeling, %-32s %-8s %10.2f ms  count %d%s\n", g.name.c_str(),
                  onlyOne ? "only one" : "all", t.ms, t.count,
                  t.capped ? " (stopped at the cap)" : "");
    }
  }
}

// Only-one mode on accepted graphs of 20 vertices that are not trees: a
// dense part beside a forest (paths, stars and trees in turn), numbered
// along the parts and scrambled, 10 graphs per family (each family also
// both ways together, and every family together); and the complete
// graph on 4 beside paths of 6, 5 and 5, as typed.
void DenseParts() {
  std::vector<std::pair<int, int>> typed{{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
  for (int v = 5; v < 20; ++v) {
    // Leaving out v = 10 and v = 15 drops the edges 10-11 and 15-16, which cuts the run into three
    // paths. The 13 edges left and the 6 of K4 make 19.
    if (v != 10 && v != 15) typed.emplace_back(v, v + 1);
  }
  const Timed k4 = TimeSearch(GraphOf(20, typed), true, GracefulEngine::Automatic);
  std::printf("only one, K4 on 1-4 and paths 5-10, 11-15, 16-20 %10.2f ms  count %d%s\n", k4.ms,
              k4.count, k4.capped ? " (stopped at the cap)" : "");
  const ForestKind forests[] = {ForestKind::Paths, ForestKind::Stars, ForestKind::Trees};
  std::vector<double> all;
  for (DensePart part : {DensePart::Complete4, DensePart::Complete5, DensePart::Wheel,
                         DensePart::Theta, DensePart::TwoCycles, DensePart::ThreeCycles}) {
    std::vector<double> family;
    // Both passes build from the same seeds, so the scrambled graphs are those of the first pass
    // renumbered.
    for (bool scrambled : {false, true}) {
      std::vector<double> ms;
      int capped = 0;
      for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        // The remainder picks the forest: seeds 3, 6 and 9 take paths, 1, 4, 7 and 10 stars, 2, 5
        // and 8 trees.
        TGraphDef graph = DenseWithForest(part, forests[seed % 3], 20, 50000 + seed);
        if (scrambled) graph = Scrambled(graph, seed);
        const Timed t = TimeSearch(graph, true, GracefulEngine::Automatic);
        ms.push_back(t.ms);
        capped += t.capped;
      }
      const std::string what = std::string("only one, ") + DensePartName(part) +
                               (scrambled ? " and forest, scrambled" : " and forest, along");
      Summary(what.c_str(), ms);
      if (capped != 0) std::printf("  %d stopped at the cap\n", capped);
      family.insert(family.end(), ms.begin(), ms.end());
    }
    const std::string what = std::string("only one, ") + DensePartName(part) + " and forest, both";
    Summary(what.c_str(), family);
    all.insert(all.end(), family.begin(), family.end());
  }
  // Six parts with 20 graphs each give 120 times; the K4 graph timed first is not among them.
  Summary("only one, every dense part and forest", all);
}

// The engines against the literal walk where the walk finishes.
void Ratio(int trees) {
  for (int n : {12, 13}) {
    for (bool onlyOne : {true, false}) {
      if (n == 13 && !onlyOne) continue;  // about 20 s per tree for the walk
      std::vector<double> ratios;
      std::vector<double> walkMs;
      for (int seed = 1; seed <= trees; ++seed) {
        // The term 100 * n keeps the seeds of the two sizes apart: 61201 onwards for 12, 61301
        // onwards for 13. Both modes at n = 12 use the same trees.
        const TGraphDef tree = RandomTree(n, 60000 + 100 * n + seed);
        const GracefulEngine fast =
            onlyOne ? GracefulEngine::FirstLabeling : GracefulEngine::AllLabelings;
        const Timed engine = TimeSearch(tree, onlyOne, fast);
        const Timed walk = TimeSearch(tree, onlyOne, GracefulEngine::LiteralWalk);
        walkMs.push_back(walk.ms);
        // The ratio is taken tree by tree before the median. The floor of 0.001 ms keeps it finite
        // when the engine finishes within one clock tick and reads 0: a walk of 50 ms then gives
        // 50000.
        ratios.push_back(walk.ms / std::max(engine.ms, 1e-3));
      }
      std::printf(
          "n=%d %-9s literal walk median %9.2f ms; walk/solver time ratio median %8.1f, min "
          "%8.2f\n",
          n, onlyOne ? "only one" : "all", Median(walkMs), Median(ratios), Least(ratios));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // With no argument every group runs. Otherwise a group runs once if its word appears anywhere,
  // in the order below whatever the order typed; an unknown word selects nothing. The word "all"
  // means the all-mode group, not every group.
  auto wanted = [&](const char* part) {
    if (argc == 1) return true;
    for (int i = 1; i < argc; ++i) {
      if (std::strcmp(argv[i], part) == 0) return true;
    }
    return false;
  };
  if (wanted("first")) FirstLabelingAt20(200);
  if (wanted("all")) AllMode(20);
  if (wanted("star")) StarOf12();
  if (wanted("ratio")) Ratio(5);
  if (wanted("none")) NoLabeling();
  if (wanted("dense")) DenseParts();
  return 0;
}
