// Which cells of a chessboard carry a disc.
#pragma once

#include "common/adjacency_grid.h"
#include "try/workbench_state.h"

// The grid of the edges 1..n-1 that are in use (first end not 0) and whose
// two ends both have a number.
AdjacencyGrid ChessboardGrid(int n, const TEdgeTable& edges, const TNumbers& numbers);
