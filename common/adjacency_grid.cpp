/*
 * Fills a symmetric grid from number pairs; n must not exceed kMaxVertices, since the range test
 * against n is what keeps the indices inside the array.
 */
#include "common/adjacency_grid.h"

AdjacencyGrid BuildAdjacencyGrid(int n, const std::vector<std::pair<int, int>>& numberPairs) {
  AdjacencyGrid grid;
  grid.n = n;
  auto inside = [n](int number) { return number >= 1 && number <= n; };
  for (const auto& [a, b] : numberPairs) {
    if (!inside(a) || !inside(b)) continue;
    grid.edge[a][b] = true;
    grid.edge[b][a] = true;
  }
  return grid;
}
