/*
 * Sorts the differences 1..n - 1 by how often they are used; with n = 4 and differences 3, 1, 1
 * the repeated list is {1} and the missing one {2}.
 */
#include "cli/labeling_check.h"

#include "try/edge_marks.h"

DifferenceCheck CheckDifferences(const TGraphDef& graph, const TNumbers& labels) {
  const TDifferenceUses uses = DifferenceUses(graph, labels);
  DifferenceCheck check;
  for (int d = 1; d <= graph.VertexCount - 1; ++d) {
    if (uses[d] > 1) check.repeated.push_back(d);
    if (uses[d] == 0) check.missing.push_back(d);
  }
  return check;
}
