// Graphs built for tests and benchmarks.
#pragma once

#include <utility>
#include <vector>

#include "common/graph.h"

// The graph of n vertices with these edges, in this order and orientation.
TGraphDef GraphOf(int n, const std::vector<std::pair<int, int>>& edges);
// The path 1 - 2 - ... - n.
TGraphDef Path(int n);
// The star of n vertices around `centre`, its leaves in increasing order.
TGraphDef Star(int n, int centre);
