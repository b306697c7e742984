#include "count/tree_canon.h"

#include <algorithm>
#include <array>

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

struct TCentres {
  int count = 0;
  std::array<int, 2> vertex{};
};

// The one or two vertices left when leaves are stripped layer by layer.
TCentres Centres(const TAdjacency& adj, int n) {
  std::array<int, kMaxTreeVertices + 1> degree{};
  std::array<int, kMaxTreeVertices> layer{};
  int layerSize = 0;
  for (int v = 1; v <= n; ++v) {
    degree[v] = adj.degree[v];
    if (degree[v] <= 1) layer[layerSize++] = v;
  }
  int remaining = n;
  while (remaining > 2) {
    remaining -= layerSize;
    std::array<int, kMaxTreeVertices> nextLayer{};
    int nextSize = 0;
    for (int i = 0; i < layerSize; ++i) {
      const int leaf = layer[i];
      for (int j = 0; j < adj.degree[leaf]; ++j) {
        const int w = adj.next[leaf][j];
        if (--degree[w] == 1) nextLayer[nextSize++] = w;
      }
    }
    layer = nextLayer;
    layerSize = nextSize;
  }
  TCentres centres;
  centres.count = layerSize;
  std::copy_n(layer.begin(), layerSize, centres.vertex.begin());
  return centres;
}

struct TCode {
  TCanonicalForm bits;  // starts with a 1, so the bits alone tell the length
  int length;
};

// Any fixed order of the children's codes makes the code canonical; the
// leading 1 makes numeric order a total order on codes.
TCode Encode(const TAdjacency& adj, int v, int parent) {
  std::array<TCode, kMaxTreeVertices> children;
  int count = 0;
  for (int i = 0; i < adj.degree[v]; ++i) {
    const int w = adj.next[v][i];
    if (w != parent) children[count++] = Encode(adj, w, v);
  }
  std::sort(children.begin(), children.begin() + count,
            [](const TCode& a, const TCode& b) { return a.bits < b.bits; });
  TCode code{1, 1};
  for (int i = 0; i < count; ++i) {
    code.bits = (code.bits << children[i].length) | children[i].bits;
    code.length += children[i].length;
  }
  code.bits <<= 1;
  ++code.length;
  return code;
}

}  // namespace

TCanonicalForm CanonicalForm(const TEdgeList& edges, int n) {
  const TAdjacency adj = Adjacency(edges);
  const TCentres centres = Centres(adj, n);
  TCanonicalForm best = Encode(adj, centres.vertex[0], 0).bits;
  if (centres.count == 2) best = std::min(best, Encode(adj, centres.vertex[1], 0).bits);
  return best;
}
