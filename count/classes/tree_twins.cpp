#include "count/classes/tree_twins.h"

#include <algorithm>

namespace {

constexpr std::uint32_t Bit(int i) { return std::uint32_t{1} << i; }

// Whether the runs of levels starting at a and b, of length `length`, are
// equal once b's is lifted by `lift` levels.
bool SameRun(const TLevelSequence& levels, int a, int b, int length, int lift) {
  for (int i = 0; i < length; ++i)
    if (levels[a + i] != levels[b + i] + lift) return false;
  return true;
}

}  // namespace

TTwinRooting TwinsFromEdges(const TAdjMasks& adj, int n) {
  const TCentreRooting rooting = RootAtCentre(adj, n);
  TBranches branches;
  DescribeBranches(rooting, branches);
  TTwinRooting t;
  t.root = rooting.root;
  std::copy(std::begin(rooting.parent), std::end(rooting.parent), std::begin(t.parent));
  std::copy(std::begin(branches.vertices), std::end(branches.vertices), std::begin(t.branch));
  for (int v = 0; v < n; ++v) {
    t.twin[v] = -1;
    for (int u = v - 1; u >= 0; --u) {
      if (rooting.parent[u] == rooting.parent[v] && branches.shape[u] == branches.shape[v]) {
        t.twin[v] = u;
        break;
      }
    }
  }
  return t;
}

TTwinRooting TwinsFromLevels(const TLevelSequence& levels) {
  const int n = static_cast<int>(levels.size());
  TTwinRooting t;
  // end[v]: one past the last vertex of v's branch.
  int end[kMaxVertices];
  int lastAtLevel[kMaxVertices + 2] = {};
  int previousChild[kMaxVertices];  // per parent, its latest child so far
  std::fill(std::begin(previousChild), std::end(previousChild), -1);
  for (int v = n - 1; v >= 0; --v) {
    int e = v + 1;
    while (e < n && levels[e] > levels[v]) e = end[e];
    end[v] = e;
    t.branch[v] = (Bit(e) - 1) & ~(Bit(v) - 1);
  }
  t.root = 0;
  t.parent[0] = -1;
  for (int v = 0; v < n; ++v) {
    t.twin[v] = -1;
    if (v > 0) {
      const int p = lastAtLevel[levels[v] - 1];
      t.parent[v] = p;
      // Equal branches are next to each other in a level sequence, so the
      // only candidate is the sibling just before.
      const int u = previousChild[p];
      if (u >= 0 && end[u] - u == end[v] - v && SameRun(levels, u, v, end[v] - v, 0)) t.twin[v] = u;
      previousChild[p] = v;
    }
    lastAtLevel[levels[v]] = v;
  }
  if (n < 2) return t;
  // Two centres: the root and its first child, whose branch is one level
  // taller than every other. Both then hang below the extra root n, and the
  // root's half (itself and its later branches) is the first child's twin
  // when the halves have the same shape.
  const int firstEnd = end[1];
  int tallest = 0;
  int second = 1;
  for (int i = 1; i < firstEnd; ++i) tallest = std::max(tallest, int(levels[i]));
  for (int i = firstEnd; i < n; ++i) second = std::max(second, int(levels[i]));
  if (tallest != second + 1) return t;
  t.root = n;
  t.parent[n] = -1;
  t.parent[0] = n;
  t.parent[1] = n;
  t.branch[n] = Bit(n) - 1;
  t.branch[0] &= ~t.branch[1];
  const int halfLength = 1 + (n - firstEnd);
  // The root's half reads 1 and the later branches; the first child's
  // branch reads one level lower than written.
  if (halfLength == firstEnd - 1 && SameRun(levels, 2, firstEnd, halfLength - 1, 1)) t.twin[1] = 0;
  return t;
}
