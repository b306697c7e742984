/*
 * Lists labelings by brute force and tests them by definition, as a yardstick for faster code. A
 * counter with one digit per vertex drives the walk, and the full list is gathered by a visitor
 * that never stops it.
 */
#include "tests/support/labelings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <numeric>

Labels LabelsOf(const TLabeling& labeling, int n) {
  return Labels(labeling.Labels.begin() + 1, labeling.Labels.begin() + 1 + n);
}

void WalkLiteralOrder(int n, const std::function<bool(const TLabeling&)>& visit) {
  // Digit j runs from 1 to n - j + 1, the numbers left in the pool at its turn. For n = 3, digits
  // 2, 1, 1 take 2, then 1, then 3.
  std::vector<int> digits(n + 2, 1);
  for (;;) {
    std::array<int, kMaxVertices> pool;
    std::iota(pool.begin(), pool.begin() + n, 1);
    int left = n;
    TLabeling labeling;
    for (int j = 1; j <= n; ++j) {
      const int taken = digits[j] - 1;
      labeling.Labels[j] = static_cast<std::uint8_t>(pool[taken]);
      // Closes the gap so that the pool stays in increasing order.
      std::copy(pool.begin() + taken + 1, pool.begin() + left, pool.begin() + taken);
      --left;
    }
    if (!visit(labeling)) return;
    // Carries like an odometer: for n = 3, digits 3, 1, 1 become 1, 2, 1. When every digit is at
    // its top, j passes n and the walk ends.
    int j = 1;
    while (j <= n && digits[j] == n - j + 1) digits[j++] = 1;
    if (j > n) return;
    ++digits[j];
  }
}

std::vector<Labels> LiteralOrder(int n) {
  std::vector<Labels> order;
  WalkLiteralOrder(n, [&](const TLabeling& labeling) {
    order.push_back(LabelsOf(labeling, n));
    return true;
  });
  return order;
}

bool LiterallyGraceful(const TGraphDef& graph, const Labels& labels) {
  // Distinct labels from 1..n differ by 1..n - 1, so each difference has a place here.
  std::vector<bool> seen(graph.VertexCount, false);
  for (int e = 1; e <= graph.EdgeCount(); ++e) {
    const int d = std::abs(labels[graph.Edges[e].A - 1] - labels[graph.Edges[e].B - 1]);
    if (seen[d]) return false;
    seen[d] = true;
  }
  return true;
}
