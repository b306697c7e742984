#include <cstdint>
#include <vector>

#include "labeling_order.h"
#include "refinements.h"

namespace {

// Nodes of one check: a single slice of the solver's restarts. Longer checks
// were measured slower: a node the solver cannot settle at once is better
// split by the next digit, whose constraints are tighter.
constexpr std::int64_t kCheckNodes = 64;

class DigitSearch {
 public:
  DigitSearch(const TGraphDef& graph, StepPump& pump)
      : n_(graph.VertexCount), solver_(graph, pump), symmetries_(solver_.Symmetries()) {}

  GracefulSolver::Outcome Run(TLabeling& witness) {
    chain_ = {n_};
    if (Descend(n_ - 1, &witness) == Step::Stopped) return GracefulSolver::Outcome::Stopped;
    witness = answer_;
    return GracefulSolver::Outcome::Found;
  }

 private:
  enum class Step { Found, Exhausted, Stopped };

  static Step StepOf(GracefulSolver::Outcome outcome) {
    return outcome == GracefulSolver::Outcome::Stopped ? Step::Stopped : Step::Exhausted;
  }

  // Vertices j+1..n are in chain_ in their order; `witness`, if any, keeps
  // that order. Tries vertex j at each place in the chain, lowest digit first.
  Step Descend(int j, const TLabeling* witness) {
    if (j == 0) return Leaf(witness);
    // Places past the witness's are never needed: its own place has an answer.
    const int last = witness ? DigitOf(*witness, n_, j) - 1 : static_cast<int>(chain_.size());
    for (int place = 0; place <= last; ++place) {
      chain_.insert(chain_.begin() + place, j);
      const Step step = Place(j, place == last ? witness : nullptr);
      chain_.erase(chain_.begin() + place);
      if (step != Step::Exhausted) return step;
    }
    return Step::Exhausted;
  }

  // Vertex j has just been placed in the chain.
  Step Place(int j, const TLabeling* witness) {
    if (witness) return Descend(j - 1, witness);
    SetChainOrder(solver_, chain_, j, symmetries_);
    TLabeling found;
    const auto outcome = solver_.FindOne(found, kCheckNodes);
    if (outcome == GracefulSolver::Outcome::Found) return Descend(j - 1, &found);
    if (outcome == GracefulSolver::Outcome::Undecided) return Descend(j - 1, nullptr);
    return StepOf(outcome);
  }

  // Every vertex is placed: the order is the labeling.
  Step Leaf(const TLabeling* witness) {
    if (witness) {
      answer_ = *witness;
      return Step::Found;
    }
    SetChainOrder(solver_, chain_, 0, symmetries_);
    const auto outcome = solver_.FindOne(answer_);
    return outcome == GracefulSolver::Outcome::Found ? Step::Found : StepOf(outcome);
  }

  int n_;
  GracefulSolver solver_;
  std::vector<GracefulSolver::Symmetry> symmetries_;
  std::vector<int> chain_;
  TLabeling answer_;
};

}  // namespace

GracefulSolver::Outcome SearchDigits(const TGraphDef& graph, TLabeling& witness, StepPump& pump) {
  DigitSearch search(graph, pump);
  return search.Run(witness);
}
