#include "find/engines/first_labeling.h"

#include <cstdint>
#include <vector>

#include "find/engines/graph_analysis.h"
#include "find/engines/labeling_order.h"
#include "find/engines/solver.h"

namespace {

// The constraints of one question: vertices of `chain` keep their label
// order; vertex j gets a label below that of chain[below], and above that of
// chain[least - 2] when digits below `least` are refuted; symmetric parts
// that no order constraint touches (all below j) are taken in one order
// only. Vertex j may also take the least label of those to which an
// automorphism fixing j + 1..n maps it: that only lowers its label.
void SetConstraints(GracefulSolver& solver, const std::vector<int>& chain, int j, int least,
                    int below, const std::vector<Symmetry>& symmetries) {
  solver.ClearLess();
  for (size_t i = 0; i + 1 < chain.size(); ++i) solver.AddLess(chain[i], chain[i + 1]);
  solver.AddLess(j, chain[below]);
  if (least >= 2) solver.AddLess(chain[least - 2], j);
  for (const auto& symmetry : symmetries) {
    if (symmetry.highest <= j) solver.AddLess(symmetry.a, symmetry.b);
  }
}

}  // namespace

SearchResult FirstLabeling(const TGraphDef& graph, const LabelingReport& report, StepPump& pump) {
  SearchResult result;
  const int n = graph.VertexCount;
  GracefulSolver solver(graph, pump);
  const GraphAnalysis analysis(graph);
  const std::vector<Symmetry> symmetries = analysis.Symmetries();
  // Symmetries that the refining questions may break: automorphisms that
  // move only vertices below the one whose digit is asked.
  const std::vector<Symmetry> refining = analysis.StabiliserChain();
  std::vector<int> chain{n};  // vertices j+1..n by increasing label

  TLabeling witness;
  // The first witness may be any graceful labeling: every symmetry can be
  // broken, which makes the proof quick when there is none. A tree has a
  // labeling found at once; there the witness stays as it was, since the
  // refinements that follow depend on it.
  int pivot = 0;
  if (analysis.IsTree()) {
    for (const auto& symmetry : symmetries) solver.AddLess(symmetry.a, symmetry.b);
  } else {
    pivot = BreakEverySymmetry(solver, analysis);
  }
  auto outcome = solver.FindOne(witness);
  if (pivot != 0) solver.RestrictLabels(pivot, 0);
  if (outcome == GracefulSolver::Outcome::Stopped) {
    result.stopped = true;
    return result;
  }
  if (outcome != GracefulSolver::Outcome::Found) return result;

  bool oneFirst = true;  // ask for digit 1 first: the vertex before got it
  for (int j = n - 1; j >= 1; --j) {
    // The digit is at least `least`: the smaller ones are refuted. The first
    // question asks for digit 1 outright, which ends the digit when it is
    // answered (the witnesses that come down one digit at a time cost more);
    // once refuted, the questions go down from the witness's digit, above 1.
    // Where the vertex before did not get digit 1, this one mostly does not
    // either, and one proof below the witness's digit costs less than two:
    // the questions go down from it at once (graphs with cycles numbered
    // along their parts: 4 to 17 % less time; halving the range asked
    // instead took 11 to 33 % more nodes).
    int least = 1;
    while (DigitOf(witness, n, j) > least) {
      const int bound = least == 1 && oneFirst ? 2 : DigitOf(witness, n, j);
      SetConstraints(solver, chain, j, least, bound - 2, refining);
      TLabeling better;
      // Each question excludes the labelings found so far, the witness and
      // those after it in the order, so the solver need not search again
      // where the last questions have been.
      outcome = solver.FindAnother(better);
      if (outcome == GracefulSolver::Outcome::Stopped) {
        result.stopped = true;
        return result;
      }
      if (outcome == GracefulSolver::Outcome::Found) {
        witness = better;
      } else {
        least = bound;
      }
    }
    const int rank = DigitOf(witness, n, j) - 1;
    oneFirst = rank == 0;
    chain.insert(chain.begin() + rank, j);
  }
  result.count = 1;
  result.endedAtFirst = true;
  report(1, witness);
  return result;
}
