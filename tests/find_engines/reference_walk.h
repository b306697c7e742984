// The plain walk through all n! labelings, step by step as the counter
// order defines it: the reference the engines are checked against.
#pragma once

#include <cstdint>
#include <vector>

#include "common/graph.h"

struct ReferenceRun {
  std::vector<TLabeling> found;  // graceful labelings in the order reported
  std::int64_t pumpCalls = 0;
  bool endedAtFirst = false;
};

ReferenceRun ReferenceWalk(const TGraphDef& graph, bool onlyOne);
