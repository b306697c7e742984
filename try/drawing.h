// The pictures of the workbench on the window's canvases: the tree on g and
// the chessboards on tab and tabid, painted from their descriptions.
#pragma once

#include "toolkit/canvas.h"
#include "try/picture.h"
#include "try/workbench_state.h"

// Wipes the picture and draws the frame, the ground, the discs and the edges.
void PaintTree(Canvas& canvas, const TreePicture& picture);
// Paints the marks over whatever the picture shows: 16-pixel squares in the
// mark colour with the difference on them.
void PaintEdgeMarks(Canvas& canvas, const TreePicture& picture);
// Paints the whole board image.
void PaintBoard(Canvas& canvas, const BoardPicture& picture);

// The same, described and painted in one call.
// Wipes the picture and draws the discs of the present vertices and the
// edges 1..n-1 of the table whose first end is not 0.
void DrawTreePicture(Canvas& canvas, const TWorkbenchState& state, const TVertexSet& present,
                     const TEdgeTable& edges);
// The n x n board of a labeling: hatched diagonal, row and column numbers,
// two discs for every edge in use whose ends both have a number.
void DrawChessboard(Canvas& canvas, int n, const TEdgeTable& edges, const TNumbers& numbers);
// The marks of ComputeEdgeMarks over the tree picture.
void DrawEdgeMarks(Canvas& canvas, const TEdgeMarks& marks);
