/*
 * Builds small graphs for tests by listing edges as vertex pairs and handing them to one routine
 * that fills the edge array.
 */
#include "tests/support/graphs.h"

#include <cstdint>

TGraphDef GraphOf(int n, const std::vector<std::pair<int, int>>& edges) {
  TGraphDef graph;
  graph.VertexCount = n;
  for (std::size_t e = 0; e < edges.size(); ++e) {
    // Pair e goes to slot e + 1, since edges count from 1; each end is narrowed to 8 bits and so
    // must not exceed 255.
    graph.Edges[e + 1].A = static_cast<std::uint8_t>(edges[e].first);
    graph.Edges[e + 1].B = static_cast<std::uint8_t>(edges[e].second);
  }
  return graph;
}

TGraphDef Path(int n) {
  std::vector<std::pair<int, int>> edges;
  // For n = 1 the loop does not run and the graph has no edges.
  for (int v = 1; v < n; ++v) edges.emplace_back(v, v + 1);
  return GraphOf(n, edges);
}

TGraphDef Star(int n, int centre) {
  std::vector<std::pair<int, int>> edges;
  for (int v = 1; v <= n; ++v) {
    if (v != centre) edges.emplace_back(centre, v);
  }
  return GraphOf(n, edges);
}
