// The count of the trees on n vertices, whichever engine suits n: the
// candidate walk (EnumerateTrees) while it is quick, the class engine
// (EnumerateTreeClasses) above. Both report the same trees, numbers and
// blocks, so the client cannot tell them apart.
#pragma once

#include <cstdint>

#include "count/classes/tree_sink.h"

class StepPump;

// Up to this many vertices the candidate walk finishes within about a
// second; the class engine takes over above.
constexpr int kCandidateWalkLimit = 11;

// n = 2..20. The pump, when given, is called with every Idle, and a false
// from it stops the count as a false Idle does. Returns the number of trees
// reported.
std::int32_t CountTrees(int n, TTreeSink& sink, StepPump* pump = nullptr);
