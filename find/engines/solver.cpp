#include "find/engines/solver.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <immintrin.h>
#include <limits>

#include "common/bits.h"

// Labels 1..n and differences 1..n-1 are bits of one 32-bit mask.
static_assert(kMaxVertices < 32);

namespace {

constexpr std::uint32_t kOddLabels = 0xAAAAAAAAu;

// Stores a narrowed domain and marks its position as changed, so that only
// what a change can affect is looked at again.
inline void Narrow(std::uint32_t& domain, std::uint32_t narrowed, std::uint32_t& changed,
                   int position) {
  if (narrowed == domain) return;
  domain = narrowed;
  changed |= std::uint32_t{1} << position;
}

}  // namespace

// The passes that run on every node are compiled three times: for
// processors with the shifts by a register count, bit-field and vector
// instructions of x86-64-v3 (a tenth fewer instructions over the dense
// families), with the popcount instruction alone (about 7 % faster than
// without), and without either; the one the processor runs is picked at
// load time.

GracefulSolver::GracefulSolver(const TGraphDef& graph, StepPump& pump)
    : n_(graph.VertexCount), m_(graph.EdgeCount()), pump_(pump) {
  fullLabels_ = ((Mask{1} << (n_ + 1)) - 1) & ~Mask{1};
  fullDiffs_ = ((Mask{1} << n_) - 1) & ~Mask{1};
  for (int e = 0; e < m_; ++e) {
    eu_[e] = graph.Edges[e + 1].A;
    ev_[e] = graph.Edges[e + 1].B;
    ends_[e] = (Mask{1} << eu_[e]) | (Mask{1} << ev_[e]);
  }
  for (int v = 1; v <= n_; ++v) {
    int degree = 0;
    for (int e = 0; e < m_; ++e) degree += (ends_[e] >> v) & 1;
    tieWeight_[v] = degree;
    degree_[v] = degree;
    if (degree % 2 == 1) oddVertices_.push_back(v);
  }
  // On graphs with cycles the vertices of highest degree are those of the
  // dense part, where branching first was slower (theta graphs numbered
  // part by part: up to 2 times).
  for (int e = 0; e < m_; ++e) {
    neighbours_[eu_[e]] |= Mask{1} << ev_[e];
    neighbours_[ev_[e]] |= Mask{1} << eu_[e];
    incident_[eu_[e]] |= Mask{1} << e;
    incident_[ev_[e]] |= Mask{1} << e;
  }
  const bool tree = n_ >= 1 && m_ == n_ - 1 && ReachableFrom(neighbours_.data(), 1) == fullLabels_;
  tree_ = tree;
  if (!tree) tieWeight_.fill(0);
  for (int i = 0; i < n_; ++i) tieOrder_[i] = tree ? n_ - i : i + 1;
  // At least half the edges of a tree join consecutive vertices where it is
  // numbered along its branches, as people type trees; random numberings
  // have about two such edges.
  int consecutive = 0;
  for (int e = 0; e < m_; ++e) consecutive += std::abs(eu_[e] - ev_[e]) == 1;
  alongBranches_ = tree && 2 * consecutive >= m_;
  // The randomised probe's share of a slice. On trees numbered along their
  // branches, where the search by smaller domain runs alone: 9 % fewer
  // nodes, and the worst tree of 20 numbered depth first 40 % fewer. On
  // graphs with cycles, where the questions that no labeling meets cost
  // the most: 11 to 16 % fewer nodes (30 seeded graphs per dense family,
  // with the Hall sets below).
  probeShare_ = tree && !alongBranches_ ? 2 : 1;
  // The differences sum to 1 + ... + m, and each difference has the parity
  // of the sum of its two labels.
  parity_ = (m_ * (m_ + 1) / 2) % 2;
}

namespace {

// BitReverse of a in the low half and of b in the high half, in one go:
// bit i of the 64-bit word goes to bit 63 - i.
inline std::uint64_t ReverseBoth(std::uint32_t a, std::uint32_t b) {
  std::uint64_t m = __builtin_bswap64((std::uint64_t{a} << 32) | b);
  m = ((m >> 1) & 0x5555555555555555u) | ((m & 0x5555555555555555u) << 1);
  m = ((m >> 2) & 0x3333333333333333u) | ((m & 0x3333333333333333u) << 2);
  return ((m >> 4) & 0x0F0F0F0F0F0F0F0Fu) | ((m & 0x0F0F0F0F0F0F0F0Fu) << 4);
}

// One edge's labels and difference, reached from the labels of its end x
// (the smaller domain) to those of its end y: label b of x reaches the
// labels b + d (up) and b - d (down) of y for each allowed difference d. A
// left shift gives every b + d at once; b - d needs a right shift of the
// differences by b, which would push bit d below bit 0 when d > b, so the
// masks are reversed (bit i to bit 31 - i) and shifted down by 31 - b
// instead: bit d lands on bit b - d, and differences d > b fall off the low
// end, as they must. A label of x that reaches nothing adds no difference
// either, so only its own bit needs the test, and that without a branch.
template <bool kUp, bool kDown>
inline void ReviseEdge(std::uint32_t dx, std::uint32_t dy, std::uint32_t de, std::uint32_t& nx,
                       std::uint32_t& ny, std::uint32_t& ne) {
  const std::uint64_t reversed = kDown ? ReverseBoth(dy, de) : 0;
  const auto reversedDiffs = static_cast<std::uint32_t>(reversed >> 32);
  const auto reversedY = static_cast<std::uint32_t>(reversed);
  // Both ways in one shift: bit 31 + d and bit 31 - d for each difference d
  // (no difference is 0), shifted down by 31 - b, give b + d and b - d.
  const std::uint64_t bothWays = (std::uint64_t{de} << 31) | reversedDiffs;
  for (std::uint32_t rest = dx; rest != 0; rest &= rest - 1) {
    const int b = LowestBit(rest);
    std::uint32_t toward = 0;
    std::uint32_t back = 0;
    if constexpr (kUp && kDown) {
      toward = static_cast<std::uint32_t>(bothWays >> (31 - b));
    } else if constexpr (kUp) {
      toward = de << b;
    } else {
      toward = reversedDiffs >> (31 - b);
    }
    if constexpr (kUp) back |= dy >> b;
    if constexpr (kDown) back |= reversedY >> (31 - b);
    const std::uint32_t reached = dy & toward;
    ny |= reached;
    nx |= reached != 0 ? rest & (0u - rest) : 0;  // bit b
    ne |= back;
  }
  ne &= de;
}

// The same from the differences of the edge: difference d keeps label a of
// u where a + d (u below v) or a - d (u above) is a label of v, and that
// label of v, and d itself where it keeps any. Shifts by d reach both ways,
// so nothing is reversed; cheaper where the edge has fewer differences left
// than its ends have labels.
template <bool kUBelow, bool kUAbove>
inline void ReviseByDifferences(std::uint32_t du, std::uint32_t dv, std::uint32_t de,
                                std::uint32_t& nu, std::uint32_t& nv, std::uint32_t& ne) {
  for (std::uint32_t rest = de; rest != 0; rest &= rest - 1) {
    const int d = LowestBit(rest);
    std::uint32_t towardV = 0;  // from the labels of v to those of u
    std::uint32_t towardU = 0;  // from the labels of u to those of v
    if constexpr (kUBelow) {
      towardV |= dv >> d;
      towardU |= du << d;
    }
    if constexpr (kUAbove) {
      towardV |= dv << d;
      towardU |= du >> d;
    }
    const std::uint32_t kept = du & towardV;
    nu |= kept;
    nv |= dv & towardU;
    ne |= kept != 0 ? rest & (0u - rest) : 0;  // bit d
  }
}

}  // namespace

[[gnu::target_clones("arch=x86-64-v3", "popcnt", "default")]] bool GracefulSolver::EdgePass(
    State& s, Mask pending, Dirty& dirty) const {
  // Until no edge is left to look at: an edge is looked at again when
  // another edge narrows one of its ends; what it narrowed itself, it would
  // find again. Every order of the edges ends at the same fixpoint.
  while (pending != 0) {
    const int e = LowestBit(pending);
    pending &= pending - 1;
    const int u = eu_[e];
    const int v = ev_[e];
    const Mask du = s.dom[u];
    const Mask dv = s.dom[v];
    const Mask de = s.diffs[e];
    const int sizeU = BitCount(du);
    const int sizeV = BitCount(dv);
    Mask nu = 0;
    Mask nv = 0;
    Mask ne = 0;
    // An edge whose end order is known reaches only one way.
    if (BitCount(de) <= std::min(sizeU, sizeV)) {
      // Fewer differences than labels at either end: go through those.
      if (orient_[e] == EdgeOrder::FirstBelow) {
        ReviseByDifferences<true, false>(du, dv, de, nu, nv, ne);
      } else if (orient_[e] == EdgeOrder::FirstAbove) {
        ReviseByDifferences<false, true>(du, dv, de, nu, nv, ne);
      } else {
        ReviseByDifferences<true, true>(du, dv, de, nu, nv, ne);
      }
    } else {
      // Go through the labels of the smaller end x; y is the other end.
      const bool uSmaller = sizeU <= sizeV;
      const Mask dx = uSmaller ? du : dv;
      const Mask dy = uSmaller ? dv : du;
      const EdgeOrder below = uSmaller ? EdgeOrder::FirstBelow : EdgeOrder::FirstAbove;
      const EdgeOrder above = uSmaller ? EdgeOrder::FirstAbove : EdgeOrder::FirstBelow;
      Mask nx = 0;
      Mask ny = 0;
      if (orient_[e] == below) {
        ReviseEdge<true, false>(dx, dy, de, nx, ny, ne);
      } else if (orient_[e] == above) {
        ReviseEdge<false, true>(dx, dy, de, nx, ny, ne);
      } else {
        ReviseEdge<true, true>(dx, dy, de, nx, ny, ne);
      }
      nu = uSmaller ? nx : ny;
      nv = uSmaller ? ny : nx;
    }
    if (ne == 0) return false;
    const Mask others = ~(Mask{1} << e);
    Narrow(s.diffs[e], ne, dirty.edges, e);
    if (nu != du) {
      s.dom[u] = nu;
      dirty.vertices |= Mask{1} << u;
      pending |= incident_[u] & others;
    }
    if (nv != dv) {
      s.dom[v] = nv;
      dirty.vertices |= Mask{1} << v;
      pending |= incident_[v] & others;
    }
  }
  return true;
}

namespace {

using Lanes = std::uint32_t __attribute__((vector_size(16)));

// Bit k for each lane k whose top bit is set (a lane of a comparison: all set or none).
inline std::uint32_t LaneSigns(Lanes lanes) {
  return static_cast<std::uint32_t>(_mm_movemask_ps(reinterpret_cast<__m128>(lanes)));
}

// Domains i..last (one to three of them) in the low lanes, `pad` in the others.
inline Lanes PartialLanes(const std::uint32_t* domains, int i, int last, std::uint32_t pad) {
  Lanes d = {domains[i], pad, pad, pad};
  if (i + 1 <= last) d[1] = domains[i + 1];
  if (i + 2 <= last) d[2] = domains[i + 2];
  return d;
}

// Every value of `full` is taken by exactly one of domains[first..last]: fails
// when a value has no place or two domains are fixed to one value; drops fixed
// values from the other domains, and fixes a domain that is the only place of
// a value. Changed positions are marked in `changed`.
[[gnu::target_clones("arch=x86-64-v3", "popcnt", "default")]] bool ExactlyOncePass(
    std::uint32_t* domains, int first, int last, std::uint32_t full, std::uint32_t& changed) {
  // Without branches: which domains are fixed follows no pattern that the
  // processor could predict. Four domains at a time, one in each lane of a
  // vector; a lane, and then the lanes together, are folded by the same rule
  // as single domains, since a value is taken twice in a union of two parts
  // when either part takes it twice or both take it.
  Lanes onceLanes{};
  Lanes twiceLanes{};
  Lanes fixedLanes{};
  Lanes openLanes{};
  Lanes clashLanes{};
  auto take = [&](Lanes d) {
    const Lanes single = reinterpret_cast<Lanes>((d & (d - 1)) == 0);
    twiceLanes |= onceLanes & d;
    onceLanes |= d;
    clashLanes |= fixedLanes & d & single;
    fixedLanes |= d & single;
    openLanes |= d & ~single;
  };
  int i = first;
  for (; i + 3 <= last; i += 4) {
    Lanes d;
    std::memcpy(&d, domains + i, sizeof d);
    take(d);
  }
  // The last one to three domains in a vector of their own: an empty lane
  // takes no value.
  if (i <= last) take(PartialLanes(domains, i, last, 0));
  // Lanes 2 and 3 onto 0 and 1, then lane 1 onto 0.
  auto fold = [&](Lanes (*swap)(Lanes)) {
    const Lanes otherOnce = swap(onceLanes);
    const Lanes otherFixed = swap(fixedLanes);
    twiceLanes |= swap(twiceLanes) | (onceLanes & otherOnce);
    onceLanes |= otherOnce;
    clashLanes |= swap(clashLanes) | (fixedLanes & otherFixed);
    fixedLanes |= otherFixed;
    openLanes |= swap(openLanes);
  };
  fold([](Lanes x) { return __builtin_shufflevector(x, x, 2, 3, 0, 1); });
  fold([](Lanes x) { return __builtin_shufflevector(x, x, 1, 0, 3, 2); });
  const std::uint32_t once = onceLanes[0];
  const std::uint32_t twice = twiceLanes[0];
  const std::uint32_t fixed = fixedLanes[0];
  const std::uint32_t open = openLanes[0];    // values of the domains not yet fixed
  const std::uint32_t clash = clashLanes[0];  // values fixed in two domains
  if (clash != 0 || once != full) return false;
  const std::uint32_t unique = once & ~twice;
  // Mostly nothing is left to narrow: no open domain holds a fixed value or
  // a value that has no other place.
  if ((open & (fixed | unique)) == 0) return true;
  // Four domains at a time again: a fixed domain stays; an open one loses
  // the fixed values, or keeps only the value that has no other place.
  // Whether a lane fails; its narrowed domain in `narrowed`.
  auto narrow = [&](Lanes d, Lanes& narrowed) {
    const Lanes single =
        reinterpret_cast<Lanes>((d & (d - 1)) == 0) & reinterpret_cast<Lanes>(d != 0);
    Lanes nd = d & ~fixed;
    const Lanes only = nd & unique;
    const Lanes hasOnly = reinterpret_cast<Lanes>(only != 0);
    nd = (only & hasOnly) | (nd & ~hasOnly);
    const Lanes bad = ~single & (reinterpret_cast<Lanes>((only & (only - 1)) != 0) |
                                 reinterpret_cast<Lanes>(nd == 0));
    narrowed = (d & single) | (nd & ~single);
    changed |= LaneSigns(reinterpret_cast<Lanes>(narrowed != d)) << i;
    return LaneSigns(bad) != 0;
  };
  i = first;
  for (; i + 3 <= last; i += 4) {
    Lanes d;
    std::memcpy(&d, domains + i, sizeof d);
    Lanes narrowed;
    if (narrow(d, narrowed)) return false;
    std::memcpy(domains + i, &narrowed, sizeof narrowed);
  }
  if (i <= last) {
    // A fixed value in the empty lanes: it stays as it is.
    Lanes narrowed;
    if (narrow(PartialLanes(domains, i, last, 1), narrowed)) return false;
    for (int k = 0; i + k <= last; ++k) domains[i + k] = narrowed[k];
  }
  return true;
}

using WideLanes = std::uint32_t __attribute__((vector_size(32)));

// The sum of the eight lanes.
inline int SumOfLanes(WideLanes lanes) {
  const Lanes half = __builtin_shufflevector(lanes, lanes, 0, 1, 2, 3) +
                     __builtin_shufflevector(lanes, lanes, 4, 5, 6, 7);
  const Lanes pair = half + __builtin_shufflevector(half, half, 2, 3, 0, 1);
  return static_cast<int>(pair[0] + pair[1]);
}

// Hall sets: k open domains within a set of k values take all of them,
// and no other domain may. The sets tried are each open domain and the
// span of its values within the values still open; a set of as many
// values as there are open domains teaches nothing.
[[gnu::target_clones("arch=x86-64-v3", "popcnt", "default")]] bool HallPass(
    std::uint32_t* domains, int first, int last, std::uint32_t& changed) {
  // Eight open domains at a time, padded with domains inside no set.
  constexpr int kWide = sizeof(WideLanes) / sizeof(std::uint32_t);
  std::array<std::uint32_t, (kMaxVertices + kWide) / kWide * kWide> opened;
  std::array<int, kMaxVertices + 1> at;
  std::uint32_t open = 0;
  int count = 0;
  for (int i = first; i <= last; ++i) {
    if (IsSingleBit(domains[i])) continue;
    open |= domains[i];
    opened[count] = domains[i];
    at[count++] = i;
  }
  for (int k = count; k % kWide != 0; ++k) opened[k] = ~std::uint32_t{0};
  // How many open domains lie within `set`.
  auto countInside = [&](std::uint32_t set) {
    WideLanes inside{};
    for (int k = 0; k < count; k += kWide) {
      WideLanes d;
      std::memcpy(&d, opened.data() + k, sizeof d);
      inside += reinterpret_cast<WideLanes>((d & ~set) == 0) & 1;
    }
    return SumOfLanes(inside);
  };
  // Whether `set` is a Hall set; narrows the other domains if so.
  auto tryHall = [&](std::uint32_t set) {
    const int size = BitCount(set);
    if (size >= count) return true;
    const int inside = countInside(set);
    if (inside > size) return false;
    if (inside < size) return true;
    for (int k = 0; k < count; ++k) {
      if ((opened[k] & ~set) == 0 || (opened[k] & set) == 0) continue;
      opened[k] &= ~set;
      Narrow(domains[at[k]], opened[k], changed, at[k]);
    }
    return true;
  };
  for (int i = 0; i < count; ++i) {
    const std::uint32_t d = opened[i];
    if (!tryHall(d)) return false;
    const std::uint32_t span = ((std::uint32_t{2} << HighestBit(d)) - 1) &
                               ~((std::uint32_t{1} << LowestBit(d)) - 1) & open;
    if (span != d && !tryHall(span)) return false;
  }
  return true;
}

}  // namespace

bool GracefulSolver::LabelPass(State& s, Dirty& dirty) const {
  // Every label is used exactly once: n labels on n vertices.
  return ExactlyOncePass(s.dom.data(), 1, n_, fullLabels_, dirty.vertices);
}

bool GracefulSolver::DiffPass(State& s, Dirty& dirty) const {
  // Every difference 1..m is used by exactly one edge.
  return ExactlyOncePass(s.diffs.data(), 0, m_ - 1, fullDiffs_, dirty.edges);
}

[[gnu::target_clones("arch=x86-64-v3", "popcnt", "default")]] bool GracefulSolver::OrderPass(
    State& s, Mask changed, Dirty& dirty) const {
  // The labels that constraint i leaves its smaller vertex (na) and its
  // larger one (nb); false if either is left none.
  auto bounds = [&](std::size_t i, Mask& na, Mask& nb) {
    const auto [a, b] = less_[i];
    nb = s.dom[b] & ~((Mask{2} << LowestBit(s.dom[a])) - 1);
    if (nb == 0) return false;
    na = s.dom[a] & ((Mask{1} << HighestBit(nb)) - 1);
    return na != 0;
  };
  // Bounds of constraint i; the vertices it narrows go to `narrowed`.
  auto bound = [&](std::size_t i, Mask& narrowed) {
    Mask na = 0;
    Mask nb = 0;
    if (!bounds(i, na, nb)) return false;
    Narrow(s.dom[less_[i].first], na, narrowed, less_[i].first);
    Narrow(s.dom[less_[i].second], nb, narrowed, less_[i].second);
    return true;
  };
  // The constraints at a changed vertex, and again those at a vertex that
  // one of them narrows, until none is left; with more constraints than
  // the masks hold, sweeps over them all until one narrows nothing.
  if (less_.size() > kMaxQueuedLess) {
    for (Mask swept = 1; swept != 0;) {
      swept = 0;
      for (std::size_t i = 0; i < less_.size(); ++i) {
        if (!bound(i, swept)) return false;
      }
      dirty.vertices |= swept;
    }
    return true;
  }
  // A constraint narrows the larger vertex from below and the smaller from
  // above: the one raises the least label of its vertex, which bounds only
  // the constraints where that vertex is the smaller, the other lowers the
  // most, which bounds only those where it is the larger.
  std::uint64_t pending = 0;
  for (Mask rest = changed; rest != 0; rest &= rest - 1) {
    const int v = LowestBit(rest);
    pending |= lessBelow_[v] | lessAbove_[v];
  }
  while (pending != 0) {
    const auto i = static_cast<std::size_t>(std::countr_zero(pending));
    pending &= pending - 1;
    const auto [a, b] = less_[i];
    const Mask da = s.dom[a];
    const Mask db = s.dom[b];
    Mask na = 0;
    Mask nb = 0;
    if (!bounds(i, na, nb)) return false;
    if (na != da) {
      s.dom[a] = na;
      dirty.vertices |= Mask{1} << a;
      pending |= lessAbove_[a];
    }
    if (nb != db) {
      s.dom[b] = nb;
      dirty.vertices |= Mask{1} << b;
      pending |= lessBelow_[b];
    }
  }
  return true;
}

[[gnu::target_clones("arch=x86-64-v3", "popcnt", "default")]] bool GracefulSolver::ParityPass(
    State& s, Dirty& dirty) const {
  // Without branches on which vertices are fixed, but done at the second
  // open one, as most states are.
  int sum = 0;  // the parity of the fixed labels' sum
  int open = 0;
  int openCount = 0;
  for (int v : oddVertices_) {
    const Mask d = s.dom[v];
    const bool fixed = IsSingleBit(d);
    sum ^= static_cast<int>(fixed && (d & kOddLabels) != 0);
    open = fixed ? open : v;
    openCount += !fixed;
    if (openCount > 1) return true;
  }
  if (openCount == 0) return sum == parity_;
  const bool wantOdd = ((parity_ - sum) & 1) != 0;
  const Mask nd = s.dom[open] & (wantOdd ? kOddLabels : ~kOddLabels);
  if (nd == 0) return false;
  if (nd != s.dom[open]) {
    s.dom[open] = nd;
    dirty.vertices |= Mask{1} << open;
  }
  return true;
}

[[gnu::target_clones("arch=x86-64-v3", "popcnt", "default")]] void GracefulSolver::Orient(
    const State& s, Orientation& orientation) const {
  Coefficients& coefficient = orientation.coefficient;
  for (int e = 0; e < m_; ++e) {
    const int u = eu_[e];
    const int v = ev_[e];
    bool uBelow = false;
    if (orient_[e] == EdgeOrder::FirstBelow || HighestBit(s.dom[u]) < LowestBit(s.dom[v])) {
      uBelow = true;
    } else if (orient_[e] != EdgeOrder::FirstAbove && HighestBit(s.dom[v]) >= LowestBit(s.dom[u])) {
      continue;
    }
    coefficient[u] += uBelow ? -1 : 1;
    coefficient[v] += uBelow ? 1 : -1;
    orientation.edges |= Mask{1} << e;
  }
}

[[gnu::target_clones("arch=x86-64-v3", "popcnt", "default")]] void GracefulSolver::SumPartsOf(
    const State& s, const Orientation& orientation, SumParts& parts) const {
  // An edge of open order adds 1 to the most and takes 1 from the least of
  // both ends; one of known order adds to the larger end's and takes from the
  // smaller end's both.
  Coefficients& most = parts.most;
  Coefficients& least = parts.least;
  // The coefficients sum to 0, so label - middle may stand for label.
  const int middle = n_ + 1;
  parts.freeLabels = fullLabels_;
  for (int v = 1; v <= n_; ++v) {
    const int settled = BitCount(incident_[v] & orientation.edges);
    most[v] = orientation.coefficient[v] + (degree_[v] - settled);
    least[v] = orientation.coefficient[v] - (degree_[v] - settled);
    if (IsSingleBit(s.dom[v])) {
      const int x = 2 * LowestBit(s.dom[v]) - middle;
      parts.fixed += std::max(most[v] * x, least[v] * x);
      parts.freeLabels &= ~s.dom[v];
    } else {
      parts.weight[v] = std::max(std::abs(most[v]), std::abs(least[v]));
      ++parts.byWeight[parts.weight[v]];
      parts.open |= Mask{1} << v;
    }
  }
}

[[gnu::target_clones("arch=x86-64-v3", "popcnt", "default")]] bool GracefulSolver::SumPass(
    const State& s) const {
  // The sum is the sum over vertices of label times coefficient.
  Orientation orientation;
  Orient(s, orientation);
  SumParts parts;
  SumPartsOf(s, orientation, parts);
  const int middle = n_ + 1;
  int bound = parts.fixed;
  std::array<int, kMaxVertices + 1>& weights = parts.byWeight;  // spent as they pair
  std::array<int, 2 * kMaxVertices + 2> distances{};            // free labels by |2 label - middle|
  for (Mask rest = parts.freeLabels; rest != 0; rest &= rest - 1)
    ++distances[std::abs(2 * LowestBit(rest) - middle)];
  // The heaviest free vertices with the labels farthest from the middle.
  int w = kMaxVertices;
  for (int d = 2 * kMaxVertices + 1; d > 0; --d) {
    for (; distances[d] > 0; --distances[d]) {
      while (w > 0 && weights[w] == 0) --w;
      if (w == 0) break;
      --weights[w];
      bound += w * d;
    }
  }
  return bound >= m_ * (m_ + 1);
}

namespace {

// The sum of the members of a set, read as numbers: bit k of each member
// counted at once.
inline int SumOfMembers(std::uint32_t set) {
  return BitCount(set & 0xAAAAAAAAu) + 2 * BitCount(set & 0xCCCCCCCCu) +
         4 * BitCount(set & 0xF0F0F0F0u) + 8 * BitCount(set & 0xFF00FF00u) +
         16 * BitCount(set & 0xFFFF0000u);
}

// The sums of the k smallest and of the k largest members of a set, -1 both
// where it has fewer; each summed over the fewer of the members taken and
// those left, the rest from the sum of all.
struct Extremes {
  int least;
  int most;
};
inline Extremes SumsOfExtremes(std::uint32_t set, int k) {
  const int size = BitCount(set);
  if (size < k) return {-1, -1};
  if (2 * k <= size) return {SumOfLowestBits(set, k), SumOfHighestBits(set, k)};
  const int all = SumOfMembers(set);
  return {all - SumOfHighestBits(set, size - k), all - SumOfLowestBits(set, size - k)};
}

// Floor and ceiling of a / b for b > 0.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int CeilDiv(int a, int b) { return -FloorDiv(-a, b); }

// Narrows the labels of `vertices` so that sum of coefficient[v] * label(v)
// can still lie within least..most; false when it cannot.
[[gnu::target_clones("arch=x86-64-v3", "popcnt", "default")]] bool BoundLinearForm(
    std::uint32_t* dom, std::uint32_t vertices, const int* coefficient, int n, int least, int most,
    std::uint32_t& changed) {
  int high = 0;
  int low = 0;
  int widest = 0;  // the most that one vertex moves the form
  for (std::uint32_t rest = vertices; rest != 0; rest &= rest - 1) {
    const int v = LowestBit(rest);
    const int c = coefficient[v];
    const int top = HighestBit(dom[v]);
    const int bottom = LowestBit(dom[v]);
    high += c * (c > 0 ? top : bottom);
    low += c * (c > 0 ? bottom : top);
    widest = std::max(widest, std::abs(c) * (top - bottom));
  }
  if (high < least || low > most) return false;
  if (high - least >= widest && most - low >= widest) return true;  // nothing to narrow
  for (std::uint32_t rest = vertices; rest != 0; rest &= rest - 1) {
    const int v = LowestBit(rest);
    const int c = coefficient[v];
    if (c == 0) continue;
    const int top = HighestBit(dom[v]);
    const int bottom = LowestBit(dom[v]);
    // What the others give at most and at least.
    const int highRest = high - c * (c > 0 ? top : bottom);
    const int lowRest = low - c * (c > 0 ? bottom : top);
    const int from =
        std::max(1, c > 0 ? CeilDiv(least - highRest, c) : CeilDiv(lowRest - most, -c));
    const int to =
        std::min(n, c > 0 ? FloorDiv(most - lowRest, c) : FloorDiv(highRest - least, -c));
    if (from > to) return false;
    const std::uint32_t window = ((std::uint32_t{2} << to) - 1) & ~((std::uint32_t{1} << from) - 1);
    const std::uint32_t narrowed = dom[v] & window;
    if (narrowed == 0) return false;
    Narrow(dom[v], narrowed, changed, v);
  }
  return true;
}

}  // namespace

[[gnu::target_clones("arch=x86-64-v3", "popcnt", "default")]] bool GracefulSolver::OrientedSumPass(
    State& s, Dirty& dirty, Orientation& orientation) const {
  // Per vertex: edges where it is the larger end minus edges where it is
  // the smaller, over the edges of known order; and its neighbours along them.
  Orient(s, orientation);
  const Coefficients& coefficient = orientation.coefficient;
  const Mask oriented = orientation.edges;
  if (oriented == 0) return true;
  std::array<Mask, kMaxVertices + 1> linked{};
  for (Mask rest = oriented; rest != 0; rest &= rest - 1) {
    const int e = LowestBit(rest);
    linked[eu_[e]] |= Mask{1} << ev_[e];
    linked[ev_[e]] |= Mask{1} << eu_[e];
  }
  // The connected sets of oriented edges, by the lowest vertex of each.
  // Set where they are read (no zeroing: this runs once a node): per vertex
  // of a set, its lead; per lead, the set's vertices, edges and differences.
  std::array<int, kMaxVertices + 1> lead;
  std::array<Mask, kMaxVertices + 1> members;
  std::array<int, kMaxVertices + 1> edges;
  std::array<Mask, kMaxVertices + 1> diffs;
  Mask done = 0;
  Mask leads = 0;
  for (int start = 1; start <= n_; ++start) {
    if (linked[start] == 0 || ((done >> start) & 1)) continue;
    const Mask component = ReachableFrom(linked.data(), start);
    done |= component;
    leads |= Mask{1} << start;
    members[start] = component;
    edges[start] = 0;
    diffs[start] = 0;
    for (Mask rest = component; rest != 0; rest &= rest - 1) lead[LowestBit(rest)] = start;
  }
  Mask allDiffs = 0;
  for (Mask rest = oriented; rest != 0; rest &= rest - 1) {
    const int e = LowestBit(rest);
    ++edges[lead[eu_[e]]];
    diffs[lead[eu_[e]]] |= s.diffs[e];
    allDiffs |= s.diffs[e];
  }
  // The other edges take the other differences, and all differences sum to
  // 1 + ... + m: the least and the most that as many of theirs give bound
  // every set from the other side. On graphs with cycles: 14 % fewer nodes
  // over 30 seeded graphs per dense family numbered along their parts; on
  // trees as many more nodes as fewer, so they are left out.
  int otherLeast = 0;
  int otherMost = 0;
  const bool complement = !tree_;
  if (complement) {
    const Mask others = ((Mask{1} << m_) - 1) & ~oriented;
    Mask otherDiffs = 0;
    for (Mask rest = others; rest != 0; rest &= rest - 1) otherDiffs |= s.diffs[LowestBit(rest)];
    const Extremes sums = SumsOfExtremes(otherDiffs, BitCount(others));
    otherLeast = sums.least;
    otherMost = sums.most;
    if (otherLeast < 0) return false;
  }
  const int total = m_ * (m_ + 1) / 2;
  std::array<int, kMaxVertices + 1> least;  // per lead
  std::array<int, kMaxVertices + 1> most;
  int leastSum = 0;
  int mostSum = 0;
  for (Mask rest = leads; rest != 0; rest &= rest - 1) {
    const int start = LowestBit(rest);
    const Extremes sums = SumsOfExtremes(diffs[start], edges[start]);
    least[start] = sums.least;
    if (least[start] < 0) return false;
    most[start] = sums.most;
    leastSum += least[start];
    mostSum += most[start];
  }
  for (Mask rest = leads; rest != 0; rest &= rest - 1) {
    const int start = LowestBit(rest);
    int low = least[start];
    int high = most[start];
    if (complement) {
      low = std::max(low, total - otherMost - (mostSum - most[start]));
      high = std::min(high, total - otherLeast - (leastSum - least[start]));
    }
    // A set of one edge within its own differences' bounds: the edge
    // revisions, at their fixpoint here, keep only labels with a difference
    // there.
    if (edges[start] == 1 && low == least[start] && high == most[start]) continue;
    if (!BoundLinearForm(s.dom.data(), members[start], coefficient.data(), n_, low, high,
                         dirty.vertices))
      return false;
  }
  // The sets together take distinct differences.
  if (BitCount(leads) == 1) return true;
  const int count = BitCount(oriented);
  const Extremes sums = SumsOfExtremes(allDiffs, count);
  int low = sums.least;
  int high = sums.most;
  if (low < 0) return false;
  if (complement) {
    low = std::max(low, total - otherMost);
    high = std::min(high, total - otherLeast);
  }
  return BoundLinearForm(s.dom.data(), done, coefficient.data(), n_, low, high, dirty.vertices);
}

namespace {

// The labels from `low` to `high`, clipped to 0..31.
std::uint32_t Window(int low, int high) {
  if (low > 31 || high < 0 || low > high) return 0;
  const std::uint32_t top = high >= 31 ? ~std::uint32_t{0} : (std::uint32_t{2} << high) - 1;
  return top & ~((std::uint32_t{1} << std::max(low, 0)) - 1);
}

}  // namespace

[[gnu::target_clones("arch=x86-64-v3", "popcnt", "default")]] bool GracefulSolver::RunPass(
    State& s, Dirty& dirty) const {
  std::array<Mask, kMaxRunSteps> reach;  // the differences along each step's path
  for (size_t i = 0; i < runs_.size(); ++i) {
    const RunStep& step = runs_[i];
    const Mask diffs = (step.parent < 0 ? 0 : reach[step.parent]) | s.diffs[step.edge];
    reach[i] = diffs;
    if (step.length < 2) continue;  // one edge: EdgePass
    const int least = SumOfLowestBits(diffs, step.length);
    if (least < 0) return false;
    const int most = SumOfHighestBits(diffs, step.length);
    const Mask da = s.dom[step.start];
    const Mask db = s.dom[step.end];
    const Mask nb = db & Window(LowestBit(da) + least, HighestBit(da) + most);
    if (nb == 0) return false;
    const Mask na = da & Window(LowestBit(nb) - most, HighestBit(nb) - least);
    if (na == 0) return false;
    Narrow(s.dom[step.start], na, dirty.vertices, step.start);
    Narrow(s.dom[step.end], nb, dirty.vertices, step.end);
    // Each difference on the path is the span less the others, which are
    // as many distinct differences less one.
    const int spanMost = HighestBit(nb) - LowestBit(na);
    const int spanLeast = LowestBit(nb) - HighestBit(na);
    const int upper = spanMost - SumOfLowestBits(diffs, step.length - 1);
    const int lower = spanLeast - SumOfHighestBits(diffs, step.length - 1);
    if (upper >= HighestBit(diffs) && lower <= LowestBit(diffs)) continue;
    const Mask window = Window(lower, upper);
    for (int at = static_cast<int>(i); at >= 0; at = runs_[at].parent) {
      const int e = runs_[at].edge;
      const Mask narrowed = s.diffs[e] & window;
      if (narrowed == 0) return false;
      Narrow(s.diffs[e], narrowed, dirty.edges, e);
    }
  }
  return true;
}

[[gnu::target_clones("arch=x86-64-v3", "popcnt", "default")]] bool GracefulSolver::Propagate(
    State& s, Dirty dirty) const {
  // Changes that the passes over every label, every difference and the
  // order constraints have not seen: each pass gives the same answer on what
  // it saw unchanged, so it is skipped until something it reads changes.
  // Enumerate on a tree leaves out the Hall sets and the sums: there they
  // narrowed next to nothing before the finish (random trees of 16: the
  // same finishing work within 0.1 %) and cost 8 % of the instructions.
  const bool bounds = !tree_ || firstOnly_;
  Mask forLabels = dirty.vertices;
  Mask forDiffs = dirty.edges;
  Mask forOrder = dirty.vertices;
  bool forRuns = !runs_.empty();
  bool sumHolds = false;  // SumNarrowPass met the sum bound on the state as it is
  // The sums last: they look at every edge, the other passes at what changed.
  while (dirty.vertices != 0 || dirty.edges != 0) {
    while (dirty.vertices != 0 || dirty.edges != 0) {
      Mask pending = dirty.edges;
      for (Mask rest = dirty.vertices; rest != 0; rest &= rest - 1)
        pending |= incident_[LowestBit(rest)];
      dirty = {};
      if (!EdgePass(s, pending, dirty)) return false;
      forLabels |= dirty.vertices;
      forOrder |= dirty.vertices;
      forDiffs |= dirty.edges;
      forRuns |= (dirty.vertices | dirty.edges) != 0;
      dirty = {};
      if (forLabels != 0) {
        Dirty changed;
        if (!LabelPass(s, changed)) return false;
        forLabels = changed.vertices;
        forOrder |= changed.vertices;
        forRuns |= changed.vertices != 0;
        dirty.vertices |= changed.vertices;
      }
      if (forDiffs != 0) {
        Dirty changed;
        if (!DiffPass(s, changed)) return false;
        forDiffs = changed.edges;
        forRuns |= changed.edges != 0;
        dirty.edges |= changed.edges;
      }
      if (forOrder != 0) {
        // OrderPass ends at its fixpoint: only what ParityPass narrows is
        // left for it.
        Dirty changed;
        Dirty parity;
        if (!OrderPass(s, forOrder, changed) || !ParityPass(s, parity)) return false;
        forOrder = parity.vertices;
        changed.vertices |= parity.vertices;
        forLabels |= changed.vertices;
        forRuns |= changed.vertices != 0;
        dirty.vertices |= changed.vertices;
      }
      // The rising paths once the cheaper passes are done (they read the
      // differences too); the fixpoint is the same.
      if (forRuns && !runs_.empty() && dirty.vertices == 0 && dirty.edges == 0) {
        Dirty changed;
        if (!RunPass(s, changed)) return false;
        forRuns = (changed.vertices | changed.edges) != 0;
        forLabels |= changed.vertices;
        forOrder |= changed.vertices;
        forDiffs |= changed.edges;
        dirty.vertices |= changed.vertices;
        dirty.edges |= changed.edges;
      }
    }
    // Hall sets where the cheaper passes have nothing left to narrow, then
    // the sums, which cost the most. The Hall sets, with the probe's share
    // on graphs with cycles: a third fewer nodes over 60 seeded graphs per
    // dense family, a quarter to a third fewer on trees of 20; a node costs
    // a fifth to a half more.
    if (!bounds) break;
    if (!HallPass(s.dom.data(), 1, n_, dirty.vertices) ||
        !HallPass(s.diffs.data(), 0, m_ - 1, dirty.edges))
      return false;
    Orientation orientation;
    if ((dirty.vertices == 0 && dirty.edges == 0) && !OrientedSumPass(s, dirty, orientation))
      return false;
    sumHolds = false;
    if (!tree_ && (dirty.vertices == 0 && dirty.edges == 0)) {
      if (!SumNarrowPass(s, dirty, orientation, sumHolds)) return false;
      sumHolds = sumHolds && dirty.vertices == 0 && dirty.edges == 0;
    }
    forLabels |= dirty.vertices;
    forOrder |= dirty.vertices;
    forDiffs |= dirty.edges;
    forRuns |= (dirty.vertices | dirty.edges) != 0;
  }
  return !bounds || sumHolds || SumPass(s);
}

TLabeling GracefulSolver::LabelingOf(const State& s) const {
  TLabeling labeling;
  for (int v = 1; v <= n_; ++v) labeling.Labels[v] = static_cast<std::uint8_t>(LowestBit(s.dom[v]));
  return labeling;
}

bool GracefulSolver::Solved(const State& s) const {
  for (int v = 1; v <= n_; ++v) {
    if (!IsSingleBit(s.dom[v])) return false;
  }
  return true;
}

std::uint32_t GracefulSolver::Random() {
  // xorshift64*: cheap, and the same sequence on every run.
  random_ ^= random_ >> 12;
  random_ ^= random_ << 25;
  random_ ^= random_ >> 27;
  return static_cast<std::uint32_t>((random_ * 0x2545F4914F6CDD1Dull) >> 32);
}

[[gnu::target_clones("arch=x86-64-v3", "popcnt", "default")]] int GracefulSolver::BranchDifference(
    const State& s, bool randomised, int& placementsOut) {
  // A difference is settled once an edge with both ends labelled holds it.
  // Per edge: its first end's labels, and its second end's labels where u may
  // be above v (none if u must be below) and where u may be below.
  Mask settled = 0;
  std::array<Mask, kMaxVertices> first;
  std::array<Mask, kMaxVertices> belowFirst;
  std::array<Mask, kMaxVertices> aboveFirst;
  for (int e = 0; e < m_; ++e) {
    const Mask du = s.dom[eu_[e]];
    const Mask dv = s.dom[ev_[e]];
    if (IsSingleBit(du) && IsSingleBit(dv)) settled |= s.diffs[e];
    first[e] = du;
    belowFirst[e] = orient_[e] != EdgeOrder::FirstBelow ? dv : 0;
    aboveFirst[e] = orient_[e] != EdgeOrder::FirstAbove ? dv : 0;
  }
  // The edges that may take difference d, for the differences not settled
  // only: bit d of four edges' differences at a time, moved to the lanes'
  // sign bits.
  static_assert(kMaxVertices % 4 == 0);
  std::array<Lanes, kMaxVertices / 4> diffLanes;
  std::memcpy(diffLanes.data(), s.diffs.data(), sizeof diffLanes);
  const int chunks = (m_ + 3) / 4;
  const Mask allEdges = (Mask{1} << m_) - 1;
  auto edgesWith = [&](int d) {
    Mask edges = 0;
    for (int c = 0; c < chunks; ++c) edges |= LaneSigns(diffLanes[c] << (31 - d)) << (4 * c);
    return edges & allEdges;
  };
  int bestDiff = 0;
  int bestPlacements = kMaxMoves;  // more would not fit in a frame
  int ties = 0;
  for (Mask rest = fullDiffs_ & ~settled; rest != 0;) {
    const int d = HighestBit(rest);
    rest &= ~(Mask{1} << d);
    int placements = 0;
    for (Mask edges = edgesWith(d); edges != 0 && placements <= bestPlacements;
         edges &= edges - 1) {
      const int e = LowestBit(edges);
      // u above v by d, unless u must be below; u below v by d, unless above.
      placements += BitCount(first[e] & (belowFirst[e] << d));
      placements += BitCount(first[e] & (aboveFirst[e] >> d));
    }
    if (placements < bestPlacements) {
      bestPlacements = placements;
      bestDiff = d;
      ties = 1;
    } else if (randomised && bestDiff != 0 && placements == bestPlacements &&
               Random() % ++ties == 0) {
      bestDiff = d;
    }
  }
  placementsOut = bestPlacements;
  return bestDiff;
}

[[gnu::target_clones("arch=x86-64-v3", "popcnt", "default")]] int GracefulSolver::BranchVertex(
    const State& s, bool randomised) {
  // Of equal domains on a tree, the vertex with the most edges narrows the
  // most differences, and the highest vertices are those the first
  // labeling's questions order. On trees numbered depth first, where ties
  // are many, both together save two fifths of the time.
  int bestVertex = 0;
  int bestScore = std::numeric_limits<int>::max();
  int ties = 0;
  for (int i = 0; i < n_; ++i) {
    const int v = tieOrder_[i];
    const int size = BitCount(s.dom[v]);
    if (size < 2) continue;
    const int score = size * (kMaxVertices + 1) - tieWeight_[v];
    if (score > bestScore) continue;
    if (score < bestScore) {
      bestScore = score;
      bestVertex = v;
      ties = 1;
    } else if (randomised && Random() % ++ties == 0) {
      bestVertex = v;
    }
  }
  return bestVertex;
}

int GracefulSolver::BusiestVertex(const State& s) const {
  int bestVertex = 0;
  int bestScore = std::numeric_limits<int>::min();
  for (int v = 1; v <= n_; ++v) {
    const int size = BitCount(s.dom[v]);
    if (size < 2) continue;
    const int score = degree_[v] * (kMaxVertices + 1) - size;
    if (score > bestScore) {
      bestScore = score;
      bestVertex = v;
    }
  }
  return bestVertex;
}

void GracefulSolver::AddVertexMoves(Frame& frame, int vertex) const {
  const int first = frame.count;
  for (Mask rest = frame.state.dom[vertex]; rest != 0; rest &= rest - 1) {
    frame.moves[frame.count++] = {static_cast<std::uint8_t>(vertex),
                                  static_cast<std::uint8_t>(LowestBit(rest)),
                                  0,
                                  0,
                                  0,
                                  false};
  }
  // FindOne on a tree numbered along its branches tries the highest label
  // first: on trees of 20 numbered depth first 14 % fewer nodes (median
  // 40 -> 26 ms in one run), and the path of 19 numbered from the middle
  // 164 -> 34 ms. Enumerate keeps its order. On graphs with cycles the
  // highest label first took 6 % fewer nodes over seeds 1 to 50 of the
  // dense families numbered along their parts, but moved the cost between
  // graphs (three cycles 16 % more instructions over seeds 1 to 10, the
  // complete graph on 4 beside three paths 43 % more time), so they keep
  // the lowest first.
  if (firstOnly_ && alongBranches_)
    std::reverse(frame.moves.begin() + first, frame.moves.begin() + frame.count);
}

void GracefulSolver::AddDifferenceMoves(Frame& frame, int d) const {
  const State& s = frame.state;
  for (int e = 0; e < m_; ++e) {
    if (!(s.diffs[e] & (Mask{1} << d))) continue;
    const int u = eu_[e];
    const int v = ev_[e];
    const Mask du = s.dom[u];
    const Mask dv = s.dom[v];
    for (Mask rest = orient_[e] == EdgeOrder::FirstBelow ? 0 : du & (dv << d); rest != 0;
         rest &= rest - 1) {
      const int a = LowestBit(rest);
      frame.moves[frame.count++] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(a),
                                    static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(a - d),
                                    static_cast<std::uint8_t>(e), true};
    }
    for (Mask rest = orient_[e] == EdgeOrder::FirstAbove ? 0 : du & (dv >> d); rest != 0;
         rest &= rest - 1) {
      const int a = LowestBit(rest);
      frame.moves[frame.count++] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(a),
                                    static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(a + d),
                                    static_cast<std::uint8_t>(e), true};
    }
  }
}

void GracefulSolver::Expand(Frame& frame, bool randomised, Branching branching) {
  const State& s = frame.state;
  frame.count = 0;
  frame.next = 0;
  int placements = 0;
  int d = BranchDifference(s, randomised, placements);
  int vertex = 0;
  if (d == 0 || branching == Branching::SmallerDomain) {
    vertex = d == 0 && randomised && !tree_ ? BusiestVertex(s) : BranchVertex(s, randomised);
    if (BitCount(s.dom[vertex]) < placements) d = 0;
  }
  if (d == 0) {
    AddVertexMoves(frame, vertex);
  } else {
    AddDifferenceMoves(frame, d);
  }
  if (randomised) {
    for (int i = frame.count - 1; i > 0; --i) {
      std::swap(frame.moves[i], frame.moves[Random() % static_cast<std::uint32_t>(i + 1)]);
    }
  }
}

GracefulSolver::Run GracefulSolver::Visit(DepthFirst& search, const State& s, bool randomised) {
  if (!firstOnly_ && OpenCount(s) <= kFinishOpen && less_.size() <= kMaxFinishLess)
    return FinishByLabels(s);
  if (Solved(s)) {
    if (firstOnly_) {
      found_ = LabelingOf(s);
      return Run::Found;
    }
    if (!sink_(LabelingOf(s))) {
      aborted_ = true;
      return Run::Stop;
    }
    return Run::Paused;  // go on
  }
  search.stack.emplace_back();
  search.stack.back().state = s;
  Expand(search.stack.back(), randomised, search.branching);
  return Run::Paused;
}

int GracefulSolver::OpenCount(const State& s) const {
  int open = 0;
  for (int v = 1; v <= n_; ++v) open += !IsSingleBit(s.dom[v]);
  return open;
}

GracefulSolver::Run GracefulSolver::Resume(DepthFirst& search, std::int64_t budget,
                                           bool randomised) {
  if (!search.started) {
    search.started = true;
    State root;
    if (!StartAt(root, randomised)) return Run::Exhausted;
    const Run run = Visit(search, root, randomised);
    if (run != Run::Paused) return run;
  }
  while (!search.stack.empty()) {
    Frame& top = search.stack.back();
    if (top.next == top.count) {
      search.stack.pop_back();
      continue;
    }
    if (budget-- <= 0) return Run::Paused;
    if (!pump_()) return Run::Stop;
    const Move move = top.moves[top.next++];
    State child = top.state;
    Dirty dirty;
    // Intersected, not set: a frame narrowed since its moves were made
    // (FindAnother) may have lost some of them.
    child.dom[move.u] &= Mask{1} << move.a;
    dirty.vertices = Mask{1} << move.u;
    if (move.difference) {
      child.dom[move.v] &= Mask{1} << move.b;
      child.diffs[move.e] &= Mask{1} << (move.a > move.b ? move.a - move.b : move.b - move.a);
      dirty.vertices |= Mask{1} << move.v;
      dirty.edges = Mask{1} << move.e;
      if (child.dom[move.v] == 0 || child.diffs[move.e] == 0) continue;
    }
    if (child.dom[move.u] == 0) continue;
    if (!Propagate(child, dirty)) continue;
    const Run run = Visit(search, child, randomised);
    if (run != Run::Paused) return run;
  }
  return Run::Exhausted;
}

GracefulSolver::State GracefulSolver::Root() const {
  State root;
  root.dom.fill(0);
  root.diffs.fill(0);
  for (int v = 1; v <= n_; ++v)
    root.dom[v] = fullLabels_ & (restrict_[v] ? restrict_[v] : ~Mask{0});
  for (int e = 0; e < m_; ++e) root.diffs[e] = fullDiffs_;
  return root;
}

namespace {

// 1, 1, 2, 1, 1, 2, 4, 1, 1, 2, 1, 1, 2, 4, 8, ...
std::int64_t Luby(std::int64_t i) {
  for (std::int64_t k = 1;; ++k) {
    const std::int64_t end = (std::int64_t{1} << k) - 1;
    if (i == end) return std::int64_t{1} << (k - 1);
    if (i < end) return Luby(i - (std::int64_t{1} << (k - 1)) + 1);
  }
}

constexpr std::int64_t kSliceNodes = 64;
// Shares of a slice, in slices (the randomised probe's is probeShare_):
// the systematic search that ended more of the last questions; and how far
// that memory goes (questions). Measured on trees numbered either way and
// on graphs with cycles (find_engines_bench first, dense): the probe finds
// most witnesses, and the search that proves fastest stays the same from
// one digit to the next of one graph; when it changes, one question ended
// by the other search evens the shares (over seeds 1 to 30 of the dense
// families along their parts, 9 % fewer nodes than 5 and a memory of 2).
constexpr std::int64_t kFavouredShare = 8;
constexpr int kLeanCap = 1;

}  // namespace

void GracefulSolver::OrientEdges() {
  below_.fill(0);
  lessBelow_.fill(0);
  lessAbove_.fill(0);
  for (std::size_t i = 0; i < less_.size() && i < kMaxQueuedLess; ++i) {
    lessBelow_[less_[i].first] |= std::uint64_t{1} << i;
    lessAbove_[less_[i].second] |= std::uint64_t{1} << i;
  }
  for (const auto& [a, b] : less_) below_[b] |= Mask{1} << a;
  for (int k = 1; k <= n_; ++k) {
    for (int v = 1; v <= n_; ++v) {
      if ((below_[v] >> k) & 1) below_[v] |= below_[k];
    }
  }
  for (int e = 0; e < m_; ++e) {
    orient_[e] = ((below_[ev_[e]] >> eu_[e]) & 1)   ? EdgeOrder::FirstBelow
                 : ((below_[eu_[e]] >> ev_[e]) & 1) ? EdgeOrder::FirstAbove
                                                    : EdgeOrder::Open;
  }
  FindRuns();
}

void GracefulSolver::FindRuns() {
  runs_.clear();
  // On trees the nodes rose as often as they fell (random trees of 20 about
  // as many, numbered depth first 8 % fewer, the path of 20 numbered along
  // itself three times as many), so trees keep to the other bounds.
  if (tree_) return;
  // Per vertex, the oriented edges that rise from it.
  std::array<Mask, kMaxVertices + 1> rising{};
  for (int e = 0; e < m_; ++e) {
    if (orient_[e] == EdgeOrder::FirstBelow) rising[eu_[e]] |= Mask{1} << e;
    if (orient_[e] == EdgeOrder::FirstAbove) rising[ev_[e]] |= Mask{1} << e;
  }
  // Depth first from every vertex; a step's children follow it at once.
  std::vector<std::pair<int, Mask>> pending;  // (step, rising edges left after it)
  for (int start = 1; start <= n_; ++start) {
    int from = start;
    int parent = -1;
    Mask left = rising[start];
    for (;;) {
      if (left == 0) {
        if (pending.empty()) break;
        parent = pending.back().first;
        left = pending.back().second;
        pending.pop_back();
        if (left == 0) continue;
        from = parent < 0 ? start : runs_[parent].end;
      }
      if (runs_.size() == kMaxRunSteps) return;
      const int e = LowestBit(left);
      left &= left - 1;
      const int to = eu_[e] == from ? ev_[e] : eu_[e];
      const int length = parent < 0 ? 1 : runs_[parent].length + 1;
      runs_.push_back({static_cast<std::int16_t>(parent), static_cast<std::uint8_t>(e),
                       static_cast<std::uint8_t>(start), static_cast<std::uint8_t>(to),
                       static_cast<std::uint8_t>(length)});
      pending.emplace_back(parent, left);
      parent = static_cast<int>(runs_.size()) - 1;
      from = to;
      left = rising[to];
    }
  }
}

bool GracefulSolver::Implies(const Kept& kept) const {
  for (const auto& [a, b] : kept.less) {
    if (!((below_[b] >> a) & 1)) return false;
  }
  for (int v = 1; v <= n_; ++v) {
    if (kept.restrict[v] != 0 && (restrict_[v] == 0 || (restrict_[v] & ~kept.restrict[v]) != 0))
      return false;
  }
  return true;
}

void GracefulSolver::Renarrow(DepthFirst& search) const {
  for (size_t i = 0; i < search.stack.size(); ++i) {
    State& s = search.stack[i].state;
    for (int v = 1; v <= n_; ++v) {
      if (restrict_[v] != 0) s.dom[v] &= restrict_[v];
    }
    if (!Propagate(s, {fullLabels_ | 1u, (Mask{1} << m_) - 1})) {
      search.stack.resize(i);
      return;
    }
  }
}

void GracefulSolver::TakeUp(Kept& kept, const Kept& atFound, bool resume, Branching branching) {
  if (!resume || !Implies(kept)) {
    if (resume && Implies(atFound)) {
      kept.search = atFound.search;
    } else {
      kept.search = DepthFirst{};
      kept.search.branching = branching;
    }
  }
  Renarrow(kept.search);
  kept.less = less_;
  kept.restrict = restrict_;
}

GracefulSolver::Outcome GracefulSolver::Find(TLabeling& out, bool resume) {
  firstOnly_ = true;
  rootProbe_ = RootProbe::NotYet;
  OrientEdges();
  if (!alongBranches_) TakeUp(byDifference_, byDifferenceAtFound_, resume, Branching::Difference);
  TakeUp(byDomain_, byDomainAtFound_, resume, Branching::SmallerDomain);
  DepthFirst& byDifference = byDifference_.search;
  DepthFirst& byDomain = byDomain_.search;
  // Slices of growing size go in turn to a randomised probe, started afresh
  // each time, and to two systematic searches resumed where they paused: a
  // lucky probe ends searches that are long in the systematic order, and a
  // proof that none exists costs a few times the shorter of the two (more
  // when the other one ended the last questions). Branching on differences
  // wins on most graphs; branching on smaller domains wins, by up to twenty
  // times, where long runs of consecutive vertices are ordered (trees
  // numbered along their branches, as people type them). There the search
  // by difference is left out: it proved a third as many questions as the
  // other, and its share does more there (trees of 20 numbered depth first:
  // median 52 -> 34 ms);
  // on graphs with cycles numbered along their parts, leaving it out was
  // up to 7 times slower.
  for (std::int64_t slice = 1;; ++slice) {
    const std::int64_t budget = kSliceNodes * Luby(slice);
    DepthFirst probe;
    // The probe finds, the systematic searches prove: the probe gets more
    // than either on trees numbered at random (as much as the other search
    // elsewhere), and the search that ended the last questions more than
    // the other.
    Run run = Resume(probe, budget * probeShare_, true);
    int ended = 0;
    if (run == Run::Paused && !alongBranches_) {
      run = Resume(byDifference, budget * (lean_ < 0 ? kFavouredShare : 1), false);
      ended = -1;
    }
    if (run == Run::Paused) {
      run = Resume(byDomain, budget * (lean_ > 0 ? kFavouredShare : 1), false);
      ended = 1;
    }
    if (run != Run::Paused && ended != 0) lean_ = std::clamp(lean_ + ended, -kLeanCap, kLeanCap);
    switch (run) {
      case Run::Found:
        out = found_;
        byDifferenceAtFound_ = byDifference_;
        byDomainAtFound_ = byDomain_;
        return Outcome::Found;
      case Run::Exhausted:
        return Outcome::None;
      case Run::Stop:
        return Outcome::Stopped;
      case Run::Paused:
        break;
    }
  }
}

GracefulSolver::Outcome GracefulSolver::Enumerate(
    const std::function<bool(const TLabeling&)>& sink) {
  firstOnly_ = false;
  OrientEdges();
  sink_ = sink;
  aborted_ = false;
  DepthFirst search;
  const Run run = Resume(search, std::numeric_limits<std::int64_t>::max(), false);
  sink_ = nullptr;
  if (run == Run::Stop) return aborted_ ? Outcome::Aborted : Outcome::Stopped;
  return Outcome::Complete;
}
