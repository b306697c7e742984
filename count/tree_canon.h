// An exact canonical form of a tree: two trees get the same form exactly when
// they are isomorphic.
#pragma once

#include <cstdint>

#include "count/classes/tree_tables.h"

// The shape of the tree rooted at its centre (count/classes/tree_shape.h);
// a tree with two centres is rooted at an extra vertex between them.
// 2n + 2 bits at most, so up to 31 vertices fit.
using TCanonicalForm = std::uint64_t;

TCanonicalForm CanonicalForm(const TEdgeList& edges, int n);
