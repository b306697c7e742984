// The symmetry the least-code search breaks: in the tree rooted at its
// centre, each vertex's nearest earlier twin, a sibling whose branch has the
// same shape (swapping the two branches is an automorphism). Read from the
// edges through the centre rooting and the branch shapes, or straight from a
// level sequence rooted at a centre, whose equal sibling branches stand side
// by side as equal runs (ForEachFreeTree gives every tree so).
#pragma once

#include <cstdint>

#include "common/graph.h"
#include "count/classes/free_trees.h"
#include "count/classes/tree_shape.h"

// Vertices 0..n-1; a tree with two centres hangs them below an extra root,
// vertex n, as the centre rooting does.
struct TTwinRooting {
  int root = 0;
  int parent[kMaxVertices + 1];            // -1 for the root
  int twin[kMaxVertices];                  // the nearest earlier twin, or -1
  std::uint32_t branch[kMaxVertices + 1];  // the vertices of each branch
};

TTwinRooting TwinsFromEdges(const TAdjMasks& adj, int n);
TTwinRooting TwinsFromLevels(const TLevelSequence& levels);
