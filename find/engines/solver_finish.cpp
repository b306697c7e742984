// Enumerate's last levels (solver.h, FinishByLabels): with few vertices
// open, a plain backtracking over their labels, without propagation, whose
// last four steps try every order of the four labels left at once.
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
// The same before the last four steps, whose check of every order costs
// more than a step: four there took 1.5 % fewer instructions than two
// (16005).
constexpr int kBlockFitChecks = 4;

// Eight lanes of 32 bits: one register where the processor has AVX2 (the
// x86-64-v3 build of Place), two or more elsewhere.
using Lanes = std::int32_t __attribute__((vector_size(32)));
// The 24 orders of four labels, as three vectors of eight lanes: in vector
// w, lane p gives step k the label kPick[k][w][p] of the four free ones,
// lowest first; the orders run as the steps would try them.
using Picks = std::array<std::array<Lanes, 3>, 4>;
constexpr Picks kPick = [] {
  std::array<std::array<int, 24>, 4> ranks{};
  std::array<int, 4> order = {0, 1, 2, 3};
  int p = 0;
  do {
    for (int k = 0; k < 4; ++k) ranks[k][p] = order[k];
    ++p;
  } while (std::next_permutation(order.begin(), order.end()));
  Picks pick{};
  for (int k = 0; k < 4; ++k) {
    for (int w = 0; w < 3; ++w) {
      const int* r = ranks[k].data() + 8 * w;
      pick[k][w] = Lanes{r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]};
    }
  }
  return pick;
}();
constexpr Lanes kLaneBit = {1, 2, 4, 8, 16, 32, 64, 128};
// The orders (bit p for order p) that give step k a label of rank below r
// among the four: kRankBelow[k][r].
constexpr auto kRankBelow = [] {
  std::array<std::array<std::uint32_t, 5>, 4> below{};
  std::array<int, 4> order = {0, 1, 2, 3};
  int p = 0;
  do {
    for (int k = 0; k < 4; ++k) {
      for (int r = order[k] + 1; r <= 4; ++r) below[k][r] |= std::uint32_t{1} << p;
    }
    ++p;
  } while (std::next_permutation(order.begin(), order.end()));
  return below;
}();
// The orders that give step k the label of rank r among the four.
constexpr std::uint32_t RankIs(int k, int r) { return kRankBelow[k][r + 1] & ~kRankBelow[k][r]; }

}  // namespace

[[gnu::target_clones("arch=x86-64-v3", "popcnt", "default")]] GracefulSolver::Run
GracefulSolver::FinishByLabels(const State& s) {
  Finish f;
  f.state = &s;
  f.step.fill(-1);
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
  // Each score is kept with its vertex as one key, the largest key the
  // highest score and of those the lowest vertex, and raised as its
  // neighbours get steps: no branch on a score.
  const Mask openVertices = ~set & fullLabels_;  // vertices 1..n
  const int open = BitCount(openVertices);
  constexpr int kClosedWeight = (kMaxVertices + 1) * (kMaxVertices + 1) * 32;
  std::array<int, kMaxVertices + 1> key;
  for (Mask rest = openVertices; rest != 0; rest &= rest - 1) {
    const int v = LowestBit(rest);
    const int closed = BitCount(neighbours_[v] & set);
    const int score =
        (closed * (kMaxVertices + 1) + degree_[v]) * (kMaxVertices + 1) - BitCount(s.dom[v]);
    key[v] = score * 32 + (31 - v);
  }
  Mask labelledHere = 0;  // the vertices of the steps so far
  f.checkStart[0] = 0;
  f.lessStart[0] = 0;
  for (int i = 0; i < open; ++i) {
    int bestKey = std::numeric_limits<int>::min();
    for (Mask rest = openVertices & ~labelledHere; rest != 0; rest &= rest - 1)
      bestKey = std::max(bestKey, key[LowestBit(rest)]);
    const int best = 31 - (bestKey & 31);
    for (Mask rest = neighbours_[best] & openVertices; rest != 0; rest &= rest - 1)
      key[LowestBit(rest)] += kClosedWeight;
    f.order[i] = best;
    f.step[best] = i;
    int checks = f.checkStart[i];
    for (Mask es = incident_[best]; es != 0; es &= es - 1) {
      const int e = LowestBit(es);
      if ((ends_[e] & set) == 0) continue;
      f.checkDiffs[checks] = s.diffs[e];
      f.checkDiffsReversed[checks] = BitReverse(s.diffs[e]);
      const int other = eu_[e] == best ? ev_[e] : eu_[e];
      f.checkOther[checks] = other;
      f.checkStep[checks++] = (labelledHere >> other) & 1 ? f.step[other] : -1;
    }
    f.checkStart[i + 1] = checks;
    set |= Mask{1} << best;
    labelledHere |= Mask{1} << best;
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
  const Mask placed = openVertices;  // vertices that the finish labels
  Mask later = 0;                    // vertices at this step or after
  Mask boundary = 0;                 // the vertices set before with an edge to one of them
  Mask boundaryLabels = 0;
  bool joined = false;  // an edge joins two of them
  for (int i = open - 1; i >= 0; --i) {
    const int v = f.order[i];
    joined = joined || (neighbours_[v] & later) != 0;
    later |= Mask{1} << v;
    for (Mask rest = neighbours_[v] & ~placed & ~boundary; rest != 0; rest &= rest - 1)
      boundaryLabels |= Mask{1} << f.labeling.Labels[LowestBit(rest)];
    boundary |= neighbours_[v] & ~placed;
    f.boundaryLabels[i] = boundaryLabels;
    f.expire[i] = 0;
    f.openEdges[i] = joined;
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
  PlanLastFour(f);
  if (!Place(f, fullLabels_ & ~labels, used)) {
    aborted_ = true;
    return Run::Stop;
  }
  return Run::Paused;  // go on
}

void GracefulSolver::PlanLastFour(Finish& f) const {
  const int first = f.open - 4;
  if (first < 0) return;
  // Step by step the edges to vertices labelled before the four, then
  // those among them.
  int count = 0;
  for (int k = 0; k < 4; ++k) {
    f.lastStart[k] = count;
    for (int c = f.checkStart[first + k]; c < f.checkStart[first + k + 1]; ++c) {
      if (f.checkStep[c] < first) f.lastFar[count++] = f.checkOther[c];
    }
  }
  f.lastStart[4] = count;
  f.lastRestricted = 0;
  for (int k = 0; k < 4; ++k) {
    if (restrict_[f.order[first + k]] != 0) f.lastRestricted |= Mask{1} << k;
    for (int c = f.checkStart[first + k]; c < f.checkStart[first + k + 1]; ++c) {
      if (f.checkStep[c] < first) continue;
      f.lastStep[count] = k;
      f.lastFar[count++] = f.checkStep[c] - first;
    }
  }
  f.lastEdges = count;
  // The order constraints that the four complete.
  f.lastOrders = (Mask{1} << 24) - 1;
  f.lastLessCount = 0;
  for (int q = f.lessStart[first]; q < f.lessStart[f.open]; ++q) {
    const auto& [below, above] = less_[f.lessIndex[q]];
    const int at = f.step[below] - first;
    const int to = f.step[above] - first;
    if (at >= 0 && to >= 0) {
      // Rank of `below` under rank of `above`: below some rank r, and `above` not.
      Mask orders = 0;
      for (int r = 0; r < 4; ++r) orders |= RankIs(at, r) & ~kRankBelow[to][r + 1];
      f.lastOrders &= orders;
    } else {
      const int n = f.lastLessCount++;
      f.lastLessStep[n] = at >= 0 ? at : to;
      f.lastLessFar[n] = at >= 0 ? above : below;
      f.lastLessBelow[n] = at >= 0;
    }
  }
}

template <int Checks>
[[gnu::always_inline]] inline bool GracefulSolver::LargestFit(const Finish& f, int i,
                                                              Mask freeLabels, Mask usedDiffs,
                                                              Mask boundary) const {
  // The labels that an open edge may join: free ones, and those of set
  // vertices with an edge to a vertex still open.
  // Two free labels only where an edge joins two vertices still open.
  const Mask reachable = (f.openEdges[i] ? freeLabels : 0) | f.boundaryLabels[i] | boundary;
  Mask missing = fullDiffs_ & ~usedDiffs;
  for (int k = 0; k < Checks && missing != 0; ++k) {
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
  if (!LargestFit<kFinishFitChecks>(f, i, freeLabels, usedDiffs, boundary))
    return 0;  // nothing below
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

[[gnu::always_inline]] inline bool GracefulSolver::PlaceLastFour(Finish& f, int i, Mask freeLabels,
                                                                 Mask usedDiffs) {
  // The edges left are as many as the differences missing, so the orders of
  // the four free labels whose edges take every missing difference are the
  // labelings: all 24 are checked at once, without a branch on a label. The
  // backtracking over the finish's steps mispredicted more branches than it
  // tried labels (callgrind's model), which cost it more than its
  // instructions.
  Lanes four = {};  // the free labels, lowest first
  Mask rest = freeLabels;
  for (int k = 0; k < 4; ++k) {
    four[k] = LowestBit(rest);
    rest &= rest - 1;
  }
  const Lanes one = Lanes{} + 1;
  Lanes taken0 = {};  // the differences each order gives
  Lanes taken1 = {};
  Lanes taken2 = {};
  // The edges to vertices labelled before the four: per step, the
  // differences that each free label would give, spread over the orders.
#pragma GCC unroll 4
  for (int k = 0; k < 4; ++k) {
    Lanes bits = {};
    for (int q = f.lastStart[k]; q < f.lastStart[k + 1]; ++q) {
      Lanes d = four - f.labeling.Labels[f.lastFar[q]];
      bits |= one << (d < 0 ? -d : d);
    }
    taken0 |= __builtin_shuffle(bits, kPick[k][0]);
    taken1 |= __builtin_shuffle(bits, kPick[k][1]);
    taken2 |= __builtin_shuffle(bits, kPick[k][2]);
  }
  // The edges among the four, with the labels each order gives both ends.
  for (int q = f.lastStart[4]; q < f.lastEdges; ++q) {
    const auto& near = kPick[f.lastStep[q]];
    const auto& far = kPick[f.lastFar[q]];
    Lanes d0 = __builtin_shuffle(four, near[0]) - __builtin_shuffle(four, far[0]);
    Lanes d1 = __builtin_shuffle(four, near[1]) - __builtin_shuffle(four, far[1]);
    Lanes d2 = __builtin_shuffle(four, near[2]) - __builtin_shuffle(four, far[2]);
    taken0 |= one << (d0 < 0 ? -d0 : d0);
    taken1 |= one << (d1 < 0 ? -d1 : d1);
    taken2 |= one << (d2 < 0 ? -d2 : d2);
  }
  const int missing = static_cast<int>(fullDiffs_ & ~usedDiffs);
  std::array<Lanes, 3> hits = {taken0 == missing, taken1 == missing, taken2 == missing};
  // One bit an order: 8 w + p for lane p of vector w.
  Lanes bits = (hits[0] & kLaneBit) | (hits[1] & (kLaneBit << 8)) | (hits[2] & (kLaneBit << 16));
  bits |= __builtin_shuffle(bits, Lanes{4, 5, 6, 7, 0, 1, 2, 3});
  bits |= __builtin_shuffle(bits, Lanes{2, 3, 0, 1, 6, 7, 4, 5});
  bits |= __builtin_shuffle(bits, Lanes{1, 0, 3, 2, 5, 4, 7, 6});
  // The order constraints between the four are kept by the same orders
  // every time; one with a vertex labelled before them by the orders that
  // give the other end a rank below (or not below) the free labels under
  // that label. A restricted vertex keeps the orders that give it a rank
  // of an allowed label.
  Mask found = static_cast<Mask>(bits[0]) & f.lastOrders;
  for (int q = 0; q < f.lastLessCount; ++q) {
    const int k = f.lastLessStep[q];
    const Mask under = (Mask{1} << f.labeling.Labels[f.lastLessFar[q]]) - 1;
    const Mask orders = kRankBelow[k][BitCount(freeLabels & under)];
    found &= f.lastLessBelow[q] ? orders : ~orders;
  }
  for (Mask restricted = f.lastRestricted; restricted != 0; restricted &= restricted - 1) {
    const int k = LowestBit(restricted);
    const Mask allowed = f.state->dom[f.order[i + k]];
    Mask orders = 0;
    int rank = 0;
    for (Mask labels = freeLabels; labels != 0; labels &= labels - 1, ++rank) {
      if (allowed & labels & (0u - labels)) orders |= RankIs(k, rank);
    }
    found &= orders;
  }
  for (; found != 0; found &= found - 1) {
    const int p = LowestBit(found);
    for (int k = 0; k < 4; ++k) {
      f.labeling.Labels[f.order[i + k]] = static_cast<std::uint8_t>(four[kPick[k][p / 8][p % 8]]);
    }
    if (!sink_(f.labeling)) return false;
  }
  return true;
}

template <int Left>
[[gnu::always_inline]] inline bool GracefulSolver::PlaceSteps(Finish& f, int i, Mask freeLabels,
                                                              Mask usedDiffs, Mask usedReversed,
                                                              Mask boundary, int oddSum,
                                                              int freeSum) {
  if constexpr (Left == 4) {
    // Their quick checks still end most of the calls before the block
    // (16005: 9 % fewer instructions).
    if (!ParityFits(f, i, freeLabels, oddSum, freeSum) ||
        !LargestFit<kBlockFitChecks>(f, i, freeLabels, usedDiffs, boundary))
      return true;
    return PlaceLastFour(f, i, freeLabels, usedDiffs);
  }
  if (!ParityFits(f, i, freeLabels, oddSum, freeSum)) return true;
  Mask rest = Candidates(f, i, freeLabels, usedDiffs, usedReversed, boundary);
  if (rest == 0) return true;
  const int v = f.order[i];
  const int first = f.checkStart[i];
  const int last = f.checkStart[i + 1];
  for (; rest != 0; rest &= rest - 1) {
    const int l = LowestBit(rest);
    f.labeling.Labels[v] = static_cast<std::uint8_t>(l);
    Mask diffs = usedDiffs;
    Mask reversed = usedReversed;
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
    if constexpr (Left <= 1) {
      if (!sink_(f.labeling)) return false;
    } else {
      Mask next = boundary | ((Mask{1} << l) & f.keep[i]);
      for (Mask gone = f.expire[i]; gone != 0; gone &= gone - 1)
        next &= ~(Mask{1} << f.labeling.Labels[f.order[LowestBit(gone)]]);
      if (!PlaceSteps<Left - 1>(f, i + 1, freeLabels & ~(Mask{1} << l), diffs, reversed, next,
                                oddSum ^ (l & f.oddDegree[i]), freeSum ^ (l & 1)))
        return false;
    }
  }
  return true;
}

// Built also for x86-64-v3, whose shifts by a register count, bit scans
// and and-not take 8 % fewer instructions here (the tree of seed 16005).
[[gnu::target_clones("arch=x86-64-v3", "default")]] bool GracefulSolver::Place(Finish& f,
                                                                               Mask freeLabels,
                                                                               Mask usedDiffs) {
  int freeSum = 0;
  for (Mask labels = freeLabels; labels != 0; labels &= labels - 1)
    freeSum ^= LowestBit(labels) & 1;
  const Mask reversed = BitReverse(usedDiffs);
  switch (f.open) {
    case 0:
      return sink_(f.labeling);
    case 1:
      return PlaceSteps<1>(f, 0, freeLabels, usedDiffs, reversed, 0, f.oddSum, freeSum);
    case 2:
      return PlaceSteps<2>(f, 0, freeLabels, usedDiffs, reversed, 0, f.oddSum, freeSum);
    case 3:
      return PlaceSteps<3>(f, 0, freeLabels, usedDiffs, reversed, 0, f.oddSum, freeSum);
    case 4:
      return PlaceSteps<4>(f, 0, freeLabels, usedDiffs, reversed, 0, f.oddSum, freeSum);
    case 5:
      return PlaceSteps<5>(f, 0, freeLabels, usedDiffs, reversed, 0, f.oddSum, freeSum);
    case 6:
      return PlaceSteps<6>(f, 0, freeLabels, usedDiffs, reversed, 0, f.oddSum, freeSum);
    case 7:
      return PlaceSteps<7>(f, 0, freeLabels, usedDiffs, reversed, 0, f.oddSum, freeSum);
    case 8:
      return PlaceSteps<8>(f, 0, freeLabels, usedDiffs, reversed, 0, f.oddSum, freeSum);
  }
  static_assert(kFinishOpen == 8, "a case for each count of open vertices");
  return true;
}
