#include "all_labelings.h"

#include <algorithm>
#include <vector>

#include "labeling_order.h"
#include "solver.h"

AllLabelingsResult AllLabelings(const TGraphDef& graph, bool onlyOne, const LabelingReport& report,
                                StepPump& pump, std::uint64_t limit) {
  AllLabelingsResult result;
  const int n = graph.VertexCount;
  std::vector<std::uint64_t> positions;
  GracefulSolver solver(graph, pump);
  const auto outcome = solver.Enumerate([&](const TLabeling& labeling) {
    positions.push_back(OrderPosition(labeling, n));
    return positions.size() <= limit;
  });
  if (outcome == GracefulSolver::Outcome::Aborted) {
    result.gaveUp = true;
    return result;
  }
  if (outcome == GracefulSolver::Outcome::Stopped) {
    result.search.stopped = true;
    return result;
  }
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
