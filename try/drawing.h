// The pictures of the workbench: the tree on g and the chessboards on tab and
// tabid.
#pragma once

#include "toolkit/canvas.h"
#include "try/workbench_state.h"

// Wipes the picture and draws the discs of the present vertices and the
// edges 1..n-1 of the table whose first end is not 0.
void DrawTreePicture(Canvas& canvas, const TWorkbenchState& state, const TVertexSet& present,
                     const TEdgeTable& edges);

// The n x n board of a labeling: hatched diagonal, row and column numbers,
// two discs for every edge in use whose ends both have a number.
void DrawChessboard(Canvas& canvas, int n, const TEdgeTable& edges, const TNumbers& numbers);

struct TEdgeMarks;
// Paints the edge marks over the tree picture: 16-pixel squares in the mark
// colour with the difference on them.
void DrawEdgeMarks(Canvas& canvas, const TEdgeMarks& marks);
