/*
 * Paints trees and chessboards into images in memory and reads single pixels back, or counts them
 * over a cell. A tree is first confirmed into a state, from which the drawing and GridPoint both
 * take the vertex places, so the pixels looked at follow the layout. The chessboard needs no
 * state: it is drawn from an edge table and the vertex numbers alone. Vertices, edges, columns and
 * rows all count from 1.
 */
#include <gtest/gtest.h>

#include "try/drawing.h"
#include "try/layout.h"
#include "tests/support/graphs.h"
#include "tests/support/qt_application.h"
#include "try/tree_confirm.h"

namespace {

// Qt needs its application object before fonts are used; the first test makes it and the later
// ones share it.
class TryDrawing : public ::testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }
};

TEST_F(TryDrawing, TreePictureHasFrameAquaInsideAndDiscs) {
  TWorkbenchState state;
  ConfirmTree(state, GraphOf(5, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}));
  QImage image(500, 500, QImage::Format_RGB32);
  image.fill(Qt::white);
  Canvas canvas(image);
  DrawTreePicture(canvas, state, AllVertices(5), state.Tree.Edges);

  // Both ends and the middle of each side: the outermost ring of pixels is white, and the black
  // frame lies one pixel further in, from 1 to 498.
  for (int k : {0, 250, 499}) {
    EXPECT_EQ(canvas.Pixel(k, 0), clWhite);
    EXPECT_EQ(canvas.Pixel(0, k), clWhite);
    EXPECT_EQ(canvas.Pixel(k, 499), clWhite);
    EXPECT_EQ(canvas.Pixel(499, k), clWhite);
  }
  for (int k : {1, 250, 498}) {
    EXPECT_EQ(canvas.Pixel(k, 1), clBlack);
    EXPECT_EQ(canvas.Pixel(1, k), clBlack);
    EXPECT_EQ(canvas.Pixel(k, 498), clBlack);
    EXPECT_EQ(canvas.Pixel(498, k), clBlack);
  }
  EXPECT_EQ(canvas.Pixel(10, 10), clAqua);
  EXPECT_EQ(canvas.Pixel(497, 497), clAqua);
  EXPECT_EQ(canvas.Pixel(250, 250), clAqua);
  for (int v = 1; v <= 5; ++v) {
    const TPoint p = GridPoint(state, v);
    // The disc must reach 13 pixels along both axes, while the point 17 left and 17 up, about 24
    // pixels away, is already background. The radius may change between these bounds without
    // failing here.
    for (const auto& [dx, dy] : {std::pair{0, 0}, {-13, 0}, {13, 0}, {0, -13}, {0, 13}}) {
      EXPECT_EQ(canvas.Pixel(p.x + dx, p.y + dy), clBlack) << v;
    }
    EXPECT_EQ(canvas.Pixel(p.x - 17, p.y - 17), clAqua) << v;
  }
}

TEST_F(TryDrawing, RemovedVerticesAndEdgesAreNotDrawn) {
  TWorkbenchState state;
  ConfirmTree(state, GraphOf(4, {{1, 2}, {2, 3}, {3, 4}}));
  // The state still holds the whole path of four; what is drawn must follow the two tables passed
  // in, not the state's tree.
  TVertexSet present{};
  present[2] = present[3] = true;
  TEdgeTable edges{};
  edges[1] = {2, 3};
  edges[2].B = 4;  // an entry not in use, whatever its second end holds
  // Not filled beforehand: the pixels read below lie inside the frame, where the drawing puts its
  // own background.
  QImage image(500, 500, QImage::Format_RGB32);
  Canvas canvas(image);
  DrawTreePicture(canvas, state, present, edges);
  // The four vertices lie at the right, top, left and bottom of the circle. So (150, 150) is
  // halfway between vertex 2 at (250, 50) and vertex 3 at (50, 250), and (150, 350) is halfway
  // between 3 and 4.
  EXPECT_EQ(canvas.Pixel(250, 50), clBlack);   // vertex 2
  EXPECT_EQ(canvas.Pixel(50, 250), clBlack);   // vertex 3
  EXPECT_EQ(canvas.Pixel(150, 150), clBlack);  // on the edge 2-3
  EXPECT_EQ(canvas.Pixel(450, 250), clAqua);   // vertex 1 removed
  EXPECT_EQ(canvas.Pixel(250, 450), clAqua);   // vertex 4 removed
  EXPECT_EQ(canvas.Pixel(150, 350), clAqua);   // no line 3-4
}

struct Board {
  // Must stay above `canvas`: members are built in the order declared, and the canvas is built on
  // this image.
  QImage image{250, 250, QImage::Format_RGB32};
  Canvas canvas{image};
  int n;
  explicit Board(int size) : n(size) { image.fill(Qt::white); }
  ColorWord Centre(int column, int row) const {
    return canvas.Pixel(board::ColumnCentre(column, n), board::RowCentre(row, n));
  }
  // How many pixels of the cell's inside have the colour.
  int Count(int column, int row, ColorWord color) const {
    // GridLine counts from the board's own corner, which lies at (25, 5) in the image. Two pixels
    // are kept off at each side so that grid lines are not counted: column 1 of a board of 2 ends
    // at 25 + 110 - 2 = 133.
    const int x0 = 25 + board::GridLine(column - 1, n) + 2,
              x1 = 25 + board::GridLine(column, n) - 2;
    const int y0 = 5 + board::GridLine(row - 1, n) + 2, y1 = 5 + board::GridLine(row, n) - 2;
    int count = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) count += canvas.Pixel(x, y) == color;
    return count;
  }
};

TEST_F(TryDrawing, ChessboardHatchesTheDiagonalAndPutsTwoDiscsPerEdge) {
  Board board(3);
  const TGraphDef path = GraphOf(3, {{1, 2}, {2, 3}});
  TNumbers numbers{};
  numbers[1] = 2;
  numbers[2] = 1;
  numbers[3] = 3;
  DrawChessboard(board.canvas, 3, path.Edges, numbers);
  // Board filled the image white, so sky blue in the corners shows that the drawing colours the
  // ground outside the frame too.
  EXPECT_EQ(board.canvas.Pixel(0, 0), clSkyBlue);
  EXPECT_EQ(board.canvas.Pixel(249, 249), clSkyBlue);
  EXPECT_EQ(board.canvas.Pixel(25, 100), clBlack);  // frame
  EXPECT_EQ(board.canvas.Pixel(246, 100), clBlack);
  for (int c = 1; c <= 3; ++c) {
    // Lower bounds instead of exact pixels, so that the hatch lines may shift within the cell.
    EXPECT_GT(board.Count(c, c, clBlack), 10) << "hatch lines in cell " << c;
    EXPECT_GT(board.Count(c, c, clSkyBlue), 100) << "sky blue between them " << c;
  }
  // Edge 1-2 has numbers 2 and 1, edge 2-3 has 1 and 3.
  EXPECT_EQ(board.Centre(2, 1), clBlack);
  EXPECT_EQ(board.Centre(1, 2), clBlack);
  EXPECT_EQ(board.Centre(1, 3), clBlack);
  EXPECT_EQ(board.Centre(3, 1), clBlack);
  // The numbers 2 and 3 belong to vertices 1 and 3, which no edge joins.
  EXPECT_EQ(board.Count(2, 3, clBlack), 0);
  EXPECT_EQ(board.Count(3, 2, clBlack), 0);
}

TEST_F(TryDrawing, ChessboardHasNoDiscForAnEdgeWithOneNumberedEnd) {
  Board board(2);
  const TGraphDef edge = GraphOf(2, {{1, 2}});
  TNumbers numbers{};
  numbers[1] = 1;
  DrawChessboard(board.canvas, 2, edge.Edges, numbers);
  EXPECT_EQ(board.Count(1, 2, clBlack), 0);
  EXPECT_EQ(board.Count(2, 1, clBlack), 0);
  // Numbering the second end and drawing again on the same canvas brings both discs.
  numbers[2] = 2;
  DrawChessboard(board.canvas, 2, edge.Edges, numbers);
  EXPECT_EQ(board.Centre(1, 2), clBlack);
  EXPECT_EQ(board.Centre(2, 1), clBlack);
  // A disc of radius 45: solid 40 pixels from its centre, sky blue at 47.
  EXPECT_EQ(board.canvas.Pixel(board::ColumnCentre(2, 2) + 40, board::RowCentre(1, 2)), clBlack);
  EXPECT_EQ(board.canvas.Pixel(board::ColumnCentre(2, 2) + 47, board::RowCentre(1, 2)), clSkyBlue);
}
}  // namespace
