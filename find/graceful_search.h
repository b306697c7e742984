// The graceful-labeling search: every labeling of the graph's vertices with
// 1..n, in the counter order, each graceful one reported as it is found.
#pragma once

#include <cstdint>
#include <functional>

#include "common/graph.h"
#include "common/step_pump.h"

struct SearchResult {
  std::int32_t count = 0;     // graceful labelings reported
  bool endedAtFirst = false;  // only-one mode stopped at a labeling
  bool stopped = false;       // the pump asked to stop (window closing)
};

// Called for each graceful labeling with its running number k (1, 2, ...),
// before the search goes on.
using LabelingReport = std::function<void(std::int32_t k, const TLabeling& labeling)>;

SearchResult SearchGraceful(const TGraphDef& graph, bool onlyOne, const LabelingReport& report,
                            StepPump& pump);
