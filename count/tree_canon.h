// An exact canonical form of a tree: two trees get the same form exactly when
// they are isomorphic.
#pragma once

#include <string>

#include "tree_enumeration.h"

// The AHU parenthesis string of the tree rooted at its centre; for a tree
// with two centres, the smaller of the two strings.
std::string CanonicalForm(const TEdgeList& edges, int n);
