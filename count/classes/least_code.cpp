#include "count/classes/least_code.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace {

constexpr std::uint32_t Bit(int i) { return std::uint32_t{1} << i; }

constexpr std::array<std::uint8_t, 256> kReversedBytes = [] {
  std::array<std::uint8_t, 256> table{};
  for (int b = 0; b < 256; ++b)
    for (int i = 0; i < 8; ++i)
      if (b & (1 << i)) table[b] |= static_cast<std::uint8_t>(1 << (7 - i));
  return table;
}();

// Bit i moved to bit 31 - i.
std::uint32_t Reversed(std::uint32_t x) {
  return (std::uint32_t{kReversedBytes[x & 0xFF]} << 24) |
         (std::uint32_t{kReversedBytes[(x >> 8) & 0xFF]} << 16) |
         (std::uint32_t{kReversedBytes[(x >> 16) & 0xFF]} << 8) | kReversedBytes[x >> 24];
}

// Labels L in `labels` moved to bit n + 1 - L, so that a right shift reaches
// the labels below a given one.
std::uint32_t Mirror(std::uint32_t labels, int n) { return Reversed(labels) >> (30 - n); }

// Subtree shape as a bracket string read as a number: 1, the children's
// strings in a fixed order, 0. Equal strings mean isomorphic rooted branches.
struct TShape {
  std::uint64_t bits = 0;
  int length = 0;
  bool operator==(const TShape&) const = default;
  bool operator<(const TShape& o) const {
    return length != o.length ? length < o.length : bits < o.bits;
  }
};

}  // namespace

TLeastCodeSolver::TLeastCodeSolver() : frontiers_(kMaxClassVertices) {}

bool TLeastCodeSolver::SolveEdges(int n, const std::vector<std::pair<int, int>>& edges,
                                  TTreeCode& code, const std::atomic<bool>* stop) {
  if (n < 1 || n > kMaxClassVertices || static_cast<int>(edges.size()) != n - 1)
    throw std::invalid_argument("not a tree size");
  n_ = n;
  std::fill(std::begin(adj_), std::end(adj_), 0u);
  for (const auto& [u, v] : edges) {
    adj_[u - 1] |= Bit(v - 1);
    adj_[v - 1] |= Bit(u - 1);
  }
  return Solve(code, stop);
}

bool TLeastCodeSolver::SolveLevels(const TLevelSequence& levels, TTreeCode& code,
                                   const std::atomic<bool>* stop) {
  const int n = static_cast<int>(levels.size());
  if (n < 1 || n > kMaxClassVertices) throw std::invalid_argument("not a tree size");
  n_ = n;
  std::fill(std::begin(adj_), std::end(adj_), 0u);
  int lastAtLevel[kMaxClassVertices + 2] = {};
  for (int v = 0; v < n; ++v) {
    if (v > 0) {
      const int p = lastAtLevel[levels[v] - 1];
      adj_[p] |= Bit(v);
      adj_[v] |= Bit(p);
    }
    lastAtLevel[levels[v]] = v;
  }
  return Solve(code, stop);
}

void TLeastCodeSolver::PrepareSymmetry() {
  const int n = n_;
  // Peel leaves down to the one or two centres.
  int degree[kMaxClassVertices];
  std::uint32_t alive = n == 32 ? ~0u : Bit(n) - 1;
  std::uint32_t layer = 0;
  for (int v = 0; v < n; ++v) {
    degree[v] = std::popcount(adj_[v]);
    if (degree[v] <= 1) layer |= Bit(v);
  }
  while (std::popcount(alive) > 2) {
    alive &= ~layer;
    std::uint32_t next = 0;
    for (std::uint32_t l = layer; l != 0; l &= l - 1) {
      const int v = std::countr_zero(l);
      for (std::uint32_t nb = adj_[v] & alive; nb != 0; nb &= nb - 1) {
        const int u = std::countr_zero(nb);
        if (--degree[u] == 1) next |= Bit(u);
      }
    }
    layer = next;
  }
  // Root at the centre; two centres hang below a virtual root n.
  int parent[kMaxClassVertices + 1];
  int order[kMaxClassVertices + 1];
  int count = 0;
  std::uint32_t seen = 0;
  if (std::popcount(alive) == 1) {
    const int c = std::countr_zero(alive);
    parent[c] = -1;
    order[count++] = c;
    seen = Bit(c);
  } else {
    parent[n] = -1;
    for (std::uint32_t l = alive; l != 0; l &= l - 1) {
      const int c = std::countr_zero(l);
      parent[c] = n;
      order[count++] = c;
    }
    seen = alive;
  }
  for (int i = 0; i < count; ++i) {
    const int v = order[i];
    for (std::uint32_t nb = adj_[v] & ~seen; nb != 0; nb &= nb - 1) {
      const int u = std::countr_zero(nb);
      parent[u] = v;
      order[count++] = u;
    }
    seen |= adj_[v];
  }
  // Shapes and vertex sets of the branches, leaves first.
  TShape shape[kMaxClassVertices];
  std::uint32_t branch[kMaxClassVertices];
  for (int i = count - 1; i >= 0; --i) {
    const int v = order[i];
    TShape children[kMaxClassVertices];
    int childCount = 0;
    branch[v] = Bit(v);
    for (std::uint32_t nb = adj_[v]; nb != 0; nb &= nb - 1) {
      const int u = std::countr_zero(nb);
      if (parent[u] != v) continue;
      children[childCount++] = shape[u];
      branch[v] |= branch[u];
    }
    std::sort(children, children + childCount);
    TShape s{1, 1};
    for (int c = 0; c < childCount; ++c) {
      s.bits = (s.bits << children[c].length) | children[c].bits;
      s.length += children[c].length;
    }
    s.bits <<= 1;
    s.length += 1;
    shape[v] = s;
  }
  // The nearest earlier sibling with the same shape, if any.
  int twin[kMaxClassVertices];
  for (int v = 0; v < n; ++v) {
    twin[v] = -1;
    for (int u = v - 1; u >= 0; --u) {
      if (parent[u] == parent[v] && shape[u] == shape[v]) {
        twin[v] = u;
        break;
      }
    }
  }
  for (int v = 0; v < n; ++v) {
    twinNeedCount_[v] = 0;
    for (int x = v; x >= 0 && x < n; x = parent[x]) {
      if (twin[x] >= 0) twinNeeds_[v][twinNeedCount_[v]++] = branch[twin[x]];
    }
  }
}

bool TLeastCodeSolver::Solve(TTreeCode& code, const std::atomic<bool>* stop) {
  const int n = n_;
  code.assign(n > 0 ? n - 1 : 0, 0);
  embeddings_ = 0;
  widest_ = 0;
  if (n <= 1) return true;
  oddDegrees_ = 0;
  for (int v = 0; v < n; ++v)
    if (std::popcount(adj_[v]) & 1) oddDegrees_ |= Bit(v);
  oddLabels_ = 0;
  for (int l = 1; l <= n; l += 2) oddLabels_ |= Bit(l);
  allDiffs_ = Bit(n) - 2;
  targetParity_ = (n * (n - 1) / 2) & 1;
  PrepareSymmetry();

  TEmbedding start{};
  start.freeLabels = Bit(n + 1) - 2;
  start.freeMirror = Mirror(start.freeLabels, n);
  frontiers_[0].assign(1, start);
  int nextLow[kMaxClassVertices];
  int level = 0;
  nextLow[0] = 1;
  // Depth-first over the digits, most significant first and each digit in
  // increasing order; every node carries all embeddings that fit its prefix,
  // so the first complete code is the least.
  for (;;) {
    if (stop != nullptr && stop->load(std::memory_order_relaxed)) return false;
    const int d = n - 1 - level;
    const int a = nextLow[level];
    if (a > n - d) {
      if (level == 0) throw std::logic_error("tree without graceful numbering");
      --level;
      continue;
    }
    nextLow[level] = a + 1;
    Extend(frontiers_[level], a, d, frontiers_[level + 1]);
    if (frontiers_[level + 1].empty()) continue;
    code[level] = static_cast<std::uint8_t>(a);
    if (d == 1) {
      pathEmbeddings_ = 0;
      for (int l = 1; l <= level + 1; ++l)
        pathEmbeddings_ += static_cast<std::int64_t>(frontiers_[l].size());
      return true;
    }
    ++level;
    nextLow[level] = 1;
  }
}

void TLeastCodeSolver::Extend(const std::vector<TEmbedding>& from, int a, int d,
                              std::vector<TEmbedding>& to) {
  to.clear();
  const int b = a + d;
  for (const TEmbedding& e : from) {
    const int va = e.vertexOf[a] - 1;
    const int vb = e.vertexOf[b] - 1;
    if (va >= 0 && vb >= 0) {
      // Both labelled: the pair must already be an edge (its difference is
      // then counted in usedDiffs).
      if (adj_[va] & Bit(vb)) to.push_back(e);
      continue;
    }
    if (e.usedDiffs & Bit(d)) continue;
    if (va >= 0) {
      for (std::uint32_t w = adj_[va] & ~e.mapped; w != 0; w &= w - 1)
        Place(to, e, b, std::countr_zero(w), va, 0, -1, d);
    } else if (vb >= 0) {
      for (std::uint32_t w = adj_[vb] & ~e.mapped; w != 0; w &= w - 1)
        Place(to, e, a, std::countr_zero(w), vb, 0, -1, d);
    } else {
      const std::uint32_t unmapped = (Bit(n_) - 1) & ~e.mapped;
      for (std::uint32_t us = unmapped; us != 0; us &= us - 1) {
        const int u = std::countr_zero(us);
        for (std::uint32_t ws = adj_[u] & unmapped & ~(Bit(u + 1) - 1); ws != 0; ws &= ws - 1) {
          const int w = std::countr_zero(ws);
          Place(to, e, a, u, -1, b, w, d);
          Place(to, e, a, w, -1, b, u, d);
        }
      }
    }
  }
  embeddings_ += static_cast<std::int64_t>(to.size());
  widest_ = std::max(widest_, to.size());
}

// Adds e with label l1 on v1 (and l2 on v2 when v2 >= 0); the new edge of
// difference d joins v1 to the labelled partner, or v1 to v2. Keeps the
// result only if it can still grow into a graceful numbering.
bool TLeastCodeSolver::Place(std::vector<TEmbedding>& to, const TEmbedding& e, int l1, int v1,
                             int partner, int l2, int v2, int d) {
  const int labels[2] = {l1, l2};
  const int vertices[2] = {v1, v2};
  const int count = v2 >= 0 ? 2 : 1;
  const std::uint32_t mapped = e.mapped | Bit(v1) | (v2 >= 0 ? Bit(v2) : 0);
  for (int i = 0; i < count; ++i) {
    const int v = vertices[i];
    for (int k = 0; k < twinNeedCount_[v]; ++k)
      if ((twinNeeds_[v][k] & mapped) == 0) return false;
  }
  // Edges to other labelled neighbours get their differences now, besides
  // the new edge's own difference d.
  std::uint32_t used = e.usedDiffs | Bit(d);
  for (int i = 0; i < count; ++i) {
    const int v = vertices[i];
    const int l = labels[i];
    std::uint32_t done = adj_[v] & e.mapped;
    if (i == 0 && partner >= 0) done &= ~Bit(partner);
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
    c.freeMirror &= ~Bit(n_ + 1 - l);
    if ((l & 1) && (oddDegrees_ & Bit(v))) ++c.oddOnOdd;
    const std::uint32_t unmapped = ~c.mapped;
    if (adj_[v] & unmapped) c.boundary |= Bit(v);
    for (std::uint32_t nb = adj_[v] & c.boundary; nb != 0; nb &= nb - 1) {
      const int x = std::countr_zero(nb);
      if ((adj_[x] & unmapped) == 0) c.boundary &= ~Bit(x);
    }
  }
  if (!Feasible(c)) {
    to.pop_back();
    return false;
  }
  return true;
}

// Necessary conditions for the remaining differences to be placeable: a
// parity count, then the labelled vertices' reach, then the label matching.
bool TLeastCodeSolver::Feasible(const TEmbedding& e) const {
  const int n = n_;
  const std::uint32_t rest = allDiffs_ & ~e.usedDiffs;
  if (rest == 0) return true;
  const std::uint32_t free = e.freeLabels;
  const std::uint32_t freeMirror = e.freeMirror;
  const std::uint32_t unmapped = (Bit(n) - 1) & ~e.mapped;

  // The differences sum to n(n-1)/2, whose parity is that of the number of
  // odd-degree vertices with odd labels.
  const int freeOdd = std::popcount(free & oddLabels_);
  const int unmappedOdd = std::popcount(unmapped & oddDegrees_);
  const int unmappedEven = std::popcount(unmapped) - unmappedOdd;
  const int low = std::max(0, freeOdd - unmappedEven);
  const int high = std::min(freeOdd, unmappedOdd);
  if (low == high && ((static_cast<int>(e.oddOnOdd) + low) & 1) != targetParity_) return false;

  // Every labelled vertex needs a distinct remaining difference towards a
  // free label for each of its unlabelled neighbours. (Tests of single free
  // labels or single differences were tried here too: they pruned too little
  // to pay for themselves.)
  std::uint32_t hooks = 0;
  for (std::uint32_t bs = e.boundary; bs != 0; bs &= bs - 1) {
    const int v = std::countr_zero(bs);
    const std::uint32_t outside = adj_[v] & unmapped;
    const int l = e.labelOf[v];
    hooks |= outside;
    const std::uint32_t reach = ((free >> l) | (freeMirror >> (n + 1 - l))) & rest;
    if (std::popcount(reach) < std::popcount(outside)) return false;
  }
  return HooksCanTakeLabels(e, rest, hooks);
}

// The unlabelled neighbours of labelled vertices need distinct free labels,
// each at a remaining difference from every labelled neighbour: a matching
// of these vertices into the free labels (augmenting paths over label bits).
bool TLeastCodeSolver::HooksCanTakeLabels(const TEmbedding& e, std::uint32_t rest,
                                          std::uint32_t hookSet) const {
  const std::uint32_t restDown = Reversed(rest);  // bit 31 - diff
  std::uint32_t allowed[kMaxClassVertices];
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
  if (std::popcount(any) < hooks) return false;
  // Most calls succeed with each hook taking its lowest label still free.
  std::uint32_t taken = 0;
  int greedy = 0;
  for (; greedy < hooks; ++greedy) {
    const std::uint32_t left = allowed[greedy] & ~taken;
    if (left == 0) break;
    taken |= left & (0u - left);
  }
  if (greedy == hooks) return true;
  int owner[kMaxClassVertices + 2];
  std::fill(std::begin(owner), std::end(owner), -1);
  int pathHook[kMaxClassVertices + 1];
  int pathLabel[kMaxClassVertices + 1];
  std::uint32_t options[kMaxClassVertices + 1];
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
