// Graphs and a literal counter walk shared by the search tests.
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/graph.h"

// Edges fill slots from 1 in the order given, and the vertex count is taken as one more than the
// number of edges: four edges make a graph of 5 vertices, whatever numbers they name.
inline TGraphDef Graph(std::initializer_list<std::pair<int, int>> edges) {
  TGraphDef graph;
  int j = 0;
  for (const auto& [a, b] : edges) {
    ++j;
    graph.Edges[j].A = static_cast<std::uint8_t>(a);
    graph.Edges[j].B = static_cast<std::uint8_t>(b);
  }
  graph.VertexCount = j + 1;
  return graph;
}

inline TGraphDef Path(int n) {
  TGraphDef graph;
  graph.VertexCount = n;
  for (int j = 1; j < n; ++j) {
    graph.Edges[j].A = static_cast<std::uint8_t>(j);
    graph.Edges[j].B = static_cast<std::uint8_t>(j + 1);
  }
  return graph;
}

// Vertex 1 is the centre, and edge j leads to leaf j + 1.
inline TGraphDef Star(int n) {
  TGraphDef graph;
  graph.VertexCount = n;
  for (int j = 1; j < n; ++j) {
    graph.Edges[j].A = 1;
    graph.Edges[j].B = static_cast<std::uint8_t>(j + 1);
  }
  return graph;
}

// Labels is indexed from 1, the result from 0: vertex v's label lands at v - 1.
inline std::vector<int> LabelsOf(const TLabeling& labeling, int n) {
  return std::vector<int>(labeling.Labels.begin() + 1, labeling.Labels.begin() + 1 + n);
}

// Every labeling in the counter order, decoded the slow way: Digits[1]
// counts fastest, and Labels[j] is the Digits[j]-th number still in the pool.
inline std::vector<std::vector<int>> LiteralOrder(int n) {
  std::vector<int> digits(n + 2, 1);
  std::vector<std::vector<int>> order;
  for (;;) {
    std::vector<int> pool;
    for (int x = 1; x <= n; ++x) pool.push_back(x);
    std::vector<int> labels;
    for (int j = 1; j <= n; ++j) {
      // For n = 3, digits 1, 2, 1 take 1 from {1, 2, 3}, 3 from {2, 3}, then 2: labels 1, 3, 2.
      labels.push_back(pool[digits[j] - 1]);
      pool.erase(pool.begin() + (digits[j] - 1));
    }
    order.push_back(labels);
    // Digit j runs from 1 to n - j + 1, so a full one resets and carries; when all are full, n!
    // labelings are done.
    int j = 1;
    while (j <= n && digits[j] == n - j + 1) digits[j++] = 1;
    if (j > n) return order;
    ++digits[j];
  }
}

inline bool LiterallyGraceful(const TGraphDef& graph, const std::vector<int>& labels) {
  std::vector<bool> seen(graph.VertexCount, false);
  for (int e = 1; e <= graph.EdgeCount(); ++e) {
    // Labels must be distinct and within 1..n, which keeps d within 1..n - 1.
    const int d = std::abs(labels[graph.Edges[e].A - 1] - labels[graph.Edges[e].B - 1]);
    if (seen[d]) return false;
    seen[d] = true;
  }
  return true;
}
