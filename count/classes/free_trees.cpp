#include "count/classes/free_trees.h"

#include <algorithm>

namespace {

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

}  // namespace

std::int64_t ForEachRootedTree(int n, const std::function<bool(const TLevelSequence&)>& visit) {
  if (n < 1) return 0;
  TLevelSequence levels(n);
  for (int i = 0; i < n; ++i) levels[i] = static_cast<std::uint8_t>(i + 1);
  std::int64_t count = 0;
  do {
    ++count;
    if (!visit(levels)) break;
  } while (NextLevelSequence(levels));
  return count;
}

bool IsCentreRooted(const TLevelSequence& levels) {
  const int n = static_cast<int>(levels.size());
  if (n <= 2) return true;
  // The first branch of the root is a tallest one; it ends at the next child.
  int firstEnd = 2;
  while (firstEnd < n && levels[firstEnd] != 2) ++firstEnd;
  int tallest = 0;
  for (int i = 1; i < firstEnd; ++i) tallest = std::max(tallest, int(levels[i]));
  int second = 1;
  for (int i = firstEnd; i < n; ++i) second = std::max(second, int(levels[i]));
  if (tallest == second) return true;
  if (tallest != second + 1) return false;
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

std::int64_t ForEachFreeTree(int n, const std::function<bool(const TLevelSequence&)>& visit) {
  std::int64_t kept = 0;
  ForEachRootedTree(n, [&](const TLevelSequence& levels) {
    if (!IsCentreRooted(levels)) return true;
    ++kept;
    return visit(levels);
  });
  return kept;
}
