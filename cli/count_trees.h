// The whole count of trees on n vertices with the engine the counter window
// uses for that n: the candidate walk up to kCandidateWalkLimit vertices,
// the class engine on all cores above. The sink's Idle is the only way to
// stop it.
#pragma once

#include <cstdint>

#include "count/tree_enumeration.h"

std::int32_t CountAllTrees(int n, TTreeSink& sink);
