/*
 * Paints the tree, the chessboard and the edge marks step by step, setting pen and brush ahead of
 * the shapes that use them. Tree and board begin with a fresh background, while DrawEdgeMarks
 * paints over what is there and so has to follow the tree. The board needs its grid before the
 * diagonal, whose hatching is bounded by the grid lines, and puts its discs on last. Vertices and
 * edges count from 1, and an edge whose first end is 0 is skipped.
 */
#include "try/drawing.h"

#include "try/edge_marks.h"
#include "try/layout.h"

void DrawTreePicture(Canvas& canvas, const TWorkbenchState& state, const TVertexSet& present,
                     const TEdgeTable& edges) {
  const int n = state.n();
  canvas.SetPenColor(clBlack);
  canvas.SetPenWidth(1);
  canvas.SetBrushStyle(BrushStyle::Solid);
  canvas.SetBrushColor(clWhite);
  canvas.Rectangle(1, 1, canvas.Width() - 1, canvas.Height() - 1);
  canvas.SetBrushColor(clAqua);
  // Spreads over the white just laid down, up to the black frame. It comes before the edges, which
  // could fence off parts of the ground.
  canvas.FloodFill(10, 10, clWhite, FillStyle::Surface);
  canvas.SetPenWidth(3);
  for (int v = 1; v <= n; ++v) {
    if (!present[v]) continue;
    const TPoint p = GridPoint(state, v);
    canvas.SetBrushColor(clBlack);
    canvas.Ellipse(p.x - 15, p.y - 15, p.x + 15, p.y + 15);
  }
  for (int j = 1; j <= n - 1; ++j) {
    if (edges[j].A == 0) continue;
    // Edges run from centre to centre, whether or not `present` holds their ends.
    const TPoint a = GridPoint(state, edges[j].A);
    const TPoint b = GridPoint(state, edges[j].B);
    canvas.MoveTo(a.x, a.y);
    canvas.LineTo(b.x, b.y);
  }
}

namespace {
void DrawBoardGrid(Canvas& canvas, int n) {
  canvas.SetPenWidth(3);
  canvas.SetPenColor(clSkyBlue);
  canvas.SetBrushColor(clSkyBlue);
  canvas.SetBrushStyle(BrushStyle::Solid);
  canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
  canvas.SetPenColor(clBlack);
  canvas.SetPenWidth(2);
  canvas.Rectangle(25, 5, 247, 226);
  canvas.SetPenWidth(1);
  for (int k = 1; k <= n - 1; ++k) {
    // One offset serves both directions, measured from the board's corner at (25, 5); n - 1 inner
    // lines make n cells a side.
    const int offset = board::GridLine(k, n);
    canvas.MoveTo(25 + offset, 5);
    canvas.LineTo(25 + offset, 225);
    canvas.MoveTo(25, 5 + offset);
    canvas.LineTo(245, 5 + offset);
  }
}

void DrawDiagonalAndNumbers(Canvas& canvas, int n) {
  const int h = board::FontHeight(n);
  canvas.SetFont("arial", h);
  for (int c = 1; c <= n; ++c) {
    const int x = board::ColumnCentre(c, n);
    const int y = board::RowCentre(c, n);
    canvas.SetBrushColor(clBlack);
    canvas.SetBrushStyle(BrushStyle::DiagCross);
    // Spreads from the cell's centre until it meets black, so the grid lines must already stand to
    // keep the hatching in this cell.
    canvas.FloodFill(x, y, clBlack, FillStyle::Border);
    canvas.SetBrushStyle(BrushStyle::Clear);
    const QString number = QString::number(c);
    canvas.TextOut(8, y - h / 2, number);
    canvas.TextOut(x - board::ColumnNumberShift(n), 230, number);
  }
}
}  // namespace

void DrawChessboard(Canvas& canvas, int n, const TEdgeTable& edges, const TNumbers& numbers) {
  DrawBoardGrid(canvas, n);
  DrawDiagonalAndNumbers(canvas, n);
  canvas.SetBrushColor(clBlack);
  canvas.SetBrushStyle(BrushStyle::Solid);
  const int r = board::DiscRadius(n);
  for (int j = 1; j <= n - 1; ++j) {
    if (edges[j].A == 0) continue;
    const int a = numbers[edges[j].A];
    const int b = numbers[edges[j].B];
    // A vertex without a number has no row or column.
    if (a == 0 || b == 0) continue;
    // Each edge gives two mirrored discs: ends numbered 2 and 5 mark column 2, row 5 and column 5,
    // row 2.
    const int xa = board::ColumnCentre(a, n), yb = board::RowCentre(b, n);
    const int xb = board::ColumnCentre(b, n), ya = board::RowCentre(a, n);
    canvas.Ellipse(xa - r, yb - r, xa + r, yb + r);
    canvas.Ellipse(xb - r, ya - r, xb + r, ya + r);
  }
}

namespace {
ColorWord MarkColour(TMarkColour colour) {
  switch (colour) {
    case TMarkColour::Green:
      return clGreen;
    case TMarkColour::Red:
      return clRed;
    case TMarkColour::Blue:
      return clBlue;
  }
  // The switch covers the three named colours; this gives any other value a result too.
  return clBlue;
}
}  // namespace

void DrawEdgeMarks(Canvas& canvas, const TEdgeMarks& marks) {
  canvas.SetPenWidth(0);
  canvas.SetBrushStyle(BrushStyle::Solid);
  for (int j = 0; j < marks.Count; ++j) {
    const TEdgeMark& mark = marks.Marks[j];
    const ColorWord colour = MarkColour(mark.Colour);
    canvas.SetPenColor(colour);
    canvas.SetBrushColor(colour);
    canvas.Rectangle(mark.X - 8, mark.Y - 8, mark.X + 8, mark.Y + 8);
    if (!mark.Text.empty())
      canvas.TextOut(mark.TextX, mark.TextY, QString::fromStdString(mark.Text));
  }
}
