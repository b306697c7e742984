#include "cli/labeling_check.h"

#include <cstdlib>

DifferenceCheck CheckDifferences(const TGraphDef& graph, const TNumbers& labels) {
  const int n = graph.VertexCount;
  std::vector<int> uses(static_cast<std::size_t>(n), 0);  // by difference 1..n - 1
  for (int e = 1; e <= graph.EdgeCount(); ++e) {
    const int a = labels[graph.Edges[e].A];
    const int b = labels[graph.Edges[e].B];
    if (a != 0 && b != 0) ++uses[static_cast<std::size_t>(std::abs(a - b))];
  }
  DifferenceCheck check;
  for (int d = 1; d <= n - 1; ++d) {
    if (uses[d] > 1) check.repeated.push_back(d);
    if (uses[d] == 0) check.missing.push_back(d);
  }
  return check;
}
