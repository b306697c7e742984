#include "find/engines/all_labelings.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <vector>

#include "find/engines/graph_analysis.h"
#include "find/engines/labeling_order.h"
#include "find/engines/position_runs.h"
#include "find/engines/position_sort.h"
#include "find/engines/solver.h"

namespace {

// The positions reserved at the start: up to a million (8 MB, a block the
// allocator keeps for the next search). Reserving up to the limit at the
// start took fresh pages from the system at every search: in
// find_all_mode_bench on the tree of seed 16003, 444 to 469 ms against 424
// to 436 ms reserving nothing (two runs each, load average 2).
constexpr std::uint64_t kFirstReserved = std::uint64_t{1} << 20;

// Collects the positions of every labeling that the symmetries of the graph
// make out of one labeling found by the solver; past `runSize` in memory
// they go to disk as sorted runs.
class Collector {
 public:
  Collector(int n, const std::vector<SymmetryClass>& classes, StepPump& pump, std::uint64_t limit,
            std::uint64_t runSize)
      : n_(n),
        lastPosition_(LabelingCount(n) - 1),
        pump_(pump),
        limit_(limit),
        runSize_(std::max<std::uint64_t>(runSize, 1)) {
    // Room for the first million, so that they are not copied as they grow.
    positions_.reserve(static_cast<std::size_t>(std::min({limit, runSize_, kFirstReserved})));
    for (const SymmetryClass& blocks : classes) {
      Class c;
      c.first = static_cast<int>(vertices_.size());
      c.blocks = static_cast<int>(blocks.size());
      c.blockSize = static_cast<int>(blocks[0].size());
      for (const auto& block : blocks)
        vertices_.insert(vertices_.end(), block.begin(), block.end());
      classes_.push_back(c);
    }
  }

  // The labeling's orbit; with its complement (n + 1 - each label), whose
  // orbit is the complement of the labeling's. False once the limit is
  // passed or the pump says stop.
  bool Add(TLabeling labeling, bool withComplement) {
    withComplement_ = withComplement;
    Images(0, labeling);
    return !full_ && !stopped_;
  }

  bool Full() const { return full_; }
  bool Stopped() const { return stopped_; }
  // Calls visit with every position in ascending order until it returns
  // false.
  template <class Visit>
  void InOrder(const Visit& visit) {
    SortPositions(positions_);
    if (!runs_.Empty()) {
      runs_.Merge(positions_, visit);
      return;
    }
    for (const std::uint64_t position : positions_) {
      if (!visit(position)) return;
    }
  }

 private:
  // A class's blocks, one after another in vertices_, each in matching order.
  struct Class {
    int first;
    int blocks;
    int blockSize;
  };

  // Every permutation of the blocks of class c and the classes after it.
  void Images(size_t c, TLabeling& labeling) {
    if (full_ || stopped_) return;
    if (c == classes_.size()) {
      const std::uint64_t position = OrderPosition(labeling, n_);
      Store(position);
      // Each digit of the complement's position is its radix less one less
      // the labeling's, so the position is n! - 1 less the labeling's: no
      // ranking again.
      if (withComplement_) Store(lastPosition_ - position);
      return;
    }
    const Class& cls = classes_[c];
    const int* vertices = vertices_.data() + cls.first;
    if (cls.blockSize == 1) {
      Permutations(c, vertices, cls.blocks, labeling);
      return;
    }
    const int count = cls.blocks * cls.blockSize;
    std::array<std::uint8_t, kMaxVertices> tuples;  // the labels of the blocks as found
    for (int i = 0; i < count; ++i) tuples[i] = labeling.Labels[vertices[i]];
    std::array<int, kMaxVertices> order;
    std::iota(order.begin(), order.begin() + cls.blocks, 0);
    do {
      for (int i = 0; i < cls.blocks; ++i) {
        for (int k = 0; k < cls.blockSize; ++k) {
          labeling.Labels[vertices[i * cls.blockSize + k]] = tuples[order[i] * cls.blockSize + k];
        }
      }
      Images(c + 1, labeling);
    } while (std::next_permutation(order.begin(), order.begin() + cls.blocks) && !full_ &&
             !stopped_);
    for (int i = 0; i < count; ++i) labeling.Labels[vertices[i]] = tuples[i];
  }

  // Blocks of one vertex each (twin leaves, mostly): every order of their
  // labels, one swap from the last (Heap's way), with no copies of the
  // blocks.
  void Permutations(size_t c, const int* vertices, int count, TLabeling& labeling) {
    std::array<std::uint8_t, kMaxVertices> found;
    for (int i = 0; i < count; ++i) found[i] = labeling.Labels[vertices[i]];
    std::array<int, kMaxVertices> turns{};
    Images(c + 1, labeling);
    for (int i = 1; i < count && !full_ && !stopped_;) {
      if (turns[i] < i) {
        std::swap(labeling.Labels[vertices[i % 2 == 0 ? 0 : turns[i]]],
                  labeling.Labels[vertices[i]]);
        Images(c + 1, labeling);
        ++turns[i];
        i = 1;
      } else {
        turns[i] = 0;
        ++i;
      }
    }
    for (int i = 0; i < count; ++i) labeling.Labels[vertices[i]] = found[i];
  }

  void Store(std::uint64_t position) {
    if (!pump_()) {
      stopped_ = true;
    } else if (stored_ >= limit_) {
      full_ = true;
    }
    if (full_ || stopped_) return;
    if (positions_.size() >= runSize_) runs_.Spill(positions_);
    if (positions_.size() == positions_.capacity()) {
      // Past the first million: room for a whole run at once, which the
      // system backs page by page as it is written, and no more copies.
      positions_.reserve(static_cast<std::size_t>(std::min(limit_, runSize_)));
    }
    positions_.push_back(position);
    ++stored_;
  }

  int n_;
  std::uint64_t lastPosition_;
  std::vector<Class> classes_;
  std::vector<int> vertices_;  // the blocks of every class
  StepPump& pump_;
  std::uint64_t limit_;
  std::uint64_t runSize_;        // positions kept in memory at most
  std::uint64_t stored_ = 0;     // in memory and on disk
  bool withComplement_ = false;  // the labeling being added brings its complement
  PositionBuffer positions_;     // sorted only when spilled or reported
  PositionRuns runs_;            // spilled, each sorted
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

// The complement of a labeling swaps the labels 1 and n, which every
// labeling puts on the ends of the edge with difference n - 1: keeping label
// 1 on one chosen end of that edge keeps one labeling of each pair of
// complements. The end is chosen alike on edges that the block permutations
// map onto each other (the end nearer the centre, or in the earlier class),
// so that the choice holds for a whole orbit or for none of it, and the
// order constraints of the blocks keep one labeling of the orbit that holds
// it. Returns each edge with its chosen end first; nothing when an edge joins
// two blocks of a class at matching places, which a permutation turns round.
std::vector<std::pair<int, int>> LargestDifferenceEnds(const TGraphDef& graph,
                                                       const std::vector<SymmetryClass>& classes) {
  std::array<int, kMaxVertices + 1> rank{};  // 0 outside the blocks
  for (size_t c = 0; c < classes.size(); ++c) {
    for (const auto& block : classes[c]) {
      for (size_t k = 0; k < block.size(); ++k)
        rank[block[k]] = static_cast<int>(c * kMaxVertices + k + 1);
    }
  }
  std::vector<std::pair<int, int>> ends;
  for (int e = 1; e <= graph.EdgeCount(); ++e) {
    int a = graph.Edges[e].A;
    int b = graph.Edges[e].B;
    if (rank[a] != 0 && rank[a] == rank[b]) return {};
    if (rank[a] > rank[b]) std::swap(a, b);
    ends.emplace_back(a, b);
  }
  return ends;
}

// One search per edge, with the labels 1 and n on its ends: the searches
// share no labeling, and each starts as narrow as a search whose first
// question is where the largest difference goes, halved by the complement.
// Far quicker than keeping one vertex to the lower half of the labels,
// which the search may settle only deep down.
GracefulSolver::Outcome EnumerateByLargestDifference(GracefulSolver& solver,
                                                     const std::vector<std::pair<int, int>>& ends,
                                                     int n, Collector& collector) {
  const auto sink = [&](const TLabeling& labeling) { return collector.Add(labeling, true); };
  for (const auto& [one, other] : ends) {
    solver.RestrictLabels(one, 1u << 1);
    solver.RestrictLabels(other, 1u << n);
    const auto outcome = solver.Enumerate(sink);
    solver.RestrictLabels(one, 0);
    solver.RestrictLabels(other, 0);
    if (outcome != GracefulSolver::Outcome::Complete) return outcome;
  }
  return GracefulSolver::Outcome::Complete;
}

// Where the edges give no such choice: a vertex outside the blocks keeps to
// the lower half of the labels (a labeling with it in the middle is its
// complement's complement, found twice, and not doubled).
GracefulSolver::Outcome EnumerateWithPivot(GracefulSolver& solver, std::uint32_t inBlocks, int n,
                                           Collector& collector) {
  int pivot = 0;
  for (int v = 1; v <= n && pivot == 0; ++v) {
    if (!((inBlocks >> v) & 1)) pivot = v;
  }
  const int middle = n % 2 == 1 ? (n + 1) / 2 : 0;  // its own complement
  if (pivot != 0) solver.RestrictLabels(pivot, LowerHalfLabels(n));
  return solver.Enumerate([&](const TLabeling& labeling) {
    return collector.Add(labeling, pivot != 0 && labeling.Labels[pivot] != middle);
  });
}

}  // namespace

AllLabelingsResult AllLabelings(const TGraphDef& graph, bool onlyOne, const LabelingReport& report,
                                StepPump& pump, std::uint64_t limit, std::uint64_t runSize) {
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
  // well).
  Collector collector(n, classes, pump, limit, runSize);
  const auto ends = LargestDifferenceEnds(graph, classes);
  const auto outcome = ends.empty() ? EnumerateWithPivot(solver, inBlocks, n, collector)
                                    : EnumerateByLargestDifference(solver, ends, n, collector);
  if (collector.Full()) {
    result.gaveUp = true;
    return result;
  }
  if (collector.Stopped() || outcome == GracefulSolver::Outcome::Stopped) {
    result.search.stopped = true;
    return result;
  }
  OrderDecoder decoder(n);
  collector.InOrder([&](std::uint64_t position) {
    ++result.search.count;
    report(result.search.count, decoder.At(position));
    if (onlyOne) {
      result.search.endedAtFirst = true;
      return false;
    }
    if (!pump()) {
      result.search.stopped = true;
      return false;
    }
    return true;
  });
  return result;
}
