// What a graceful search gives back, shared by the engines and the logic
// above them: the labelings go to a report as they are found, the result
// says how the search ended.
#pragma once

#include <cstdint>
#include <functional>

#include "common/graph.h"

struct SearchResult {
  std::int32_t count = 0;     // graceful labelings reported
  bool endedAtFirst = false;  // only-one mode stopped at a labeling
  bool stopped = false;       // the pump asked to stop (window closing)
};

// Called for each graceful labeling with its running number k (1, 2, ...),
// before the search goes on.
using LabelingReport = std::function<void(std::int32_t k, const TLabeling& labeling)>;
