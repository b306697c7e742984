// Every unlabeled tree on n vertices exactly once, as the level sequence of
// the tree rooted at its centre. The rooted trees come from the successor
// rule of Beyer and Hedetniemi ("Constant time generation of rooted trees",
// SIAM J. Comput. 9, 1980); a free tree is kept in its one centre rooting.
// Hook: the visit callback sees each sequence once and can stop the walk.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// levels[0] is the root (level 1); a vertex's parent is the nearest earlier
// vertex one level up. Children come in decreasing order of their branches'
// level sequences, so the first child heads a tallest branch.
using TLevelSequence = std::vector<std::uint8_t>;

// Calls visit once per free tree, in the order of the rooted-tree
// generator. A visit returning false stops the walk. Returns the number of
// trees visited. The walk skips the rootings that cannot be central in
// runs; pulse, when given, is called every few thousand rootings walked
// (free trees can be tens of milliseconds apart) and stops the walk by
// returning false.
std::int64_t ForEachFreeTree(int n, const std::function<bool(const TLevelSequence&)>& visit,
                             const std::function<bool()>& pulse = {});
