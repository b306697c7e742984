// The solver's sum bound (SumPass) turned on single labels: a vertex keeps a
// label only where, with the vertex fixed to it, the most that all the
// differences can give still reaches 1 + ... + m. SumPass's bound is tight
// on the graphs with cycles (on a wheel beside paths it failed a quarter of
// the states it saw), so a label that spends its vertex's coefficient near
// the middle often leaves it short. Over 10 seeded graphs per dense family
// numbered along their parts: 1.73 to 0.89 million nodes, a wheel's 144,060
// to 64,157; 23.0 to 15.5 billion instructions. Trees leave it out: there
// a first form of it (each label paired afresh, at any slack) took random
// trees of 20 from 2.1 to 3.7 ms (median) and a path of 20 from 17 to 42 ms.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <immintrin.h>

#include "common/bits.h"
#include "find/engines/solver.h"

namespace {

// Labels are tried only where the bound is within this much (doubled) of
// 1 + ... + m; over 10 seeded graphs per dense family numbered along their
// parts: 6 leaves 30 % more nodes; 30 and no limit 7 and 2 % fewer, but no
// less time.
constexpr int kNarrowSlack = 15;

// The weights of the open vertices and the distances of the free labels
// from the middle, each from the largest (as many of each), paired in that
// order: the most that sum of weight times distance can be, and the same
// with one weight and one distance left out, without pairing again.
struct Pairing {
  // Only the first count entries are set (no zeroing: this runs once a
  // node).
  int count = 0;
  std::array<int, kMaxVertices> weight;
  std::array<int, kMaxVertices + 2> distance;  // two spare: written ahead
  // Sums over the first i pairs: weight i with distance i, weight i + 1
  // with distance i, weight i with distance i + 1.
  std::array<int, kMaxVertices + 1> straight;
  std::array<int, kMaxVertices + 1> weightAhead;
  std::array<int, kMaxVertices + 1> distanceAhead;

  void Sum() {
    straight[0] = weightAhead[0] = distanceAhead[0] = 0;
    for (int i = 0; i < count; ++i) {
      straight[i + 1] = straight[i] + weight[i] * distance[i];
      const bool last = i + 1 == count;
      weightAhead[i + 1] = weightAhead[i] + (last ? 0 : weight[i + 1] * distance[i]);
      distanceAhead[i + 1] = distanceAhead[i] + (last ? 0 : weight[i] * distance[i + 1]);
    }
  }
  int Most() const { return straight[count]; }
  // Without weight p and distance q: the pairs before both stay, those
  // after both shift by one together, those between pair across. As the
  // sum of a part of q alone and a part of p alone, so that the parts of
  // p are found once a vertex: for q <= p, DistanceFirst(q) + WeightLast(p);
  // for q > p, WeightFirst(p) + DistanceLast(q).
  int DistanceFirst(int q) const { return straight[q] - distanceAhead[q]; }
  int WeightLast(int p) const { return distanceAhead[p] + Most() - straight[p + 1]; }
  int WeightFirst(int p) const { return straight[p] - weightAhead[p] + Most(); }
  int DistanceLast(int q) const { return weightAhead[q] - straight[q + 1]; }
};

// Four labels at a time: the test of each label follows no pattern that the
// processor could predict, and a vertex has about eight of them.
using IntLanes = std::int32_t __attribute__((vector_size(16)));
constexpr int kLanes = sizeof(IntLanes) / sizeof(std::int32_t);
using PerLabel = std::array<int, (kMaxVertices + kLanes) / kLanes * kLanes>;

inline IntLanes LanesAt(const PerLabel& values, int at) {
  IntLanes lanes;
  std::memcpy(&lanes, values.data() + at, sizeof lanes);
  return lanes;
}

// Bit k for each lane k of a comparison that holds.
inline std::uint32_t LaneBits(IntLanes test) {
  return static_cast<std::uint32_t>(_mm_movemask_ps(reinterpret_cast<__m128>(test)));
}

}  // namespace

[[gnu::target_clones("arch=x86-64-v3", "popcnt", "default")]] bool GracefulSolver::SumNarrowPass(
    State& s, Dirty& dirty, const Orientation& orientation, bool& holds) const {
  holds = false;
  SumParts parts;
  SumPartsOf(s, orientation, parts);
  const Coefficients& most = parts.most;
  const Coefficients& least = parts.least;
  const Coefficients& weightOf = parts.weight;
  const int fixed = parts.fixed;
  const Mask freeLabels = parts.freeLabels;
  const Mask open = parts.open;
  // As in SumPass, doubled and about the middle n + 1.
  const int middle = n_ + 1;
  const int target = m_ * (m_ + 1);
  const std::array<int, kMaxVertices + 1>& byWeight = parts.byWeight;
  // Two fixed vertices with one label: the other passes fail it.
  if (BitCount(freeLabels) != BitCount(open)) return true;
  // Where each weight and each distance first comes in the pairing.
  Pairing pairing;
  std::array<int, kMaxVertices + 1> weightAt;  // set for every weight below
  for (int w = kMaxVertices; w >= 0; --w) {
    weightAt[w] = pairing.count;
    for (int k = 0; k < byWeight[w]; ++k) pairing.weight[pairing.count++] = w;
  }
  std::array<int, 2 * kMaxVertices + 2> distanceAt;  // set for every distance a label has
  int labels = 0;
  // Only distances of the parity of the middle belong to labels. The labels
  // at distance d: middle + d and middle - d, halved; the middle label itself
  // where n is odd. Written for both without a branch, kept as many as are free.
  for (int d = middle, high = middle, low = 0; d >= 0; d -= 2, --high, ++low) {
    distanceAt[d] = labels;
    pairing.distance[labels] = d;
    pairing.distance[labels + 1] = d;
    labels += BitCount(((Mask{1} << high) | (Mask{1} << low)) & freeLabels);
  }
  pairing.Sum();
  const int slack = fixed + pairing.Most() - target;
  if (slack < 0) return false;
  // The pairing is SumPass's, so its bound is met.
  holds = true;
  if (slack > kNarrowSlack) return true;
  // Per free label: its distance's place in the pairing, the label less the
  // middle, and the parts of the pairing without it that depend on it alone.
  PerLabel placeOf{};
  PerLabel offsetOf{};
  PerLabel firstOf{};
  PerLabel lastOf{};
  for (Mask ls = freeLabels; ls != 0; ls &= ls - 1) {
    const int l = LowestBit(ls);
    const int x = 2 * l - middle;
    const int q = distanceAt[std::abs(x)];
    placeOf[l] = q;
    offsetOf[l] = x;
    firstOf[l] = pairing.DistanceFirst(q);
    lastOf[l] = pairing.DistanceLast(q);
  }
  for (Mask vs = open; vs != 0; vs &= vs - 1) {
    const int v = LowestBit(vs);
    const int p = weightAt[weightOf[v]];
    const int withLast = fixed + pairing.WeightLast(p);
    const int withFirst = fixed + pairing.WeightFirst(p);
    const Mask candidates = s.dom[v] & freeLabels;
    Mask kept = s.dom[v] & ~freeLabels;  // labels the other passes take away
    // most >= least, so the larger product takes most above the middle and
    // least below it.
    const int end = candidates == 0 ? -1 : HighestBit(candidates);
    for (int at = candidates == 0 ? 0 : LowestBit(candidates) & -kLanes; at <= end; at += kLanes) {
      const IntLanes x = LanesAt(offsetOf, at);
      const IntLanes above = x >= 0;
      const IntLanes product = ((most[v] & above) | (least[v] & ~above)) * x;
      const IntLanes before = LanesAt(placeOf, at) <= p;
      const IntLanes rest = ((LanesAt(firstOf, at) + withLast) & before) |
                            ((LanesAt(lastOf, at) + withFirst) & ~before);
      kept |= (LaneBits(product + rest >= target) << at) & candidates;
    }
    if (kept == 0) return false;
    if (kept != s.dom[v]) {
      s.dom[v] = kept;
      dirty.vertices |= Mask{1} << v;
    }
  }
  return true;
}
