#include "count/classes/free_trees.h"

#include <algorithm>

namespace {

// Rootings walked between two pulses: a millisecond or two.
constexpr std::int64_t kPulseStride = 1 << 15;

// Beyer-Hedetniemi successor: returns false after the star, the last tree.
bool NextLevelSequence(TLevelSequence& levels) {
  const int n = static_cast<int>(levels.size());
  int p = n - 1;
  while (p > 0 && levels[p] == 2) --p;
  if (p == 0) return false;
  int q = p - 1;
  while (levels[q] != levels[p] - 1) --q;
  const int shift = p - q;
  for (int i = p; i < n; ++i) levels[i] = levels[i - shift];
  return true;
}

// The root's first branch (a tallest one, at 1..firstEnd-1) and the deepest
// levels in it and in the branches after it (1 when there are none).
struct TRootSplit {
  int firstEnd;
  int tallest;
  int second;
  // The first vertex of the first branch too deep for the vertices after
  // it to make a branch nearly as tall, or n: at position i the others
  // have at most n - 1 - i vertices, so they reach level n - i at most,
  // and a centre rooting needs the first branch no more than one level
  // taller.
  int hopeless;
};

TRootSplit SplitAtRoot(const TLevelSequence& levels) {
  const int n = static_cast<int>(levels.size());
  TRootSplit split{2, 0, 1, n};
  while (split.firstEnd < n && levels[split.firstEnd] != 2) ++split.firstEnd;
  for (int i = 1; i < split.firstEnd; ++i) {
    split.tallest = std::max(split.tallest, int(levels[i]));
    if (levels[i] > n - i + 1 && split.hopeless == n) split.hopeless = i;
  }
  for (int i = split.firstEnd; i < n; ++i) split.second = std::max(split.second, int(levels[i]));
  return split;
}

bool IsCentreRooted(const TLevelSequence& levels, const TRootSplit& split) {
  const int n = static_cast<int>(levels.size());
  const int firstEnd = split.firstEnd;
  if (split.tallest == split.second) return true;
  if (split.tallest != split.second + 1) return false;
  // Two centres: the root and its first child. Keep the rooting whose own
  // half is not smaller than the first branch; equal halves give one
  // sequence either way.
  // Compared without copying: the root half is 1 followed by the later
  // branches, the first branch is lifted by one level.
  const int halfLength = 1 + (n - firstEnd);
  const int branchLength = firstEnd - 1;
  for (int i = 0; i < std::min(halfLength, branchLength); ++i) {
    const int h = i == 0 ? 1 : levels[firstEnd + i - 1];
    const int b = levels[1 + i] - 1;
    if (h != b) return h > b;
  }
  return halfLength >= branchLength;
}

}  // namespace

std::int64_t ForEachFreeTree(int n, const std::function<bool(const TLevelSequence&)>& visit,
                             const std::function<bool()>& pulse) {
  if (n < 1) return 0;
  TLevelSequence levels(n);
  for (int i = 0; i < n; ++i) levels[i] = static_cast<std::uint8_t>(i + 1);
  std::int64_t kept = 0;
  std::int64_t walked = 0;
  for (bool more = true; more; more = NextLevelSequence(levels)) {
    if (pulse && ++walked % kPulseStride == 0 && !pulse()) break;
    if (n <= 2) {
      ++kept;
      if (!visit(levels)) break;
      continue;
    }
    TRootSplit split = SplitAtRoot(levels);
    if (split.hopeless < n - 1) {
      // No rooting that shares the levels up to there is central: on to
      // the last of them, the one whose later vertices are leaves of the
      // root, after which that part changes.
      std::fill(levels.begin() + split.hopeless + 1, levels.end(), std::uint8_t{2});
      continue;
    }
    if (split.firstEnd == n) {
      // The root has one child, and so have the rootings after this one
      // down to where its last vertex hangs from the root instead: that one
      // is next.
      levels[n - 1] = 2;
      split = SplitAtRoot(levels);
    }
    if (IsCentreRooted(levels, split)) {
      ++kept;
      if (!visit(levels)) break;
    } else if (split.tallest > split.second + 1) {
      // The later branches only get lower while the first branch stays, so
      // none of them reaches a centre rooting: on to their last shape, the
      // leaves, after which the first branch changes.
      std::fill(levels.begin() + split.firstEnd, levels.end(), std::uint8_t{2});
    }
  }
  return kept;
}
