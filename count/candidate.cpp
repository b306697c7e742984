#include "candidate.h"

#include <algorithm>
#include <numeric>

TLowEnd CodeBeforeFirst(int n) {
  TLowEnd lowEnd{};
  for (int i = 1; i <= n - 1; ++i) lowEnd[i] = 1;
  lowEnd[1] = 0;
  return lowEnd;
}

bool AdvanceCode(TLowEnd& lowEnd, int n) {
  ++lowEnd[1];
  for (int i = 1; i <= n - 1 && lowEnd[i] > n - i; ++i) {
    ++lowEnd[i + 1];
    std::fill(lowEnd.begin() + 1, lowEnd.begin() + i + 1, std::uint8_t{1});
  }
  for (int i = 1; i <= n - 1; ++i) {
    if (lowEnd[i] != n - i) return false;
  }
  return true;
}

bool IsTree(const TLowEnd& lowEnd, int n) {
  // Union-find: n - 1 edges on n vertices make a tree exactly when no edge
  // closes a cycle.
  std::array<std::uint8_t, kMaxTreeVertices + 1> parent;
  std::iota(parent.begin(), parent.end(), std::uint8_t{0});
  auto root = [&parent](std::uint8_t v) {
    while (parent[v] != v) v = parent[v] = parent[parent[v]];
    return v;
  };
  for (int i = 1; i <= n - 1; ++i) {
    const std::uint8_t a = root(lowEnd[i]);
    const std::uint8_t b = root(static_cast<std::uint8_t>(lowEnd[i] + i));
    if (a == b) return false;
    parent[a] = b;
  }
  return true;
}

TDegreeKey DegreeKey(const TLowEnd& lowEnd, int n) {
  std::array<std::uint8_t, kMaxTreeVertices + 1> degree{};
  for (int i = 1; i <= n - 1; ++i) {
    ++degree[lowEnd[i]];
    ++degree[lowEnd[i] + i];
  }
  std::array<std::uint8_t, kMaxTreeVertices + 1> verticesOfDegree{};
  for (int v = 1; v <= n; ++v) ++verticesOfDegree[degree[v]];
  TDegreeKey key = 0;
  for (int d = 1; d <= n - 1; ++d) {
    const int count = verticesOfDegree[d];
    key = (key << count) | ((TDegreeKey{1} << count) - 1);  // one 1-bit per vertex
    key <<= 1;                                              // then the 0-bit
  }
  return key;
}

TEdgeList CandEdges(const TLowEnd& lowEnd, int n) {
  TEdgeList edges;
  edges.reserve(n - 1);
  for (int i = 1; i <= n - 1; ++i) {
    edges.emplace_back(lowEnd[i], static_cast<std::uint8_t>(lowEnd[i] + i));
  }
  std::sort(edges.begin(), edges.end());
  return edges;
}

TAdjTable AdjTable(const TEdgeList& edges, int n) {
  TAdjTable table;
  for (auto& row : table) row.fill(' ');
  for (int v = 1; v <= n; ++v) table[v][v] = '=';
  for (const auto& [a, b] : edges) table[a][b] = table[b][a] = '*';
  return table;
}
