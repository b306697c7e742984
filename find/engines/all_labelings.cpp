#include "find/engines/all_labelings.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "find/engines/graph_analysis.h"
#include "find/engines/labeling_order.h"
#include "find/engines/solver.h"

namespace {

// Collects the positions of every labeling that the symmetries of the graph
// make out of one labeling found by the solver.
class Collector {
 public:
  Collector(int n, std::vector<SymmetryClass> classes, StepPump& pump, std::uint64_t limit)
      : n_(n), classes_(std::move(classes)), pump_(pump), limit_(limit) {}

  // False once the limit is passed or the pump says stop.
  bool Add(TLabeling labeling) {
    Images(0, labeling);
    return !full_ && !stopped_;
  }

  bool Full() const { return full_; }
  bool Stopped() const { return stopped_; }
  std::vector<std::uint64_t>& Positions() { return positions_; }

 private:
  // Every permutation of the blocks of class c and the classes after it.
  void Images(size_t c, TLabeling& labeling) {
    if (full_ || stopped_) return;
    if (c == classes_.size()) {
      if (!pump_()) {
        stopped_ = true;
      } else if (positions_.size() >= limit_) {
        full_ = true;
      } else {
        positions_.push_back(OrderPosition(labeling, n_));
      }
      return;
    }
    const auto& blocks = classes_[c];
    std::vector<std::vector<std::uint8_t>> tuples;
    for (const auto& block : blocks) {
      std::vector<std::uint8_t> tuple;
      for (int v : block) tuple.push_back(labeling.Labels[v]);
      tuples.push_back(tuple);
    }
    std::vector<int> order(blocks.size());
    std::iota(order.begin(), order.end(), 0);
    do {
      for (size_t i = 0; i < blocks.size(); ++i) {
        for (size_t k = 0; k < blocks[i].size(); ++k) {
          labeling.Labels[blocks[i][k]] = tuples[order[i]][k];
        }
      }
      Images(c + 1, labeling);
    } while (std::next_permutation(order.begin(), order.end()) && !full_ && !stopped_);
    for (size_t i = 0; i < blocks.size(); ++i) {
      for (size_t k = 0; k < blocks[i].size(); ++k) labeling.Labels[blocks[i][k]] = tuples[i][k];
    }
  }

  int n_;
  std::vector<SymmetryClass> classes_;
  StepPump& pump_;
  std::uint64_t limit_;
  std::vector<std::uint64_t> positions_;
  bool full_ = false;
  bool stopped_ = false;
};

// The enumeration below breaks only the symmetries whose images it can list;
// a graph with cycle or path components is first asked whether it has a
// labeling at all, with their symmetries broken too, which answers no far
// sooner.
bool HasGracefulLabeling(const TGraphDef& graph, const GraphAnalysis& analysis, StepPump& pump,
                         bool& stopped) {
  if (analysis.ComponentSymmetries().empty()) return true;
  GracefulSolver solver(graph, pump);
  BreakEverySymmetry(solver, analysis);
  TLabeling witness;
  const auto outcome = solver.FindOne(witness);
  stopped = outcome == GracefulSolver::Outcome::Stopped;
  return outcome == GracefulSolver::Outcome::Found;
}

}  // namespace

AllLabelingsResult AllLabelings(const TGraphDef& graph, bool onlyOne, const LabelingReport& report,
                                StepPump& pump, std::uint64_t limit) {
  AllLabelingsResult result;
  const int n = graph.VertexCount;
  GracefulSolver solver(graph, pump);
  const GraphAnalysis analysis(graph);
  if (!HasGracefulLabeling(graph, analysis, pump, result.search.stopped)) return result;
  // The solver finds one labeling of each symmetry orbit (blocks of a class
  // in increasing order of their first labels) ...
  const auto classes = analysis.SymmetryClasses();
  std::uint32_t inBlocks = 0;
  for (const auto& blocks : classes) {
    for (size_t i = 0; i < blocks.size(); ++i) {
      for (int v : blocks[i]) inBlocks |= 1u << v;
      if (i + 1 < blocks.size()) solver.AddLess(blocks[i][0], blocks[i + 1][0]);
    }
  }
  // ... and of each pair of complements (n + 1 - each label is graceful as
  // well): a vertex outside the blocks keeps to the lower half of the labels.
  int pivot = 0;
  for (int v = 1; v <= n && pivot == 0; ++v) {
    if (!((inBlocks >> v) & 1)) pivot = v;
  }
  const int middle = n % 2 == 1 ? (n + 1) / 2 : 0;  // its own complement
  if (pivot != 0) solver.RestrictLabels(pivot, LowerHalfLabels(n));

  Collector collector(n, classes, pump, limit);
  const auto outcome = solver.Enumerate([&](const TLabeling& labeling) {
    if (!collector.Add(labeling)) return false;
    if (pivot != 0 && labeling.Labels[pivot] != middle) {
      TLabeling complement = labeling;
      for (int v = 1; v <= n; ++v)
        complement.Labels[v] = static_cast<std::uint8_t>(n + 1 - labeling.Labels[v]);
      if (!collector.Add(complement)) return false;
    }
    return true;
  });
  if (collector.Full()) {
    result.gaveUp = true;
    return result;
  }
  if (collector.Stopped() || outcome == GracefulSolver::Outcome::Stopped) {
    result.search.stopped = true;
    return result;
  }
  std::vector<std::uint64_t>& positions = collector.Positions();
  std::sort(positions.begin(), positions.end());
  for (const std::uint64_t position : positions) {
    ++result.search.count;
    report(result.search.count, LabelingAt(position, n));
    if (onlyOne) {
      result.search.endedAtFirst = true;
      return result;
    }
    if (!pump()) {
      result.search.stopped = true;
      return result;
    }
  }
  return result;
}
