#include "tests/count_classes/reference_least_code.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "common/bits.h"
#include "count/classes/tree_shape.h"

namespace {

constexpr std::uint32_t Bit(int i) { return std::uint32_t{1} << i; }

// Labels L in `labels` moved to bit n + 1 - L, so that a right shift reaches
// the labels below a given one.
std::uint32_t Mirror(std::uint32_t labels, int n) { return BitReverse(labels) >> (30 - n); }

// twin[v]: the nearest earlier sibling of v whose branch has v's shape, or -1.
void FindEarlierTwins(int n, const TCentreRooting& rooting, const TBranches& branches, int* twin) {
  for (int v = 0; v < n; ++v) {
    twin[v] = -1;
    for (int u = v - 1; u >= 0; --u) {
      if (rooting.parent[u] == rooting.parent[v] && branches.shape[u] == branches.shape[v]) {
        twin[v] = u;
        break;
      }
    }
  }
}

}  // namespace

TReferenceLeastCode::TReferenceLeastCode() : frontiers_(kMaxVertices) {}

bool TReferenceLeastCode::SolveEdges(int n, const std::vector<std::pair<int, int>>& edges,
                                     TTreeCode& code, const std::atomic<bool>* stop) {
  if (n < 1 || n > kMaxVertices || static_cast<int>(edges.size()) != n - 1)
    throw std::invalid_argument("not a tree size");
  n_ = n;
  std::fill(std::begin(adj_), std::end(adj_), 0u);
  for (const auto& [u, v] : edges) {
    adj_[u - 1] |= Bit(v - 1);
    adj_[v - 1] |= Bit(u - 1);
  }
  return Solve(code, stop);
}

bool TReferenceLeastCode::SolveLevels(const TLevelSequence& levels, TTreeCode& code,
                                      const std::atomic<bool>* stop) {
  const int n = static_cast<int>(levels.size());
  if (n < 1 || n > kMaxVertices) throw std::invalid_argument("not a tree size");
  n_ = n;
  std::fill(std::begin(adj_), std::end(adj_), 0u);
  int lastAtLevel[kMaxVertices + 2] = {};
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

// Symmetry among equal sibling branches: of two such twins, the later may
// take labels only once the earlier holds one, so that numberings which
// differ by swapping twin branches are built once. A vertex needs this of
// every twin on its way up to the centre.
void TReferenceLeastCode::PrepareSymmetry() {
  const TCentreRooting rooting = RootAtCentre(adj_, n_);
  TBranches branches;
  DescribeBranches(rooting, branches);
  int twin[kMaxVertices];
  FindEarlierTwins(n_, rooting, branches, twin);
  for (int v = 0; v < n_; ++v) {
    twinNeedCount_[v] = 0;
    for (int x = v; x != rooting.root; x = rooting.parent[x]) {
      if (twin[x] >= 0) twinNeeds_[v][twinNeedCount_[v]++] = branches.vertices[twin[x]];
    }
  }
}

bool TReferenceLeastCode::Solve(TTreeCode& code, const std::atomic<bool>* stop) {
  const int n = n_;
  code.assign(n > 0 ? n - 1 : 0, 0);
  if (n <= 1) return true;
  oddDegrees_ = 0;
  for (int v = 0; v < n; ++v)
    if (BitCount(adj_[v]) & 1) oddDegrees_ |= Bit(v);
  oddLabels_ = 0;
  for (int l = 1; l <= n; l += 2) oddLabels_ |= Bit(l);
  allDiffs_ = Bit(n) - 2;
  targetParity_ = (n * (n - 1) / 2) & 1;
  PrepareSymmetry();

  TEmbedding start{};
  start.freeLabels = Bit(n + 1) - 2;
  start.freeMirror = Mirror(start.freeLabels, n);
  frontiers_[0].assign(1, start);
  int nextLow[kMaxVertices];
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
    if (d == 1) return true;
    ++level;
    nextLow[level] = 1;
  }
}

void TReferenceLeastCode::Extend(const std::vector<TEmbedding>& from, int a, int d,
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
bool TReferenceLeastCode::Place(std::vector<TEmbedding>& to, const TEmbedding& e,
                                const TPlacement& p) {
  const int labels[2] = {p.label, p.secondLabel};
  const int vertices[2] = {p.vertex, p.secondVertex};
  const int count = p.secondVertex >= 0 ? 2 : 1;
  const std::uint32_t mapped = e.mapped | Bit(p.vertex) | (count == 2 ? Bit(p.secondVertex) : 0);
  for (int i = 0; i < count; ++i) {
    const int v = vertices[i];
    for (int k = 0; k < twinNeedCount_[v]; ++k)
      if ((twinNeeds_[v][k] & mapped) == 0) return false;
  }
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
bool TReferenceLeastCode::Feasible(const TEmbedding& e) const {
  const int n = n_;
  const std::uint32_t rest = allDiffs_ & ~e.usedDiffs;
  if (rest == 0) return true;
  const std::uint32_t free = e.freeLabels;
  const std::uint32_t freeMirror = e.freeMirror;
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
    if (BitCount(reach) < BitCount(outside)) return false;
  }
  return HooksCanTakeLabels(e, rest, hooks);
}

// The unlabelled neighbours of labelled vertices need distinct free labels,
// each at a remaining difference from every labelled neighbour: a matching
// of these vertices into the free labels (augmenting paths over label bits).
bool TReferenceLeastCode::HooksCanTakeLabels(const TEmbedding& e, std::uint32_t rest,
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
