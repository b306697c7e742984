// The differences of a labeling against 1..n - 1: which occur more than
// once and which never. Edges with an unlabelled end (0) have none.
#pragma once

#include <vector>

#include "common/graph.h"
#include "try/workbench_state.h"

struct DifferenceCheck {
  std::vector<int> repeated;  // ascending
  std::vector<int> missing;   // ascending
  bool Graceful() const { return repeated.empty() && missing.empty(); }
};

DifferenceCheck CheckDifferences(const TGraphDef& graph, const TNumbers& labels);
