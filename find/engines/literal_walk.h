// The walk through all n! labelings in the counter order, one pump call per
// labeling tried, made cheap: the labels of vertices 2..n keep a fixed
// relative order while Digits[1] runs, so the n labelings of one such block
// are tested together, one bit per value of vertex 1.
//
// The order is the factorial number system (a Lehmer code read with the
// fastest digit first); the block test is bit-parallel: one mask per
// difference, one bit per value of vertex 1. Hooks: `report` gets each
// graceful labeling, the pump runs once per labeling tried, and `maxTries`
// lets the dispatcher walk only a prefix of the order.
#pragma once

#include <cstdint>
#include <limits>

#include "common/step_pump.h"
#include "find/engines/search_result.h"

// With `maxTries`, the walk ends after at least that many labelings (at the
// end of a block) and sets *ranOut when the order went on beyond them.
SearchResult LiteralWalk(const TGraphDef& graph, bool onlyOne, const LabelingReport& report,
                         StepPump& pump,
                         std::uint64_t maxTries = std::numeric_limits<std::uint64_t>::max(),
                         bool* ranOut = nullptr);
