// Enumerate's last levels (solver.h, FinishByLabels): with few vertices
// open, a plain backtracking over their labels, without propagation.
#include "find/engines/solver.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

#include "common/bits.h"

namespace {

constexpr std::uint32_t kOddLabels = 0xAAAAAAAAu;
// How many of the largest missing differences FinishByLabels checks for a
// place at each step: one more cost more than it saved.
constexpr int kFinishFitChecks = 2;

}  // namespace

[[gnu::target_clones("arch=x86-64-v3", "popcnt", "default")]] GracefulSolver::Run
GracefulSolver::FinishByLabels(const State& s) {
  Finish f;
  f.state = &s;
  Mask set = 0;  // vertices with a label
  Mask labels = 0;
  for (int v = 1; v <= n_; ++v) {
    if (!IsSingleBit(s.dom[v])) continue;
    set |= Mask{1} << v;
    labels |= s.dom[v];
    f.labeling.Labels[v] = static_cast<std::uint8_t>(LowestBit(s.dom[v]));
  }
  Mask used = 0;  // differences of the edges with both ends set
  for (int e = 0; e < m_; ++e) {
    if ((ends_[e] & set) == ends_[e]) used |= s.diffs[e];
  }
  // The open vertices in an order that closes edges early: each next one has
  // the most edges to vertices set before it, of those the most edges in all
  // (its label narrows the most later steps), then the fewest labels. On
  // random trees of 16 the fewest labels took 13 % fewer instructions than
  // the lowest vertex, and the most edges before them 1 to 11 % fewer again
  // (seeds 16001 to 16006; the path of 16 10 % more).
  const int open = OpenCount(s);
  f.checkStart[0] = 0;
  f.lessStart[0] = 0;
  for (int i = 0; i < open; ++i) {
    int best = 0;
    int bestScore = std::numeric_limits<int>::min();
    for (Mask rest = ~set & fullLabels_; rest != 0; rest &= rest - 1) {  // vertices 1..n
      const int v = LowestBit(rest);
      const int closed = BitCount(neighbours_[v] & set);
      const int score =
          (closed * (kMaxVertices + 1) + degree_[v]) * (kMaxVertices + 1) - BitCount(s.dom[v]);
      if (score > bestScore) {
        best = v;
        bestScore = score;
      }
    }
    f.order[i] = best;
    f.step[best] = i;
    int checks = f.checkStart[i];
    for (Mask es = incident_[best]; es != 0; es &= es - 1) {
      const int e = LowestBit(es);
      if ((ends_[e] & set) == 0) continue;
      f.checkDiffs[checks] = s.diffs[e];
      f.checkDiffsReversed[checks] = BitReverse(s.diffs[e]);
      f.checkOther[checks++] = eu_[e] == best ? ev_[e] : eu_[e];
    }
    f.checkStart[i + 1] = checks;
    set |= Mask{1} << best;
    // An order constraint is checked where its second vertex gets a label.
    int lessCount = f.lessStart[i];
    for (int k = 0; k < static_cast<int>(less_.size()); ++k) {
      const Mask pair = (Mask{1} << less_[k].first) | (Mask{1} << less_[k].second);
      if (((pair >> best) & 1) && (pair & set) == pair) f.lessIndex[lessCount++] = k;
    }
    f.lessStart[i + 1] = lessCount;
  }
  // Per step, the labels set before the finish with an edge to a vertex of
  // this step or after; and which vertices of the finish stop having one.
  Mask later = 0;   // vertices at this step or after
  Mask near = 0;    // and their neighbours
  Mask placed = 0;  // vertices that the finish labels
  for (int i = 0; i < open; ++i) placed |= Mask{1} << f.order[i];
  for (int i = open - 1; i >= 0; --i) {
    const int v = f.order[i];
    later |= Mask{1} << v;
    near |= neighbours_[v];
    f.boundaryLabels[i] = 0;
    for (Mask rest = near & ~later & ~placed; rest != 0; rest &= rest - 1)
      f.boundaryLabels[i] |= Mask{1} << f.labeling.Labels[LowestBit(rest)];
    f.expire[i] = 0;
    f.openEdges[i] = false;
    for (Mask rest = later; rest != 0; rest &= rest - 1)
      f.openEdges[i] = f.openEdges[i] || (neighbours_[LowestBit(rest)] & later) != 0;
  }
  // The labels of the vertices of odd degree sum to the parity of the sum
  // of the differences: where the vertices left are all of one parity of
  // degree, or the free labels all of one parity, that fixes the parity of
  // the labels set so far.
  f.oddLeft[open] = 0;
  f.evenLeft[open] = 0;
  for (int i = open - 1; i >= 0; --i) {
    const bool odd = degree_[f.order[i]] % 2 == 1;
    f.oddDegree[i] = odd ? 1 : 0;
    f.oddLeft[i] = f.oddLeft[i + 1] + odd;
    f.evenLeft[i] = f.evenLeft[i + 1] + !odd;
  }
  int oddSum = 0;
  for (Mask rest = set & ~placed; rest != 0; rest &= rest - 1) {
    const int v = LowestBit(rest);
    if (degree_[v] % 2 == 1) oddSum += f.labeling.Labels[v];
  }
  f.oddSum = oddSum & 1;
  for (int i = 0; i < open; ++i) {
    int last = -1;  // the last step of a neighbour
    for (Mask rest = neighbours_[f.order[i]] & placed; rest != 0; rest &= rest - 1)
      last = std::max(last, f.step[LowestBit(rest)]);
    f.keep[i] = last > i ? ~Mask{0} : 0;
    if (last > i) f.expire[last] |= Mask{1} << i;
  }
  f.open = open;
  if (!Place(f, fullLabels_ & ~labels, used)) {
    aborted_ = true;
    return Run::Stop;
  }
  return Run::Paused;  // go on
}

[[gnu::always_inline]] inline bool GracefulSolver::LargestFit(const Finish& f, int i,
                                                              Mask freeLabels, Mask usedDiffs,
                                                              Mask boundary) const {
  // The labels that an open edge may join: free ones, and those of set
  // vertices with an edge to a vertex still open.
  // Two free labels only where an edge joins two vertices still open.
  const Mask reachable = (f.openEdges[i] ? freeLabels : 0) | f.boundaryLabels[i] | boundary;
  Mask missing = fullDiffs_ & ~usedDiffs;
  for (int k = 0; k < kFinishFitChecks && missing != 0; ++k) {
    const int d = HighestBit(missing);
    missing &= ~(Mask{1} << d);
    // Two labels d apart, the lower or the upper one free.
    if (((freeLabels & (reachable >> d)) | (reachable & (freeLabels >> d))) == 0) return false;
  }
  return true;
}

[[gnu::always_inline]] inline GracefulSolver::Mask GracefulSolver::Candidates(
    const Finish& f, int i, Mask freeLabels, Mask usedDiffs, Mask usedReversed,
    Mask boundary) const {
  if (!LargestFit(f, i, freeLabels, usedDiffs, boundary)) return 0;  // nothing below
  const int v = f.order[i];
  // The labels that the order constraints and every closed edge still allow,
  // as one mask: an edge reaches its far end's label plus or minus each
  // difference that it may take and no closed edge has taken.
  Mask candidates = f.state->dom[v] & freeLabels;
  for (int k = f.lessStart[i]; k < f.lessStart[i + 1]; ++k) {
    const auto& [a, b] = less_[f.lessIndex[k]];
    candidates &=
        a == v ? (Mask{1} << f.labeling.Labels[b]) - 1 : ~((Mask{2} << f.labeling.Labels[a]) - 1);
  }
  const int first = f.checkStart[i];
  const int last = f.checkStart[i + 1];
  for (int c = first; c < last; ++c) {
    const int far = f.labeling.Labels[f.checkOther[c]];
    // As in EdgePass: the reversed mask shifted down gives far - d.
    candidates &= ((f.checkDiffs[c] & ~usedDiffs) << far) |
                  ((f.checkDiffsReversed[c] & ~usedReversed) >> (31 - far));
  }
  return candidates;
}

[[gnu::always_inline]] inline bool GracefulSolver::ParityFits(const Finish& f, int i,
                                                              Mask freeLabels, int oddSum,
                                                              int freeSum) const {
  const int want = parity_ ^ oddSum;  // of the labels the odd vertices left take
  if (f.evenLeft[i] == 0) return freeSum == want;
  if (f.oddLeft[i] == 0 || (freeLabels & kOddLabels) == 0) return want == 0;
  if ((freeLabels & ~kOddLabels) == 0) return (f.oddLeft[i] & 1) == want;
  return true;
}

// Built also for x86-64-v3, whose shifts by a register count, bit scans
// and and-not take 8 % fewer instructions here (the tree of seed 16005).
[[gnu::target_clones("arch=x86-64-v3", "default")]] bool GracefulSolver::Place(Finish& f,
                                                                               Mask freeLabels,
                                                                               Mask usedDiffs) {
  if (f.open == 0) return sink_(f.labeling);
  // (Working out the next step's parity and largest-difference checks once
  // per step for all its labels spared steps but cost more: 16005, 6 to
  // 38 % more instructions.)
  // Per step: the candidates not tried yet, the free labels and the
  // differences taken before it.
  std::array<Mask, kMaxVertices> rest;
  std::array<Mask, kMaxVertices> freeAt;
  std::array<Mask, kMaxVertices> usedAt;
  std::array<Mask, kMaxVertices> usedReversedAt;  // bit 31 - d for difference d
  // The labels of the vertices labelled here with an edge to one still open.
  std::array<Mask, kMaxVertices> boundaryAt;
  // The parities of the labels of the vertices of odd degree labelled so
  // far, and of the free labels.
  std::array<int, kMaxVertices> oddSumAt;
  std::array<int, kMaxVertices> freeSumAt;
  int i = 0;
  oddSumAt[0] = f.oddSum;
  freeSumAt[0] = 0;
  for (Mask labels = freeLabels; labels != 0; labels &= labels - 1)
    freeSumAt[0] ^= LowestBit(labels) & 1;
  freeAt[0] = freeLabels;
  usedAt[0] = usedDiffs;
  usedReversedAt[0] = BitReverse(usedDiffs);
  boundaryAt[0] = 0;
  rest[0] = ParityFits(f, 0, freeLabels, oddSumAt[0], freeSumAt[0])
                ? Candidates(f, 0, freeLabels, usedDiffs, usedReversedAt[0], 0)
                : 0;
  for (;;) {
    if (rest[i] == 0) {
      if (i == 0) return true;
      --i;
      continue;
    }
    const int l = LowestBit(rest[i]);
    rest[i] &= rest[i] - 1;
    f.labeling.Labels[f.order[i]] = static_cast<std::uint8_t>(l);
    const int first = f.checkStart[i];
    const int last = f.checkStart[i + 1];
    Mask diffs = usedAt[i];
    Mask reversed = usedReversedAt[i];
    if (last - first == 1) {
      // A single edge has a difference that the candidates left free.
      const int d = std::abs(l - f.labeling.Labels[f.checkOther[first]]);
      diffs |= Mask{1} << d;
      reversed |= (Mask{1} << 31) >> d;
    } else {
      // Two edges that v closes may still want one difference.
      bool fits = true;
      for (int c = first; c < last && fits; ++c) {
        const int d = std::abs(l - f.labeling.Labels[f.checkOther[c]]);
        const Mask bit = Mask{1} << d;
        fits = (diffs & bit) == 0;
        diffs |= bit;
        reversed |= (Mask{1} << 31) >> d;
      }
      if (!fits) continue;
    }
    if (i + 1 == f.open) {
      if (!sink_(f.labeling)) return false;
      continue;
    }
    Mask boundary = boundaryAt[i] | ((Mask{1} << l) & f.keep[i]);
    for (Mask gone = f.expire[i]; gone != 0; gone &= gone - 1)
      boundary &= ~(Mask{1} << f.labeling.Labels[f.order[LowestBit(gone)]]);
    ++i;
    freeAt[i] = freeAt[i - 1] & ~(Mask{1} << l);
    usedAt[i] = diffs;
    usedReversedAt[i] = reversed;
    boundaryAt[i] = boundary;
    oddSumAt[i] = oddSumAt[i - 1] ^ (l & f.oddDegree[i - 1]);
    freeSumAt[i] = freeSumAt[i - 1] ^ (l & 1);
    rest[i] = ParityFits(f, i, freeAt[i], oddSumAt[i], freeSumAt[i])
                  ? Candidates(f, i, freeAt[i], diffs, reversed, boundary)
                  : 0;
  }
}
