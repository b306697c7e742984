/*
 * Reduces an edge list to the shape code of the tree rooted at its centre.
 */
#include "count/tree_canon.h"

#include "count/classes/tree_shape.h"

TCanonicalForm CanonicalForm(const TEdgeList& edges, int n) {
  TAdjMasks adj{};
  // Vertices count from 1 in the edges but from 0 in the masks: edge (1, 3) sets bit 2 of adj[0]
  // and bit 0 of adj[2].
  for (const auto& [a, b] : edges) {
    adj[a - 1] |= std::uint32_t{1} << (b - 1);
    adj[b - 1] |= std::uint32_t{1} << (a - 1);
  }
  const TCentreRooting rooting = RootAtCentre(adj, n);
  TBranches branches;
  DescribeBranches(rooting, branches);
  return branches.shape[rooting.root].bits;
}
