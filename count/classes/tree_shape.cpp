/*
 * Finds the centre of a tree given as neighbour masks, roots the tree there and turns each branch
 * into a number for comparing shapes. RootAtCentre starts from the mask Centres leaves and lists
 * the vertices breadth first; DescribeBranches relies on that order, since it reads it backwards.
 * No state is kept between calls.
 */
#include "count/classes/tree_shape.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::uint32_t Bit(int i) { return std::uint32_t{1} << i; }

// The children's shapes, sorted, between the opening 1 and the closing 0.
TShape Enclose(const TShape* children, int count) {
  // A leaf gives binary 10, length 2; a vertex with one leaf below it gives 1100, length 4.
  TShape s{1, 1};
  for (int c = 0; c < count; ++c) {
    s.bits = (s.bits << children[c].length) | children[c].bits;
    s.length += children[c].length;
  }
  s.bits <<= 1;
  s.length += 1;
  return s;
}

}  // namespace

std::uint32_t Centres(const TAdjMasks& adj, int n) {
  // Degrees and the sizes of the layers are counted as they change: the
  // default build has no population count instruction.
  int degree[kMaxVertices];
  // Needs n below 32, as a shift by the full width is undefined.
  std::uint32_t alive = Bit(n) - 1;
  std::uint32_t layer = 0;
  int layerSize = 0;
  for (int v = 0; v < n; ++v) {
    degree[v] = 0;
    for (std::uint32_t nb = adj[v]; nb != 0; nb &= nb - 1) ++degree[v];
    if (degree[v] <= 1) {
      layer |= Bit(v);
      ++layerSize;
    }
  }
  // Stops at two, because two centres are neighbours and would strip each other. The path 0-1-2-3
  // loses 0 and 3 and leaves 1 and 2.
  for (int remaining = n; remaining > 2;) {
    alive &= ~layer;
    remaining -= layerSize;
    std::uint32_t next = 0;
    layerSize = 0;
    for (std::uint32_t l = layer; l != 0; l &= l - 1) {
      const int v = std::countr_zero(l);
      for (std::uint32_t nb = adj[v] & alive; nb != 0; nb &= nb - 1) {
        const int u = std::countr_zero(nb);
        // Testing for exactly 1 enters a vertex once, even if its degree drops on to 0 in the same
        // pass.
        if (--degree[u] == 1) {
          next |= Bit(u);
          ++layerSize;
        }
      }
    }
    layer = next;
  }
  return alive;
}

TCentreRooting RootAtCentre(const TAdjMasks& adj, int n) {
  const std::uint32_t centres = Centres(adj, n);
  TCentreRooting r;
  r.n = n;
  // Both centres count as seen from the start, so neither becomes the other's child.
  std::uint32_t seen = centres;
  if ((centres & (centres - 1)) == 0) {
    r.root = std::countr_zero(centres);
    r.parent[r.root] = -1;
    r.order[r.count++] = r.root;
  } else {
    r.root = n;
    r.parent[n] = -1;
    r.order[r.count++] = n;
    for (std::uint32_t l = centres; l != 0; l &= l - 1) {
      const int c = std::countr_zero(l);
      r.parent[c] = n;
      r.order[r.count++] = c;
    }
  }
  for (int i = 0; i < r.count; ++i) {
    const int v = r.order[i];
    // The extra root has no row in adj, and its children are already queued.
    if (v == n) continue;
    for (std::uint32_t nb = adj[v] & ~seen; nb != 0; nb &= nb - 1) {
      const int u = std::countr_zero(nb);
      r.parent[u] = v;
      r.order[r.count++] = u;
    }
    seen |= adj[v];
  }
  return r;
}

void DescribeBranches(const TCentreRooting& rooting, TBranches& branches) {
  // Every branch's children, kept sorted as they come. Breadth-first order
  // read backwards meets all children of a vertex before the vertex itself.
  TShape children[kMaxVertices + 1][kMaxVertices];
  int childCount[kMaxVertices + 1] = {};
  std::fill(std::begin(branches.vertices), std::end(branches.vertices), 0u);
  for (int i = rooting.count - 1; i >= 0; --i) {
    const int v = rooting.order[i];
    const TShape shape = Enclose(children[v], childCount[v]);
    branches.shape[v] = shape;
    if (v < rooting.n) branches.vertices[v] |= Bit(v);
    const int p = rooting.parent[v];
    // Only the root has no parent, and it comes last here.
    if (p < 0) break;
    branches.vertices[p] |= branches.vertices[v];
    TShape* list = children[p];
    int k = childCount[p]++;
    // Insertion from the back keeps the list sorted, so the order in which children arrive cannot
    // change the parent's number.
    for (; k > 0 && shape < list[k - 1]; --k) list[k] = list[k - 1];
    list[k] = shape;
  }
}
