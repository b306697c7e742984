/*
 * Lowers the witness's digits one at a time, from vertex n - 1 down to 1, keeping the order of
 * later vertices fixed. Each labeling the solver finds replaces the witness and the same digit is
 * tried again.
 */
#include <vector>

#include "labeling_order.h"
#include "refinements.h"

void SetChainOrder(GracefulSolver& solver, const std::vector<int>& chain, int j,
                   const std::vector<GracefulSolver::Symmetry>& symmetries) {
  solver.ClearLess();
  for (size_t i = 0; i + 1 < chain.size(); ++i) solver.AddLess(chain[i], chain[i + 1]);
  for (const auto& symmetry : symmetries) {
    if (symmetry.highest < j) solver.AddLess(symmetry.a, symmetry.b);
  }
}

GracefulSolver::Outcome RefineWitness(const TGraphDef& graph, TLabeling& witness, StepPump& pump) {
  const int n = graph.VertexCount;
  GracefulSolver solver(graph, pump);
  const auto symmetries = solver.Symmetries();
  std::vector<int> chain{n};  // vertices j+1..n by increasing label
  for (int j = n - 1; j >= 1; --j) {
    for (;;) {
      const int digit = DigitOf(witness, n, j);
      if (digit == 1) break;
      // A smaller digit: a label below that of the (digit-1)-th smallest later vertex.
      SetChainOrder(solver, chain, j, symmetries);
      // Digit 3 takes chain[1], the second smallest later label; staying below it leaves j a digit
      // of at most 2.
      solver.AddLess(j, chain[digit - 2]);
      TLabeling better;
      const auto outcome = solver.FindOne(better);
      if (outcome == GracefulSolver::Outcome::Stopped) return outcome;
      if (outcome != GracefulSolver::Outcome::Found) break;
      witness = better;
    }
    // A digit d has d - 1 smaller later labels, so index d - 1 keeps the chain sorted.
    chain.insert(chain.begin() + DigitOf(witness, n, j) - 1, j);
  }
  return GracefulSolver::Outcome::Found;
}
