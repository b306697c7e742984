// All graceful labelings found by the solver, then reported in the search
// order: each one's position in the order is computed, the positions are
// sorted, and the labelings are decoded from them one by one.
//
// The solver enumerates one labeling of each orbit under the symmetries of
// graph_analysis.h (the lex-leader way: one order constraint per pair of
// blocks that may trade places) and of each pair of complements (one search
// per edge, with labels 1 and n on its ends); the orbits are expanded back,
// ranked in the factorial number system (labeling_order.h) and sorted.
// Hooks: the pump runs once per labeling stored and once per labeling
// reported; past `limit` labelings the caller falls back to the literal
// walk. Up to `runSize` positions are kept in memory (8 bytes each), the
// rest go to a temporary file in sorted runs (position_runs.h).
#pragma once

#include <cstdint>

#include "common/step_pump.h"
#include "find/engines/search_result.h"

struct AllLabelingsResult {
  SearchResult search;
  // More labelings than `limit`: nothing was reported, the caller must use
  // another engine.
  bool gaveUp = false;
};

// Positions kept in memory by default: 128 MB.
constexpr std::uint64_t kPositionRun = std::uint64_t{1} << 24;

AllLabelingsResult AllLabelings(const TGraphDef& graph, bool onlyOne, const LabelingReport& report,
                                StepPump& pump, std::uint64_t limit,
                                std::uint64_t runSize = kPositionRun);
