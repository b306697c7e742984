#include "count/classes/least_code.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "common/bits.h"
#include "count/classes/tree_twins.h"

namespace {

constexpr std::uint32_t Bit(int i) { return std::uint32_t{1} << i; }

// Every bit when the condition holds, none otherwise.
constexpr std::uint32_t AllIf(bool condition) { return 0u - static_cast<std::uint32_t>(condition); }

// Labels L in `labels` moved to bit n + 1 - L, so that a right shift reaches
// the labels below a given one.
std::uint32_t Mirror(std::uint32_t labels, int n) { return BitReverse(labels) >> (30 - n); }

}  // namespace

// The search counts bits in its inner loop. Extend, with everything it calls
// inlined, is built three times: for processors with the bit instructions of
// x86-64-v3, for those with the population count instruction alone, and for
// any other; the loader picks the one that runs here. A global -mpopcnt
// would make the program fail on a processor without it, and the portable
// build alone turns every count into a library call.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#define SEARCH_HOT_PATH [[gnu::target_clones("arch=x86-64-v3", "popcnt", "default"), gnu::flatten]]
#else
#define SEARCH_HOT_PATH
#endif

TLeastCodeSolver::TLeastCodeSolver() : frontiers_(kMaxVertices), candidates_(kMaxVertices) {}

bool TLeastCodeSolver::SolveEdges(int n, const std::vector<std::pair<int, int>>& edges,
                                  TTreeCode& code, const std::atomic<bool>* stop) {
  if (n < 1 || n > kMaxVertices || static_cast<int>(edges.size()) != n - 1)
    throw std::invalid_argument("not a tree size");
  n_ = n;
  std::fill(std::begin(adj_), std::end(adj_), 0u);
  std::fill(std::begin(degree_), std::end(degree_), 0);
  for (const auto& [u, v] : edges) {
    adj_[u - 1] |= Bit(v - 1);
    adj_[v - 1] |= Bit(u - 1);
    ++degree_[u - 1];
    ++degree_[v - 1];
  }
  PrepareSymmetry(TwinsFromEdges(adj_, n_));
  return Solve(code, stop);
}

bool TLeastCodeSolver::SolveLevels(const TLevelSequence& levels, TTreeCode& code,
                                   const std::atomic<bool>* stop) {
  const int n = static_cast<int>(levels.size());
  if (n < 1 || n > kMaxVertices) throw std::invalid_argument("not a tree size");
  n_ = n;
  std::fill(std::begin(adj_), std::end(adj_), 0u);
  std::fill(std::begin(degree_), std::end(degree_), 0);
  int lastAtLevel[kMaxVertices + 2] = {};
  for (int v = 0; v < n; ++v) {
    if (v > 0) {
      const int p = lastAtLevel[levels[v] - 1];
      adj_[p] |= Bit(v);
      adj_[v] |= Bit(p);
      ++degree_[p];
      ++degree_[v];
    }
    lastAtLevel[levels[v]] = v;
  }
  PrepareSymmetry(TwinsFromLevels(levels));
  return Solve(code, stop);
}

// Symmetry among equal sibling branches: of two such twins, the later may
// take labels only once the earlier holds one, so that numberings which
// differ by swapping twin branches are built once. A vertex needs this of
// every twin on its way up to the centre.
void TLeastCodeSolver::PrepareSymmetry(const TTwinRooting& t) {
  for (int v = 0; v < n_; ++v) {
    twinNeedCount_[v] = 0;
    for (int x = v; x != t.root; x = t.parent[x]) {
      if (t.twin[x] >= 0) twinNeeds_[v][twinNeedCount_[v]++] = t.branch[t.twin[x]];
    }
    ownTwinNeed_[v] = t.twin[v] >= 0 ? t.branch[t.twin[v]] : ~0u;
    const int p = t.parent[v];
    parentBit_[v] = p >= 0 && p < n_ ? Bit(p) : 0;
  }
}

bool TLeastCodeSolver::Solve(TTreeCode& code, const std::atomic<bool>* stop) {
  const int n = n_;
  code.assign(n > 0 ? n - 1 : 0, 0);
  if (n <= 1) return true;
  oddDegrees_ = 0;
  for (int v = 0; v < n; ++v)
    if (degree_[v] & 1) oddDegrees_ |= Bit(v);
  oddLabels_ = 0;
  for (int l = 1; l <= n; l += 2) oddLabels_ |= Bit(l);
  allDiffs_ = Bit(n) - 2;
  targetParity_ = (n * (n - 1) / 2) & 1;
  // While the differences above about n/2 are placed, the tests of Feasible
  // cut almost nothing (under 2 % of the placements at n = 18 and 20) and
  // would only cost their time; from there on they cut most.
  testFrom_ = n / 2 + 1;

  TEmbedding start{};
  start.nextLowEnds = ~0u;
  start.freeLabels = Bit(n + 1) - 2;
  frontiers_[0].assign(1, start);
  // pending[level]: the low ends still to try at that level, ascending.
  std::uint32_t pending[kMaxVertices];
  int level = LeadingOnes();
  int leadingOnes = level;  // levels still to build should the search go back above them
  std::fill(code.begin(), code.begin() + level, std::uint8_t{1});
  pending[level] = Candidates(frontiers_[level], n - 1 - level, candidates_[level]);
  // Depth-first over the digits, most significant first and each digit in
  // increasing order; every node carries all embeddings that fit its prefix,
  // so the first complete code is the least.
  for (;;) {
    if (stop != nullptr && stop->load(std::memory_order_relaxed)) return false;
    const int d = n - 1 - level;
    if (pending[level] == 0) {
      if (level == 0) throw std::logic_error("tree without graceful numbering");
      if (level == leadingOnes) {
        RebuildLeadingOnes(level, pending);
        leadingOnes = 0;
      }
      --level;
      continue;
    }
    const int a = std::countr_zero(pending[level]);
    pending[level] &= pending[level] - 1;
    Extend(frontiers_[level], candidates_[level], a, d, frontiers_[level + 1]);
    if (frontiers_[level + 1].empty()) continue;
    code[level] = static_cast<std::uint8_t>(a);
    if (d == 1) return true;
    ++level;
    pending[level] = Candidates(frontiers_[level], d - 1, candidates_[level]);
  }
}

// Whether v may take a label when the vertices `before` hold labels and
// `after` will: every earlier twin branch on its way to the centre must
// hold one.
bool TLeastCodeSolver::MayLabel(int v, std::uint32_t before, std::uint32_t after) const {
  if ((ownTwinNeed_[v] & after) == 0) return false;
  // A labelled parent met the needs above it when it took its label.
  if (parentBit_[v] & before) return true;
  for (int k = 0; k < twinNeedCount_[v]; ++k)
    if ((twinNeeds_[v][k] & after) == 0) return false;
  return true;
}

// The code begins with 1s for as long as the vertex labelled 1 can take
// n, n - 1, ... on its neighbours: the edge of difference n - 1 can lie
// anywhere, and while the differences are too large for Feasible's tests,
// 1 is always a low end some embedding can take, up to the largest degree.
// So the embeddings of those levels are built at once, by a walk over the
// vertex labelled 1 and its neighbours in the order they take their labels,
// with the placements' symmetry rules, instead of a frontier at every level.
// Returns the number of levels built (0 when it is less than two).
int TLeastCodeSolver::LeadingOnes() {
  const int n = n_;
  int degree = 0;
  for (int v = 0; v < n; ++v) degree = std::max(degree, degree_[v]);
  const int ones = std::min(degree, n - 1 - testFrom_);
  if (ones < 2) return 0;
  frontiers_[ones].clear();
  // What every embedding of these levels has: the differences n - ones to
  // n - 1 used, and the labels 2 to n - ones free.
  TEmbedding shared{};
  shared.nextLowEnds = ~0u;
  shared.usedDiffs = (Bit(n) - 1) & ~(Bit(n - ones) - 1);
  shared.freeLabels = (Bit(n + 1 - ones) - 1) & ~(Bit(2) - 1);
  int spokes[kMaxVertices];
  for (int hub = 0; hub < n; ++hub) {
    if (degree_[hub] < ones) continue;
    TEmbedding withHub = shared;
    withHub.labelOf[hub] = 1;
    withHub.vertexOf[1] = static_cast<std::uint8_t>(hub + 1);
    withHub.oddOnOdd = static_cast<std::uint8_t>((oddDegrees_ >> hub) & 1);
    const std::uint32_t open = AllIf(degree_[hub] > ones);
    withHub.boundary = Bit(hub) & open;
    withHub.openLabels = Bit(1) & open;
    for (std::uint32_t ws = adj_[hub]; ws != 0; ws &= ws - 1) {
      spokes[0] = std::countr_zero(ws);
      const std::uint32_t mapped = Bit(hub) | Bit(spokes[0]);
      if (MayLabel(hub, 0, mapped) && MayLabel(spokes[0], 0, mapped))
        GrowLeadingOnes(ones, withHub, hub, mapped, spokes, 1);
    }
  }
  return ones;
}

// The neighbours of the hub after spokes[0..taken) take n - taken, ....
void TLeastCodeSolver::GrowLeadingOnes(int ones, const TEmbedding& withHub, int hub,
                                       std::uint32_t mapped, int* spokes, int taken) {
  if (taken == ones) {
    TEmbedding& e = frontiers_[ones].emplace_back(withHub);
    e.mapped = mapped;
    for (int i = 0; i < ones; ++i) {
      const int v = spokes[i];
      const int l = n_ - i;
      e.labelOf[v] = static_cast<std::uint8_t>(l);
      e.vertexOf[l] = static_cast<std::uint8_t>(v + 1);
      e.oddOnOdd += static_cast<std::uint8_t>(l & (oddDegrees_ >> v) & 1);
      // Its only labelled neighbour is the hub.
      const std::uint32_t open = AllIf((adj_[v] & ~Bit(hub)) != 0);
      e.boundary |= Bit(v) & open;
      e.openLabels |= Bit(l) & open;
    }
    return;
  }
  for (std::uint32_t ws = adj_[hub] & ~mapped; ws != 0; ws &= ws - 1) {
    const int w = std::countr_zero(ws);
    if (!MayLabel(w, mapped, mapped | Bit(w))) continue;
    spokes[taken] = w;
    GrowLeadingOnes(ones, withHub, hub, mapped | Bit(w), spokes, taken + 1);
  }
}

// The search went back above the levels LeadingOnes built: they are built
// one by one as the search would have left them, each having tried 1.
void TLeastCodeSolver::RebuildLeadingOnes(int ones, std::uint32_t* pending) {
  for (int level = 0; level < ones; ++level) {
    const int d = n_ - 1 - level;
    pending[level] = Candidates(frontiers_[level], d, candidates_[level]) & ~Bit(1);
    if (level + 1 < ones)
      Extend(frontiers_[level], candidates_[level], 1, d, frontiers_[level + 1]);
  }
}

// The low ends a at which each embedding could take the edge of difference
// d, as a mask per embedding, and their union: a labelled end with a free
// partner label and a free neighbour, two free labels and a free edge, or
// (d already used) the low end of the edge that has it. A superset, so that
// Extend skips an embedding for every other a without looking at it.
SEARCH_HOT_PATH std::uint32_t TLeastCodeSolver::Candidates(const std::vector<TEmbedding>& from,
                                                           int d, std::vector<std::uint32_t>& out) {
  out.resize(from.size());
  const std::uint32_t labels = Bit(n_ + 1) - 2;
  std::uint32_t all = 0;
  for (std::size_t i = 0; i < from.size(); ++i) {
    const TEmbedding& e = from[i];
    const std::uint32_t free = e.freeLabels;
    std::uint32_t starts;
    if (e.usedDiffs & Bit(d)) {
      // An edge already has difference d: its low end is the only start.
      const std::uint32_t taken = labels & ~free;
      starts = 0;
      for (std::uint32_t ls = taken & (taken >> d); ls != 0; ls &= ls - 1) {
        const int l = std::countr_zero(ls);
        if (adj_[e.vertexOf[l] - 1] & Bit(e.vertexOf[l + d] - 1)) {
          starts = Bit(l);
          break;
        }
      }
    } else {
      const std::uint32_t open = e.openLabels;
      starts = (open & (free >> d)) | ((open >> d) & free);
      const std::uint32_t pairs = free & (free >> d);
      const std::uint32_t unmapped = (Bit(n_) - 1) & ~e.mapped;
      for (std::uint32_t us = pairs != 0 ? unmapped : 0; us != 0; us &= us - 1) {
        if (adj_[std::countr_zero(us)] & unmapped) {
          starts |= pairs;
          break;
        }
      }
    }
    starts &= e.nextLowEnds;
    out[i] = starts;
    all |= starts;
  }
  return all;
}

SEARCH_HOT_PATH void TLeastCodeSolver::Extend(const std::vector<TEmbedding>& from,
                                              const std::vector<std::uint32_t>& starts, int a,
                                              int d, std::vector<TEmbedding>& to) {
  to.clear();
  const int b = a + d;
  // The embeddings that may take a, gathered without a branch each: which
  // of them can is data, and a missed guess costs more than the gathering.
  picked_.resize(from.size());
  std::size_t count = 0;
  for (std::size_t i = 0; i < from.size(); ++i) {
    picked_[count] = static_cast<std::uint32_t>(i);
    count += (starts[i] >> a) & 1;
  }
  for (std::size_t k = 0; k < count; ++k) {
    const TEmbedding& e = from[picked_[k]];
    const int va = e.vertexOf[a] - 1;
    const int vb = e.vertexOf[b] - 1;
    if (va >= 0 && vb >= 0) {
      // Both labelled: the pair must already be an edge (its difference is
      // then counted in usedDiffs).
      if (adj_[va] & Bit(vb)) to.emplace_back(e).nextLowEnds = ~0u;
      continue;
    }
    if (e.usedDiffs & Bit(d)) continue;
    // Every way the edge of difference d can join a labelled end to a new
    // vertex, or two new vertices, becomes one embedding (if it stays
    // feasible); the frontier keeps them all, so that no numbering with this
    // code prefix is lost.
    if (va >= 0) {
      for (std::uint32_t w = adj_[va] & ~e.mapped; w != 0; w &= w - 1)
        Place(to, e, {.diff = d, .label = b, .vertex = std::countr_zero(w), .partner = va});
    } else if (vb >= 0) {
      for (std::uint32_t w = adj_[vb] & ~e.mapped; w != 0; w &= w - 1)
        Place(to, e, {.diff = d, .label = a, .vertex = std::countr_zero(w), .partner = vb});
    } else {
      const std::uint32_t unmapped = (Bit(n_) - 1) & ~e.mapped;
      for (std::uint32_t us = unmapped; us != 0; us &= us - 1) {
        const int u = std::countr_zero(us);
        for (std::uint32_t ws = adj_[u] & unmapped & ~(Bit(u + 1) - 1); ws != 0; ws &= ws - 1) {
          const int w = std::countr_zero(ws);
          // Both orientations of the new edge: a on u and b on w, or the reverse.
          Place(to, e, {.diff = d, .label = a, .vertex = u, .secondLabel = b, .secondVertex = w});
          Place(to, e, {.diff = d, .label = a, .vertex = w, .secondLabel = b, .secondVertex = u});
        }
      }
    }
  }
}

// Adds e with the placement's labels; keeps the result only if it can still
// grow into a graceful numbering.
bool TLeastCodeSolver::Place(std::vector<TEmbedding>& to, const TEmbedding& e,
                             const TPlacement& p) {
  const int labels[2] = {p.label, p.secondLabel};
  const int vertices[2] = {p.vertex, p.secondVertex};
  const int count = p.secondVertex >= 0 ? 2 : 1;
  const std::uint32_t mapped = e.mapped | Bit(p.vertex) | (count == 2 ? Bit(p.secondVertex) : 0);
  for (int i = 0; i < count; ++i)
    if (!MayLabel(vertices[i], e.mapped, mapped)) return false;
  // Edges to other labelled neighbours get their differences now, besides
  // the new edge's own difference d.
  std::uint32_t used = e.usedDiffs | Bit(p.diff);
  for (int i = 0; i < count; ++i) {
    const int v = vertices[i];
    const int l = labels[i];
    std::uint32_t done = adj_[v] & e.mapped;
    if (i == 0 && p.partner >= 0) done &= ~Bit(p.partner);
    for (; done != 0; done &= done - 1) {
      const int x = std::countr_zero(done);
      const int diff = l > e.labelOf[x] ? l - e.labelOf[x] : e.labelOf[x] - l;
      if (used & Bit(diff)) return false;
      used |= Bit(diff);
    }
  }
  TEmbedding& c = to.emplace_back(e);
  c.usedDiffs = used;
  for (int i = 0; i < count; ++i) {
    const int v = vertices[i];
    const int l = labels[i];
    c.labelOf[v] = static_cast<std::uint8_t>(l);
    c.vertexOf[l] = static_cast<std::uint8_t>(v + 1);
    c.mapped |= Bit(v);
    c.freeLabels &= ~Bit(l);
    // Masks instead of branches, as in Feasible.
    c.oddOnOdd += static_cast<std::uint8_t>(l & (oddDegrees_ >> v) & 1);
    const std::uint32_t unmapped = ~c.mapped;
    const std::uint32_t open = AllIf((adj_[v] & unmapped) != 0);
    c.boundary |= Bit(v) & open;
    c.openLabels |= Bit(l) & open;
    for (std::uint32_t nb = adj_[v] & c.boundary; nb != 0; nb &= nb - 1) {
      const int x = std::countr_zero(nb);
      const std::uint32_t closed = AllIf((adj_[x] & unmapped) == 0);
      c.boundary &= ~(Bit(x) & closed);
      c.openLabels &= ~(Bit(c.labelOf[x]) & closed);
    }
  }
  c.nextLowEnds = ~0u;
  if (p.diff <= testFrom_ && !Feasible(c, p.diff - 1)) {
    to.pop_back();
    return false;
  }
  return true;
}

// The edges from a labelled vertex whose neighbours can only take labels
// above it (or only below: a remaining difference away, and free) are
// oriented: together their differences are a linear form in the labels
// still to give, and as distinct remaining differences they sum to no less
// than the least and no more than the most that as many of them give. The
// form's range over all ways to give the free labels comes from pairing
// weights (edges from below minus edges from above) and labels in sorted
// order; vertices of weight 0 take the middle labels and add nothing.
bool TLeastCodeSolver::OrientedSumFits(const TEmbedding& e, std::uint32_t rest,
                                       const TOrientedEdges& o) const {
  const std::uint32_t free = e.freeLabels;
  int most = 0;
  int least = 0;
  if (o.weightsOfOne) {
    // The higher ends take the top labels they can reach for the most and
    // the bottom ones for the least; the lower ends the other way round.
    // (Letting the two kinds share labels only widens the range.)
    const int higher = BitCount(o.higher);
    const int lower = BitCount(o.lower);
    if (BitCount(o.higherLabels) < higher || BitCount(o.lowerLabels) < lower) return false;
    most = SumOfHighestBits(o.higherLabels, higher) - SumOfLowestBits(o.lowerLabels, lower);
    least = SumOfLowestBits(o.higherLabels, higher) - SumOfHighestBits(o.lowerLabels, lower);
  } else {
    int weight[kMaxVertices] = {};
    for (std::uint32_t bs = e.boundary; bs != 0; bs &= bs - 1) {
      const int x = std::countr_zero(bs);
      const std::uint32_t outside = adj_[x] & ~e.mapped;
      const int sign = (o.labelledBelow & Bit(x)) ? 1 : (o.labelledAbove & Bit(x)) ? -1 : 0;
      for (std::uint32_t us = outside; us != 0; us &= us - 1) weight[std::countr_zero(us)] += sign;
    }
    std::uint32_t mostTop = free;
    std::uint32_t mostBottom = free;
    std::uint32_t leastTop = free;
    std::uint32_t leastBottom = free;
    // Heaviest first: the positive weights take labels from the top for the
    // most and from the bottom for the least, the negative ones the other way.
    for (int w = kMaxVertices - 1; w > 0; --w) {
      for (std::uint32_t us = o.lower | o.higher; us != 0; us &= us - 1) {
        const int u = std::countr_zero(us);
        if (weight[u] == w) {
          const int high = HighestBit(mostTop);
          mostTop &= ~Bit(high);
          most += w * high;
          least += w * LowestBit(leastBottom);
          leastBottom &= leastBottom - 1;
        } else if (weight[u] == -w) {
          most -= w * LowestBit(mostBottom);
          mostBottom &= mostBottom - 1;
          const int high = HighestBit(leastTop);
          leastTop &= ~Bit(high);
          least -= w * high;
        }
      }
    }
  }
  // The remaining differences are most often all those from 1 up to one
  // below the last placed, whose sums have a closed form.
  const int top = HighestBit(rest);
  const int k = o.count;
  if (rest == Bit(top + 1) - 2 && k <= top)
    return o.constant + most >= k * (k + 1) / 2 && o.constant + least <= k * top - k * (k - 1) / 2;
  return o.constant + most >= SumOfLowestBits(rest, k) &&
         o.constant + least <= SumOfHighestBits(rest, k);
}

// Necessary conditions for the remaining differences to be placeable: a
// parity count, the labelled vertices' reach, the sum of the oriented edges,
// then the label matching.
bool TLeastCodeSolver::Feasible(TEmbedding& e, int next) const {
  const int n = n_;
  const std::uint32_t rest = allDiffs_ & ~e.usedDiffs;
  if (rest == 0) return true;
  const std::uint32_t free = e.freeLabels;
  const std::uint32_t freeMirror = Mirror(free, n);
  const std::uint32_t unmapped = (Bit(n) - 1) & ~e.mapped;

  // The differences sum to n(n-1)/2, whose parity is that of the number of
  // odd-degree vertices with odd labels.
  const int freeOdd = BitCount(free & oddLabels_);
  const int unmappedOdd = BitCount(unmapped & oddDegrees_);
  const int unmappedEven = BitCount(unmapped) - unmappedOdd;
  const int low = std::max(0, freeOdd - unmappedEven);
  const int high = std::min(freeOdd, unmappedOdd);
  if (low == high && ((static_cast<int>(e.oddOnOdd) + low) & 1) != targetParity_) return false;

  // Every labelled vertex needs a distinct remaining difference towards a
  // free label for each of its unlabelled neighbours. One with none to
  // spare pins the next difference to itself, if it can reach it; the pin
  // is kept with the embedding, so that the next node makes no children
  // that would die of it. (Tried and not kept: tests of single free labels
  // or single differences, pinning placements at the next node, memoising
  // dead states, testing before the copy, a table of each label's reach
  // shared by a node's children - each measured no faster; matching hook
  // edges into distinct differences, or every unlabelled vertex by its
  // degree - under 3 % of the dead children caught; an exact completion
  // check by the most constrained vertex or difference - proofs larger than
  // the digit walk's; a perfect matching of every unlabelled vertex with
  // reach bounds by distance - 3 % fewer embeddings, slower; merging
  // embeddings whose leftover problems are isomorphic - a frontier never
  // holds two.)
  std::uint32_t hooks = 0;
  std::uint32_t pin = ~0u;
  const std::uint32_t restDown = BitReverse(rest);  // bit 31 - diff
  TOrientedEdges oriented;
  for (std::uint32_t bs = e.boundary; bs != 0; bs &= bs - 1) {
    const int v = std::countr_zero(bs);
    const std::uint32_t outside = adj_[v] & unmapped;
    const int l = e.labelOf[v];
    const std::uint32_t up = (free >> l) & rest;
    const std::uint32_t down = (freeMirror >> (n + 1 - l)) & rest;
    const int count = BitCount(outside);
    const int reach = BitCount(up | down);
    if (reach < count) return false;
    // Without slack, the vertex dies when the next difference, which it
    // could take, goes elsewhere: its edge must end at it, with the vertex
    // as its low end or as its high end. (Masks instead of branches: which
    // way each goes is data, and a missed guess costs more than the work.)
    const std::uint32_t pinned = AllIf((reach == count) & ((up | down) >> next & 1));
    pin &= ~pinned | Bit(l) | (Bit(l) >> next & ~1u);
    // Its edges are oriented when it reaches free labels on one side only
    // (it reaches some, having passed the count above). Summed without
    // branches, like the pin.
    const std::uint32_t above = AllIf(up == 0);
    const std::uint32_t below = AllIf(down == 0);
    const int orientedCount = count & static_cast<int>(above | below);
    oriented.weightsOfOne &= ((oriented.lower | oriented.higher) & outside & (above | below)) == 0;
    oriented.count += orientedCount;
    oriented.constant +=
        l * (count & static_cast<int>(above)) - l * (count & static_cast<int>(below));
    oriented.labelledAbove |= Bit(v) & above;
    oriented.lower |= outside & above;
    oriented.lowerLabels |= free & (restDown >> (31 - l)) & above;
    oriented.labelledBelow |= Bit(v) & below;
    oriented.higher |= outside & below;
    oriented.higherLabels |= free & (rest << l) & below;
    hooks |= outside;
  }
  if (oriented.count > 0 && !OrientedSumFits(e, rest, oriented)) return false;
  if (!HooksCanTakeLabels(e, rest, hooks)) return false;
  if (next >= 1 && (rest >> next & 1)) e.nextLowEnds = pin;
  return true;
}

// The unlabelled neighbours of labelled vertices need distinct free labels,
// each at a remaining difference from every labelled neighbour: a matching
// of these vertices into the free labels (augmenting paths over label bits).
bool TLeastCodeSolver::HooksCanTakeLabels(const TEmbedding& e, std::uint32_t rest,
                                          std::uint32_t hookSet) const {
  const std::uint32_t restDown = BitReverse(rest);  // bit 31 - diff
  std::uint32_t allowed[kMaxVertices];
  int hooks = 0;
  std::uint32_t any = 0;
  for (std::uint32_t hs = hookSet; hs != 0; hs &= hs - 1) {
    const int u = std::countr_zero(hs);
    std::uint32_t labels = e.freeLabels;
    for (std::uint32_t nb = adj_[u] & e.mapped; nb != 0; nb &= nb - 1) {
      const int l = e.labelOf[std::countr_zero(nb)];
      labels &= (rest << l) | (restDown >> (31 - l));
    }
    if (labels == 0) return false;
    any |= labels;
    allowed[hooks++] = labels;
  }
  if (BitCount(any) < hooks) return false;
  // Most calls succeed with each hook taking its lowest label still free.
  std::uint32_t taken = 0;
  int greedy = 0;
  for (; greedy < hooks; ++greedy) {
    const std::uint32_t left = allowed[greedy] & ~taken;
    if (left == 0) break;
    taken |= left & (0u - left);
  }
  if (greedy == hooks) return true;
  int owner[kMaxVertices + 2];
  std::fill(std::begin(owner), std::end(owner), -1);
  int pathHook[kMaxVertices + 1];
  int pathLabel[kMaxVertices + 1];
  std::uint32_t options[kMaxVertices + 1];
  for (int h = 0; h < hooks; ++h) {
    std::uint32_t seen = 0;
    int top = 0;
    pathHook[0] = h;
    options[0] = allowed[h];
    for (;;) {
      if (top < 0) return false;
      options[top] &= ~seen;
      if (options[top] == 0) {
        --top;
        continue;
      }
      const int l = std::countr_zero(options[top]);
      options[top] &= options[top] - 1;
      seen |= Bit(l);
      pathLabel[top] = l;
      if (owner[l] < 0) {
        for (int t = top; t >= 0; --t) owner[pathLabel[t]] = pathHook[t];
        break;
      }
      ++top;
      pathHook[top] = owner[l];
      options[top] = allowed[owner[l]];
    }
  }
  return true;
}
