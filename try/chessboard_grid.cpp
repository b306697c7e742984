/*
 * Maps each edge in use to its ends' numbers, 0 included, and hands the pairs to
 * BuildAdjacencyGrid.
 */
#include "try/chessboard_grid.h"

AdjacencyGrid ChessboardGrid(int n, const TEdgeTable& edges, const TNumbers& numbers) {
  std::vector<std::pair<int, int>> pairs;
  for (int j = 1; j <= n - 1; ++j) {
    if (edges[j].A == 0) continue;
    pairs.emplace_back(numbers[edges[j].A], numbers[edges[j].B]);
  }
  return BuildAdjacencyGrid(n, pairs);
}
