#include "find/engines/dispatch.h"

#include <cstdint>
#include <limits>

#include "find/engines/all_labelings.h"
#include "find/engines/first_labeling.h"
#include "find/engines/graph_analysis.h"
#include "find/engines/labeling_order.h"
#include "find/engines/literal_walk.h"

namespace {

// Measured costs on the development machine: the walk spends about this
// much per labeling tried, the solver about this much per labeling found
// (search, position, sort) on graphs with many labelings.
constexpr double kWalkNsPerLabeling = 5.0;
constexpr double kSolverNsPerLabeling = 1000.0;
// Labelings the walk tries (about 10 ms) before the first-labeling engine
// takes over, up to the size where the first labeling is seldom that early.
constexpr std::uint64_t kWalkPrefix = 2'000'000;
constexpr int kWalkPrefixUpTo = 14;

// How many labelings the solver may find before the walk is cheaper.
std::uint64_t SolverLimit(int n) {
  const double walk = static_cast<double>(LabelingCount(n)) * kWalkNsPerLabeling;
  return static_cast<std::uint64_t>(walk / kSolverNsPerLabeling);
}

// Only-one mode above the literal range: the first labeling is often early in
// the order, where the walk finds it sooner than the solver proves it first.
SearchResult OnlyOneAutomatic(const TGraphDef& graph, const LabelingReport& report,
                              StepPump& pump) {
  if (graph.VertexCount <= kWalkPrefixUpTo) {
    bool ranOut = false;
    const SearchResult early = LiteralWalk(graph, true, report, pump, kWalkPrefix, &ranOut);
    if (!ranOut) return early;
  }
  return FirstLabeling(graph, report, pump);
}

SearchResult AllModeAutomatic(const TGraphDef& graph, const LabelingReport& report,
                              StepPump& pump) {
  const std::uint64_t limit = SolverLimit(graph.VertexCount);
  if (GraphAnalysis(graph).TwinBound() > static_cast<double>(limit)) {
    return LiteralWalk(graph, false, report, pump);
  }
  const AllLabelingsResult all = AllLabelings(graph, false, report, pump, limit);
  if (all.gaveUp) return LiteralWalk(graph, false, report, pump);
  return all.search;
}

}  // namespace

SearchResult SearchWithEngines(const TGraphDef& graph, bool onlyOne, const LabelingReport& report,
                               StepPump& pump, GracefulEngine engine) {
  const int n = graph.VertexCount;
  if (engine == GracefulEngine::Automatic) {
    const int literalUpTo = onlyOne ? kLiteralFirstUpTo : kLiteralAllUpTo;
    if (n <= literalUpTo) {
      engine = GracefulEngine::LiteralWalk;
    } else if (onlyOne) {
      return OnlyOneAutomatic(graph, report, pump);
    } else {
      return AllModeAutomatic(graph, report, pump);
    }
  }
  switch (engine) {
    case GracefulEngine::LiteralWalk:
      return LiteralWalk(graph, onlyOne, report, pump);
    case GracefulEngine::FirstLabeling:
      if (onlyOne) return FirstLabeling(graph, report, pump);
      break;
    case GracefulEngine::AllLabelings:
    case GracefulEngine::Automatic:
      break;
  }
  const AllLabelingsResult all =
      AllLabelings(graph, onlyOne, report, pump, std::numeric_limits<std::uint64_t>::max());
  if (all.gaveUp) return LiteralWalk(graph, onlyOne, report, pump);
  return all.search;
}
