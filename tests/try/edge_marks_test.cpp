/*
 * Numbers the vertices of small confirmed trees and checks the colour, text and place of the mark
 * that ComputeEdgeMarks gives each edge. An edge with an unnumbered end is blue and has no text;
 * otherwise the text is the difference of its ends, green if no other edge has that difference and
 * red if one does. Marks count from 0 but edges from 1, so Marks[0] belongs to edge 1.
 */
#include <gtest/gtest.h>

#include "try/edge_marks.h"
#include "try/layout.h"
#include "tests/try/workbench_fixture.h"

namespace {
TEST(TryEdgeMarks, ColourTextAndPlaceForASmallTree) {
  // Star centre 1: differences 2-1 = 1, 4-1 = 3, 3-1 = 2 would be graceful;
  // here vertex 4 is empty and vertex 3 repeats difference 1.
  TWorkbenchState state = ConfirmedTree(4, {{1, 2}, {1, 3}, {1, 4}});
  // Edges 1-2 and 1-3 both give 1, from 2 - 1 and 3 - 2, so both are red, not just the later one.
  const TEdgeMarks marks = ComputeEdgeMarks(state, Numbers({2, 1, 3, 0}));
  ASSERT_EQ(marks.Count, 3);
  EXPECT_EQ(marks.Marks[0].Colour, TMarkColour::Red);
  EXPECT_EQ(marks.Marks[1].Colour, TMarkColour::Red);
  EXPECT_EQ(marks.Marks[2].Colour, TMarkColour::Blue);
  EXPECT_EQ(marks.Marks[0].Text, " 1 ");
  EXPECT_EQ(marks.Marks[2].Text, "");
  // Edge 1-2: midpoint of (450, 250) and (250, 50).
  EXPECT_EQ(marks.Marks[0].X, 350);
  EXPECT_EQ(marks.Marks[0].Y, 150);
  // The text starts 7 pixels left of the mark's point and 7 above it: 350 - 7 and 150 - 7.
  EXPECT_EQ(marks.Marks[0].TextX, 343);
  EXPECT_EQ(marks.Marks[0].TextY, 143);
  // Edge 1-3 runs through the centre; being the only such edge, its mark is there.
  EXPECT_EQ(marks.Marks[1].X, 250);
  EXPECT_EQ(marks.Marks[1].Y, 250);

  // Now the differences are 1, 2 and 3, with no repeat.
  const TEdgeMarks graceful = ComputeEdgeMarks(state, Numbers({1, 2, 3, 4}));
  for (int j = 0; j < 3; ++j) EXPECT_EQ(graceful.Marks[j].Colour, TMarkColour::Green) << j;
  EXPECT_EQ(graceful.Marks[2].Text, " 3 ");
}

TEST(TryEdgeMarks, TwoDigitDifferencesHaveNoBlanksAndAPathOf11IsAllRed) {
  TWorkbenchState state = ConfirmedPath(11);
  // Neighbours on the path differ by 1 throughout, so the ten edges share one difference.
  const TEdgeMarks marks = ComputeEdgeMarks(state, Numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  ASSERT_EQ(marks.Count, 10);
  for (int j = 0; j < 10; ++j) {
    EXPECT_EQ(marks.Marks[j].Colour, TMarkColour::Red) << j;
    EXPECT_EQ(marks.Marks[j].Text, " 1 ") << j;
  }
  TWorkbenchState pair = ConfirmedTree(12, {{1, 2},
                                            {2, 3},
                                            {3, 4},
                                            {4, 5},
                                            {5, 6},
                                            {6, 7},
                                            {7, 8},
                                            {8, 9},
                                            {9, 10},
                                            {10, 11},
                                            {11, 12}});
  // The difference is taken without its sign: 1 and 12 give 11, which fills the text without the
  // blanks put around a single digit.
  EXPECT_EQ(ComputeEdgeMarks(pair, Numbers({1, 12})).Marks[0].Text, "11");
}

TEST(TryEdgeMarks, EdgesThroughTheCentreOfSixVertices) {
  // One such edge (1-4): the mark sits at the centre.
  TWorkbenchState one = ConfirmedTree(6, {{1, 4}, {1, 2}, {2, 3}, {4, 5}, {5, 6}});
  // With no numbers at all the marks are blue; only their places matter here.
  const TEdgeMarks single = ComputeEdgeMarks(one, TNumbers{});
  EXPECT_EQ(single.Marks[0].X, 250);
  EXPECT_EQ(single.Marks[0].Y, 250);
  EXPECT_EQ(single.Marks[0].Colour, TMarkColour::Blue);

  // Two (1-4 and 2-5): each a quarter of the way from its first end.
  TWorkbenchState two = ConfirmedTree(6, {{1, 4}, {5, 2}, {1, 2}, {4, 6}, {3, 4}});
  const TEdgeMarks quarter = ComputeEdgeMarks(two, TNumbers{});
  const TPointF p1 = VertexPoint(two, 1), p4 = VertexPoint(two, 4);
  const TPointF p5 = VertexPoint(two, 5), p2 = VertexPoint(two, 2);
  // Vertex 1 is at x = 450 and vertex 4 at x = 50, so (3 * 450 + 50) / 4 = 350.
  EXPECT_EQ(quarter.Marks[0].X, Nearest((3 * p1.x + p4.x) / 4));
  EXPECT_EQ(quarter.Marks[0].X, 350);
  EXPECT_EQ(quarter.Marks[0].Y, 250);
  EXPECT_EQ(quarter.Marks[1].X, Nearest((3 * p5.x + p2.x) / 4));
  EXPECT_EQ(quarter.Marks[1].Y, Nearest((3 * p5.y + p2.y) / 4));
  EXPECT_EQ(quarter.Marks[1].X, 200);  // vertex 5 at (150, 423.2)
  EXPECT_EQ(quarter.Marks[1].Y, 337);
  // An ordinary edge keeps its midpoint.
  EXPECT_EQ(quarter.Marks[2].X, Nearest((p1.x + p2.x) / 2));
}
}  // namespace
