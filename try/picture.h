// The workbench's pictures described once, without Qt: where every frame,
// disc, line, number box, edge mark, board cell and number goes, in which
// colour and with which text. The window paints a description pixel for
// pixel; the SVG and TikZ writers draw the same picture as vectors.
#pragma once

#include <string>
#include <vector>

#include "common/colour_words.h"
#include "try/edge_marks.h"
#include "try/layout.h"
#include "try/workbench_state.h"

// The tree on g: a frame around the aqua ground, a disc on every vertex left
// in the picture, a line for every edge, the yellow number box on every disc
// and, once numbers are checked, a mark on every edge.
struct TreePicture {
  struct Vertex {
    int v = 0;
    TPoint centre;       // the grid point
    std::string number;  // what its box shows, "" when empty
  };
  struct Edge {
    int a = 0;  // vertex numbers of the two ends, as typed
    int b = 0;
    TPoint from;
    TPoint to;
  };
  struct Mark {
    int edge = 0;  // index into edges
    TPoint centre;
    ColorWord colour = clBlue;
    std::string text;    // the difference, blank-padded to two digits; "" for blue
    TPoint textAt;       // top-left corner of the text
    double along = 0.5;  // where on the edge, from its first end
  };

  static constexpr int kSize = kPictureSize;
  static constexpr int kFrameInset = 1;  // the outermost ring stays as it was
  static constexpr ColorWord kFrame = clBlack;
  static constexpr ColorWord kGround = clAqua;
  static constexpr ColorWord kInk = clBlack;  // discs and edges
  static constexpr int kDiscRadius = 15;
  static constexpr int kEdgeWidth = 3;
  static constexpr int kMarkHalf = 8;  // marks are 16-pixel squares
  static constexpr ColorWord kBox = clYellow;
  static constexpr int kBoxSize = ::kBoxSize;

  std::vector<Vertex> vertices;  // increasing v
  std::vector<Edge> edges;       // in table order, drawn after the discs
  std::vector<Mark> marks;       // in table order, a later one over an earlier
};

// The discs and edges of the present vertices and of the table's edges
// 1..n-1 whose first end is not 0; the boxes show `numbers` (0 = empty).
TreePicture DescribeTree(const TWorkbenchState& state, const TVertexSet& present,
                         const TEdgeTable& edges, const TNumbers& numbers);
// The marks of ComputeEdgeMarks in their colours; the tree must describe the
// state's whole edge table.
void AddEdgeMarks(TreePicture& picture, const TEdgeMarks& marks);
ColorWord MarkColour(TMarkColour colour);

// The n x n board on tab or tabid: sky-blue ground, black frame and grid,
// hatched diagonal cells, the numbers 1..n left of the rows and under the
// columns, and a black disc in every cell of the labeling's grid.
struct BoardPicture {
  struct Cell {
    int left = 0;  // the cell inside its grid lines, right and bottom excluded
    int top = 0;
    int right = 0;
    int bottom = 0;
    TPoint centre;
  };
  struct Number {
    TPoint at;  // top-left corner of the text
    std::string text;
  };

  static constexpr int kSize = board::kImageSize;
  static constexpr ColorWord kGround = clSkyBlue;
  static constexpr ColorWord kInk = clBlack;
  static constexpr int kFrameWidth = 2;
  static constexpr const char* kFont = "arial";

  int n = 0;
  std::vector<int> gridLines;   // offsets of the inner lines from the board's edge
  std::vector<Cell> diagonal;   // hatched, column 1..n
  std::vector<Number> numbers;  // row number then column number, for 1..n
  int fontHeight = 0;           // pixels
  std::vector<TPoint> discs;    // centres, row by row
  int discRadius = 0;
};

BoardPicture DescribeBoard(int n, const TEdgeTable& edges, const TNumbers& numbers);

// A tree typed as an edge list, without a window: the layout that Confirm
// gives it, the boxes showing `numbers` (0 = none) and, with `withMarks`,
// the marks that ENTER draws for those numbers.
TreePicture DescribeLabeledTree(const TGraphDef& tree, const TNumbers& numbers, bool withMarks);
// Its chessboard, as ENTER draws it on tab.
BoardPicture DescribeLabeledBoard(const TGraphDef& tree, const TNumbers& numbers);
