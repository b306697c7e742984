// An exact canonical form of a tree: two trees get the same form exactly when
// they are isomorphic.
#pragma once

#include <cstdint>

#include "count/tree_enumeration.h"

// The AHU parenthesis code of the tree rooted at its centre, as bits ('(' is
// 1, ')' is 0; the leading 1 marks where it starts), with the children of
// every vertex ordered by their own codes. For a tree with two centres, the
// smaller of the two codes. 2n bits, so up to 32 vertices fit.
using TCanonicalForm = std::uint64_t;

TCanonicalForm CanonicalForm(const TEdgeList& edges, int n);
