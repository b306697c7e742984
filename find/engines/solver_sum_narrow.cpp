// The solver's sum bound (SumPass) turned on single labels: a vertex keeps a
// label only where, with the vertex fixed to it, the most that all the
// differences can give still reaches 1 + ... + m. SumPass's bound is tight
// on the graphs with cycles (it ends about a quarter of the nodes it looks
// at), so a label that spends its vertex's coefficient near the middle
// often leaves it short.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "common/bits.h"
#include "find/engines/solver.h"

namespace {

constexpr int kMaxWeight = kMaxVertices;
constexpr int kMaxDistance = 2 * kMaxVertices + 1;

// The heaviest vertices with the labels farthest from the middle: the most
// that sum of weight times distance can be.
int Pairing(std::array<int, kMaxWeight + 1> weights,
            std::array<int, kMaxDistance + 1> distances) {
  int bound = 0;
  int w = kMaxWeight;
  for (int d = kMaxDistance; d > 0; --d) {
    for (; distances[d] > 0; --distances[d]) {
      while (w > 0 && weights[w] == 0) --w;
      if (w == 0) return bound;
      --weights[w];
      bound += w * d;
    }
  }
  return bound;
}

}  // namespace

bool GracefulSolver::SumNarrowPass(State& s, Dirty& dirty) const {
  std::array<int, kMaxVertices + 1> most{};
  std::array<int, kMaxVertices + 1> least{};
  for (int e = 0; e < m_; ++e) {
    const int u = eu_[e];
    const int v = ev_[e];
    const Mask du = s.dom[u];
    const Mask dv = s.dom[v];
    if (orient_[e] == EdgeOrder::FirstBelow || HighestBit(du) < LowestBit(dv)) {
      --most[u], --least[u], ++most[v], ++least[v];
    } else if (orient_[e] == EdgeOrder::FirstAbove || HighestBit(dv) < LowestBit(du)) {
      ++most[u], ++least[u], --most[v], --least[v];
    } else {
      ++most[u], --least[u], ++most[v], --least[v];
    }
  }
  // As in SumPass, doubled and about the middle n + 1.
  const int middle = n_ + 1;
  const int target = m_ * (m_ + 1);
  int fixed = 0;
  std::array<int, kMaxWeight + 1> weights{};
  std::array<int, kMaxDistance + 1> distances{};
  std::array<int, kMaxVertices + 1> weightOf{};
  Mask freeLabels = fullLabels_;
  Mask open = 0;
  for (int v = 1; v <= n_; ++v) {
    if (IsSingleBit(s.dom[v])) {
      const int x = 2 * LowestBit(s.dom[v]) - middle;
      fixed += std::max(most[v] * x, least[v] * x);
      freeLabels &= ~s.dom[v];
    } else {
      weightOf[v] = std::max(std::abs(most[v]), std::abs(least[v]));
      ++weights[weightOf[v]];
      open |= Mask{1} << v;
    }
  }
  for (Mask rest = freeLabels; rest != 0; rest &= rest - 1)
    ++distances[std::abs(2 * LowestBit(rest) - middle)];
  if (fixed + Pairing(weights, distances) < target) return false;
  // The most the others give with one vertex of weight w at distance d; -1
  // until known.
  std::array<std::array<int, kMaxDistance + 1>, kMaxWeight + 1> rest{};
  for (auto& row : rest) row.fill(-1);
  for (Mask vs = open; vs != 0; vs &= vs - 1) {
    const int v = LowestBit(vs);
    const int w = weightOf[v];
    Mask kept = s.dom[v] & ~freeLabels;  // labels the other passes take away
    for (Mask ls = s.dom[v] & freeLabels; ls != 0; ls &= ls - 1) {
      const int l = LowestBit(ls);
      const int x = 2 * l - middle;
      const int d = std::abs(x);
      if (rest[w][d] < 0) {
        --weights[w];
        --distances[d];
        rest[w][d] = Pairing(weights, distances);
        ++weights[w];
        ++distances[d];
      }
      if (fixed + std::max(most[v] * x, least[v] * x) + rest[w][d] >= target)
        kept |= Mask{1} << l;
    }
    if (kept == 0) return false;
    if (kept != s.dom[v]) {
      s.dom[v] = kept;
      dirty.vertices |= Mask{1} << v;
    }
  }
  return true;
}
