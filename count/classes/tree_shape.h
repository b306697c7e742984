// A tree seen from its centre: the centre found by stripping leaves, the
// rooting there, and the shape of every branch. The shapes give the
// canonical form that decides isomorphism in the candidate walk, and the
// equal sibling branches whose symmetry the least-code search breaks.
#pragma once

#include <cstdint>

#include "common/graph.h"

// Vertices 0..n-1; adj[v] has bit u set for every neighbour u of v.
using TAdjMasks = std::uint32_t[kMaxVertices];

// A branch's shape as a bracket string read as a number: 1, the children's
// strings one after another, 0. The children come in increasing order, so
// equal numbers mean isomorphic rooted branches. Every string starts with a
// 1, so numeric order puts shorter strings first and needs no length test.
// 2 bits per vertex: a whole tree of kMaxVertices plus an extra root fits.
struct TShape {
  std::uint64_t bits = 0;
  int length = 0;
  bool operator==(const TShape&) const = default;
  bool operator<(const TShape& o) const { return bits < o.bits; }
};

// The tree rooted at its centre. A tree with two centres hangs them both
// below an extra root, vertex n, so that its rooting is canonical too.
struct TCentreRooting {
  int n = 0;
  int root = 0;
  int parent[kMaxVertices + 1];  // -1 for the root
  int order[kMaxVertices + 1];   // the root, then breadth first
  int count = 0;                 // entries of order: n, or n + 1 with the extra root
};

// The one or two vertices left when leaves are stripped layer by layer, as a mask.
std::uint32_t Centres(const TAdjMasks& adj, int n);

TCentreRooting RootAtCentre(const TAdjMasks& adj, int n);

// The shape of every branch of the rooting (the extra root's included) and
// the vertices it holds.
struct TBranches {
  TShape shape[kMaxVertices + 1];
  std::uint32_t vertices[kMaxVertices + 1];
};

void DescribeBranches(const TCentreRooting& rooting, TBranches& branches);
