// The JSON Lines records of the command line, one object a line:
//   find:  {"graph6": ..., "n": 3, "edges": [[1,2],[2,3]], "count": 4,
//           "labelings": [[2,1,3], ...]}   ("graph6" only with --graph6;
//           "interrupted": true when a signal stopped the search)
//   count: {"n": 5, "k": 1, "edges": [[1,2],[1,3],[1,4],[1,5]]} per class,
//          then {"n": 5, "total": 3}
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "common/graph.h"
#include "count/tree_enumeration.h"

using Json = nlohmann::ordered_json;

// [[A, B], ...] in the order of the edge list.
Json GraphEdgesJson(const TGraphDef& graph);
// The labels of vertices 1..n.
Json LabelsJson(const TLabeling& labeling, int n);
// [[smaller, larger], ...] as the tables file lists them.
Json TreeEdgesJson(const TEdgeList& edges);
