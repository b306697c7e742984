#include "first_labeling.h"

#include <cstdint>
#include <vector>

#include "race.h"
#include "refinements.h"
#include "solver.h"

namespace {

// With n - 1 edges: connected.
bool IsTree(const TGraphDef& graph) {
  std::uint32_t reached = 1u << 1;
  for (bool grew = true; grew;) {
    grew = false;
    for (int e = 1; e <= graph.EdgeCount(); ++e) {
      const std::uint32_t ends = (1u << graph.Edges[e].A) | (1u << graph.Edges[e].B);
      if ((reached & ends) != 0 && (reached & ends) != ends) {
        reached |= ends;
        grew = true;
      }
    }
  }
  return reached == (((1u << (graph.VertexCount + 1)) - 1) & ~1u);
}

// Any graceful labeling. Every symmetry can be broken, which makes the
// proof quick when there is none; on a tree one is found at once.
GracefulSolver::Outcome FirstWitness(const TGraphDef& graph, TLabeling& witness, StepPump& pump) {
  const int n = graph.VertexCount;
  GracefulSolver solver(graph, pump);
  for (const auto& symmetry : solver.Symmetries()) solver.AddLess(symmetry.a, symmetry.b);
  if (!IsTree(graph)) {
    for (const auto& [a, b] : solver.ComponentSymmetries()) solver.AddLess(a, b);
    const int pivot = solver.ComplementPivot();
    if (pivot != 0) solver.RestrictLabels(pivot, ((1u << ((n + 1) / 2 + 1)) - 1) & ~1u);
  }
  return solver.FindOne(witness);
}

GracefulSolver::Outcome Refine(const TGraphDef& graph, TLabeling& witness, StepPump& pump,
                               Refinement refinement) {
  switch (refinement) {
    case Refinement::Witness: return RefineWitness(graph, witness, pump);
    case Refinement::Digits: return SearchDigits(graph, witness, pump);
    case Refinement::Race: break;
  }
  TLabeling answers[2] = {witness, witness};
  const std::vector<RaceAttempt> attempts = {
      [&](StepPump& own) { return RefineWitness(graph, answers[0], own) == GracefulSolver::Outcome::Found; },
      [&](StepPump& own) { return SearchDigits(graph, answers[1], own) == GracefulSolver::Outcome::Found; }};
  const int winner = RaceToFinish(attempts, pump);
  if (winner < 0) return GracefulSolver::Outcome::Stopped;
  witness = answers[winner];
  return GracefulSolver::Outcome::Found;
}

}  // namespace

SearchResult FirstLabeling(const TGraphDef& graph, const LabelingReport& report, StepPump& pump,
                           Refinement refinement) {
  SearchResult result;
  TLabeling witness;
  auto outcome = FirstWitness(graph, witness, pump);
  if (outcome == GracefulSolver::Outcome::Found) outcome = Refine(graph, witness, pump, refinement);
  if (outcome == GracefulSolver::Outcome::Stopped) {
    result.stopped = true;
    return result;
  }
  if (outcome != GracefulSolver::Outcome::Found) return result;
  result.count = 1;
  result.endedAtFirst = true;
  report(1, witness);
  return result;
}
