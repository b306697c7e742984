// Singleton consistency, as finite-domain constraint solvers use it, on the
// labels at both ends of the range and the leaves: every open vertex of one
// edge that may take one of them is fixed to it in turn, a copy of the state
// propagated, and the label dropped where the copy fails. Those labels carry
// the largest differences, on which the proofs that no labeling is left
// turn; most other labels, and the same labels at vertices of more edges,
// pass such a test. Hook: StartAt probes the root of each systematic search
// of FindOne on a graph with cycles, before it branches.
#include "common/bits.h"
#include "find/engines/solver.h"

namespace {

// Labels this close to either end of 1..n are probed.
constexpr int kProbedEnds = 2;

}  // namespace

bool GracefulSolver::ProbeEnds(State& s) const {
  const Mask low = ((Mask{1} << (kProbedEnds + 1)) - 1) & ~Mask{1};
  const Mask high = fullLabels_ & ~((Mask{1} << (n_ + 1 - kProbedEnds)) - 1);
  for (int v = 1; v <= n_; ++v) {
    if (degree_[v] != 1 || IsSingleBit(s.dom[v])) continue;
    for (Mask tried = s.dom[v] & (low | high); tried != 0; tried &= tried - 1) {
      const int label = LowestBit(tried);
      // An earlier label dropped may have taken this one with it.
      if (((s.dom[v] >> label) & 1) == 0) continue;
      State fixed = s;
      fixed.dom[v] = Mask{1} << label;
      if (Propagate(fixed, {Mask{1} << v, 0})) continue;
      s.dom[v] &= ~(Mask{1} << label);
      if (!Propagate(s, {Mask{1} << v, 0})) return false;
    }
  }
  return true;
}

bool GracefulSolver::StartAt(State& root, bool randomised) {
  // Only the systematic searches of FindOne on graphs with cycles: the
  // randomised probe starts afresh every slice, where probing cost more than
  // it saved. Their roots are alike within one question, so one probe serves both.
  const bool probed = firstOnly_ && !tree_ && !randomised;
  if (probed && rootProbe_ != RootProbe::NotYet) {
    root = probedRoot_;
    return rootProbe_ == RootProbe::Alive;
  }
  root = Root();
  const bool alive =
      Propagate(root, {fullLabels_ | 1u, (Mask{1} << m_) - 1}) && (!probed || ProbeEnds(root));
  if (probed) {
    probedRoot_ = root;
    rootProbe_ = alive ? RootProbe::Alive : RootProbe::DeadEnd;
  }
  return alive;
}
