#include "tree_canon.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

struct TAdjacency {
  std::array<std::array<std::uint8_t, kMaxTreeVertices>, kMaxTreeVertices + 1> next{};
  std::array<std::uint8_t, kMaxTreeVertices + 1> degree{};
};

TAdjacency Adjacency(const TEdgeList& edges) {
  TAdjacency adj;
  for (const auto& [a, b] : edges) {
    adj.next[a][adj.degree[a]++] = b;
    adj.next[b][adj.degree[b]++] = a;
  }
  return adj;
}

// The one or two vertices left when leaves are stripped layer by layer.
std::vector<int> Centres(const TAdjacency& adj, int n) {
  std::array<int, kMaxTreeVertices + 1> degree{};
  std::vector<int> layer;
  for (int v = 1; v <= n; ++v) {
    degree[v] = adj.degree[v];
    if (degree[v] <= 1) layer.push_back(v);
  }
  int remaining = n;
  while (remaining > 2) {
    remaining -= static_cast<int>(layer.size());
    std::vector<int> nextLayer;
    for (int leaf : layer) {
      for (int i = 0; i < adj.degree[leaf]; ++i) {
        const int w = adj.next[leaf][i];
        if (--degree[w] == 1) nextLayer.push_back(w);
      }
    }
    layer = std::move(nextLayer);
  }
  return layer;
}

std::string Encode(const TAdjacency& adj, int v, int parent) {
  std::vector<std::string> children;
  for (int i = 0; i < adj.degree[v]; ++i) {
    const int w = adj.next[v][i];
    if (w != parent) children.push_back(Encode(adj, w, v));
  }
  std::sort(children.begin(), children.end());
  std::string form = "(";
  for (const auto& child : children) form += child;
  form += ')';
  return form;
}

}  // namespace

std::string CanonicalForm(const TEdgeList& edges, int n) {
  const TAdjacency adj = Adjacency(edges);
  std::string best;
  for (int centre : Centres(adj, n)) {
    std::string form = Encode(adj, centre, 0);
    if (best.empty() || form < best) best = std::move(form);
  }
  return best;
}
