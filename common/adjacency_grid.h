// The n x n grid of a labeled graph, indexed by numbers: cell (r, c) is set
// when an edge joins the vertices numbered r and c, so every edge sets two
// cells, one on each side of the diagonal. The finder's and the counter's
// tables and the workbench's chessboards all show it.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "common/graph.h"

struct AdjacencyGrid {
  int n = 0;
  // edge[r][c] for r, c in 1..n; row and column 0 unused.
  std::array<std::array<bool, kMaxVertices + 1>, kMaxVertices + 1> edge{};
};

// One pair (a, b) of numbers per edge. A pair with a number outside 1..n (0 is
// an end without a number) sets no cell.
AdjacencyGrid BuildAdjacencyGrid(int n, const std::vector<std::pair<int, int>>& numberPairs);
