/*
 * Turns graphs, labelings and edge lists into JSON arrays, starting from an explicit array so that
 * an empty list prints as [] and not null.
 */
#include "cli/json_records.h"

Json GraphEdgesJson(const TGraphDef& graph) {
  Json edges = Json::array();
  for (int e = 1; e <= graph.EdgeCount(); ++e) {
    // Two numbers in braces become a nested array, [A,B].
    edges.push_back({graph.Edges[e].A, graph.Edges[e].B});
  }
  return edges;
}

Json LabelsJson(const TLabeling& labeling, int n) {
  Json labels = Json::array();
  for (int v = 1; v <= n; ++v) labels.push_back(labeling.Labels[v]);
  return labels;
}

Json TreeEdgesJson(const TEdgeList& edges) {
  Json list = Json::array();
  for (const auto& [a, b] : edges) list.push_back({a, b});
  return list;
}
