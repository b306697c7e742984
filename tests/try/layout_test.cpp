/*
 * Pins down the geometry that the pictures rest on: vertices on a circle, the rounding of their
 * coordinates, the places of the number boxes and the measures of the chessboard. It also checks
 * what confirming a tree resets in the state and the sentence that tells the vertex count.
 * Expected values are written out as plain numbers, so a changed formula shows up here first.
 */
#include <gtest/gtest.h>

#include "try/layout.h"
#include "lang/texts.h"
#include "try/tree_confirm.h"
#include "tests/try/workbench_fixture.h"

namespace {

TEST(TryLayout, GridPointsOnTheCircle) {
  struct Case {
    int n;
    int v;
    TPoint expected;
  };
  // Vertex 1 is at the right and the others follow counter-clockwise, 360 / n degrees apart, 200
  // pixels from (250, 250). For n = 3 vertex 2 stands at 120 degrees: x = 250 - 100 = 150, y = 250
  // - 173.2 = 76.8, rounded to 77.
  const Case cases[] = {
      {2, 1, {450, 250}},  {2, 2, {50, 250}},  {4, 1, {450, 250}}, {4, 2, {250, 50}},
      {4, 3, {50, 250}},   {4, 4, {250, 450}}, {20, 6, {250, 50}}, {20, 16, {250, 450}},
      {20, 11, {50, 250}}, {3, 2, {150, 77}},  {3, 3, {150, 423}},
  };
  for (const Case& c : cases) {
    const TWorkbenchState state = ConfirmedPath(c.n);
    EXPECT_EQ(GridPoint(state, c.v), c.expected) << "n=" << c.n << " v=" << c.v;
  }
}

TEST(TryLayout, HalvesRoundToEven) {
  // A half goes to the even neighbour, so 1.5 and 2.5 both give 2; 2.4999 is no half and simply
  // goes to the nearest.
  EXPECT_EQ(Nearest(0.5L), 0);
  EXPECT_EQ(Nearest(1.5L), 2);
  EXPECT_EQ(Nearest(2.5L), 2);
  EXPECT_EQ(Nearest(-0.5L), 0);
  EXPECT_EQ(Nearest(-1.5L), -2);
  EXPECT_EQ(Nearest(2.4999L), 2);
}

TEST(TryLayout, FirstBoxSitsOnVertexOneForEveryTree) {
  for (int n : {2, 3, 10, 20}) {
    // The box's corner lies 10 pixels left of and above its vertex: 88 + 450 - 10 = 528 and 8 +
    // 250 - 10 = 248.
    EXPECT_EQ(BoxPlace(ConfirmedPath(n), 1), (TPoint{528, 248})) << n;
  }
  // Vertex 2 of a square: (250, 50) inside the picture at (88, 8).
  EXPECT_EQ(BoxPlace(ConfirmedPath(4), 2), (TPoint{328, 48}));
}

TEST(TryLayout, ChessboardGeometry) {
  struct Case {
    int n, font, radius, shift, firstColumn, lastRow, firstLine;
  };
  // The cells share 220 pixels, so the first line is at 220 / n. Half pixels are dropped in the
  // centres: for n = 20 the first column is at 25 + 5.5, giving 30.
  const Case cases[] = {
      {2, 23, 45, 5, 80, 170, 110},
      {10, 16, 9, 8, 36, 214, 22},
      {20, 8, 4, 4, 30, 219, 11},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(board::FontHeight(c.n), c.font) << c.n;
    EXPECT_EQ(board::DiscRadius(c.n), c.radius) << c.n;
    EXPECT_EQ(board::ColumnNumberShift(c.n), c.shift) << c.n;
    EXPECT_EQ(board::ColumnCentre(1, c.n), c.firstColumn) << c.n;
    EXPECT_EQ(board::RowCentre(c.n, c.n), c.lastRow) << c.n;
    EXPECT_EQ(board::GridLine(1, c.n), c.firstLine) << c.n;
  }
}

TEST(TryConfirm, RemainingEdgesAreTheNewTreeFollowedByZeros) {
  // The old tree has nine edges and the new one two, so entries left over from the old one would
  // be noticed.
  TWorkbenchState state = ConfirmedPath(10);
  state.HistoryPos = 7;
  state.HistoryLast = 7;
  TGraphDef small;
  small.VertexCount = 3;
  small.Edges[1] = {3, 1};
  small.Edges[2] = {1, 2};
  ConfirmTree(state, small);
  EXPECT_EQ(state.RemainingEdges[1].A, 3);
  EXPECT_EQ(state.RemainingEdges[1].B, 1);
  EXPECT_EQ(state.RemainingEdges[2].A, 1);
  EXPECT_EQ(state.RemainingEdges[2].B, 2);
  // Checked to the end of the table, beyond the old tree's edges.
  for (int j = 3; j <= kEdgeRoom; ++j) {
    EXPECT_EQ(state.RemainingEdges[j].A, 0) << j;
    EXPECT_EQ(state.RemainingEdges[j].B, 0) << j;
  }
  EXPECT_EQ(state.CenterX, 250);
  EXPECT_EQ(state.CenterY, 250);
  EXPECT_EQ(state.Radius, 200);
  EXPECT_EQ(state.HistoryPos, 0);
  EXPECT_EQ(state.HistoryLast, 7);
}

TEST(TryConfirm, VertexCountLineInBothEditions) {
  struct Case {
    int n;
    const char* english;
    const char* slovak;
  };
  // Slovak uses one plural for 2 to 4 and another from 5 on; 4 and 5 stand on both sides of that
  // change.
  const Case cases[] = {
      {2, "Graph has 2 vertices.", "Graf má 2 vrcholy."},
      {4, "Graph has 4 vertices.", "Graf má 4 vrcholy."},
      {5, "Graph has 5 vertices.", "Graf má 5 vrcholov."},
      {20, "Graph has 20 vertices.", "Graf má 20 vrcholov."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VertexCountLine(EnglishTexts().workbench, c.n), c.english);
    EXPECT_EQ(VertexCountLine(SlovakTexts().workbench, c.n), c.slovak);
  }
}
}  // namespace
