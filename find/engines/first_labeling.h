// The first graceful labeling in the search order, found without walking
// the labelings before it. Fixing Digits[n-1] .. Digits[j] fixes the
// relative order of the labels of vertices j..n, so the digits are settled
// from the slowest down: a witness labeling keeps the order fixed so far, and
// the solver is asked first for one with digit 1 at vertex j, then, when that
// is refuted, for one with a smaller digit than the witness's above the digits
// refuted, until none exists.
//
// This is the usual way to get the least solution in an order from a
// solver that only answers yes or no: one question per digit value, each
// with the order fixed so far as constraints. Symmetry may be broken only for
// the first witness, before any digit is fixed. Every question excludes the
// labelings found before it, so the solver's systematic searches go on
// where the last questions left them (GracefulSolver::FindAnother). Hooks:
// the solver's pump runs once per search node; the report gets the one
// labeling found.
#pragma once

#include "common/step_pump.h"
#include "find/engines/search_result.h"

// Reports the first labeling of the order (number 1), or none.
SearchResult FirstLabeling(const TGraphDef& graph, const LabelingReport& report, StepPump& pump);
