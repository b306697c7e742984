// Where things go: vertices on the circle of the tree picture, the number
// boxes on them, and the grid of the chessboard.
#pragma once

#include <cstdint>

#include "try/workbench_state.h"

// The tree picture g: its place in the window and its size.
constexpr int kPictureLeft = 88;
constexpr int kPictureTop = 8;
constexpr int kPictureSize = 500;
constexpr int kVertexRadius = 200;
constexpr int kBoxSize = 20;

struct TPointF {
  long double x;
  long double y;
};

struct TPoint {
  std::int32_t x;
  std::int32_t y;
  bool operator==(const TPoint&) const = default;
};

// Nearest integer, halves to the even neighbour.
std::int32_t Nearest(long double x);

// The unrounded point of vertex v (1..n) on the circle.
TPointF VertexPoint(const TWorkbenchState& state, int v);
// The point discs, lines and boxes use: each product rounded before the
// centre is added, which can differ from rounding VertexPoint.
TPoint GridPoint(const TWorkbenchState& state, int v);
// Top-left corner of box k in the window, centred on vertex k's disc.
TPoint BoxPlace(const TWorkbenchState& state, int k);

// The chessboard images tab and tabid: a board of 220 pixels a side whose n
// rows and columns stand for the numbers 1..n, framed, with the row numbers
// left of it and the column numbers under it.
namespace board {
constexpr int kImageSize = 250;
constexpr int kLeft = 25;  // the board's top-left corner in the image
constexpr int kTop = 5;
constexpr int kSide = 220;
constexpr int kRight = kLeft + kSide;
constexpr int kBottom = kTop + kSide;
// The frame reaches two pixels right of the grid and one below it.
constexpr int kFrameRight = kRight + 2;
constexpr int kFrameBottom = kBottom + 1;
constexpr int kRowNumberLeft = 8;
constexpr int kColumnNumberTop = kBottom + 5;

int GridLine(int k, int n);      // offset of inner grid line k from the board's edge
int ColumnCentre(int c, int n);  // x
int RowCentre(int r, int n);     // y
int DiscRadius(int n);
int FontHeight(int n);
// Column numbers are shifted left by the digit count of n, the same for all.
int ColumnNumberShift(int n);
}  // namespace board
