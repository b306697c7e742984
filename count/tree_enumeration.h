// Lists one tree of every isomorphism class on n vertices, in the order of
// the candidate codes, through the notifications of a TTreeSink.
#pragma once

#include <cstdint>

#include "common/graph.h"
#include "count/classes/tree_sink.h"
#include "count/classes/tree_tables.h"

// Returns the final TreeCount.
std::int32_t EnumerateTrees(int n, TTreeSink& sink);
