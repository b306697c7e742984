// Two exact ways from a witness (any graceful labeling) to the first
// labeling of the order. Fixing Digits[n-1] .. Digits[j] fixes the relative
// order of the labels of vertices j..n, so the digits are settled from the
// slowest down. Each builds its own solver on the given pump and returns
// Found with the answer in `witness`, or Stopped.
#pragma once

#include <vector>

#include "solver.h"

// Asks the solver for a labeling with a smaller digit at vertex j than the
// witness has, until none exists; then goes on to j - 1.
GracefulSolver::Outcome RefineWitness(const TGraphDef& graph, TLabeling& witness, StepPump& pump);

// Depth first through the digits in the order, each node checked by a short
// solver run: refuted nodes are skipped, undecided ones split by the next
// digit, and a labeling found settles its node's subtree as a witness.
GracefulSolver::Outcome SearchDigits(const TGraphDef& graph, TLabeling& witness, StepPump& pump);

// The constraints of a node: the vertices of `chain` (by increasing label)
// keep their order; symmetric parts that no order constraint touches (all
// below j) are taken in one order only.
void SetChainOrder(GracefulSolver& solver, const std::vector<int>& chain, int j,
                   const std::vector<GracefulSolver::Symmetry>& symmetries);
