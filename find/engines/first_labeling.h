// The first graceful labeling in the search order, found without walking
// the labelings before it. Fixing Digits[n-1] .. Digits[j] fixes the
// relative order of the labels of vertices j..n, so the digits are settled
// from the slowest down: a witness labeling keeps the order fixed so far, and
// the solver is asked for one with a smaller digit at vertex j until none
// exists.
#pragma once

#include "common/step_pump.h"
#include "find/engines/search_result.h"

// Reports the first labeling of the order (number 1), or none.
SearchResult FirstLabeling(const TGraphDef& graph, const LabelingReport& report, StepPump& pump);
