#include "try/drawing.h"

void PaintTree(Canvas& canvas, const TreePicture& picture) {
  // A white inside, then a flood fill of it: the ground is the whole inside
  // of the frame, however the previous picture looked.
  canvas.SetPenColor(TreePicture::kFrame);
  canvas.SetPenWidth(1);
  canvas.SetBrushStyle(BrushStyle::Solid);
  canvas.SetBrushColor(clWhite);
  const int inset = TreePicture::kFrameInset;
  canvas.Rectangle(inset, inset, canvas.Width() - inset, canvas.Height() - inset);
  canvas.SetBrushColor(TreePicture::kGround);
  canvas.FloodFill(10, 10, clWhite, FillStyle::Surface);
  canvas.SetPenColor(TreePicture::kInk);
  canvas.SetPenWidth(TreePicture::kEdgeWidth);
  const int r = TreePicture::kDiscRadius;
  for (const TreePicture::Vertex& vertex : picture.vertices) {
    canvas.SetBrushColor(TreePicture::kInk);
    canvas.Ellipse(vertex.centre.x - r, vertex.centre.y - r, vertex.centre.x + r,
                   vertex.centre.y + r);
  }
  for (const TreePicture::Edge& edge : picture.edges) {
    canvas.MoveTo(edge.from.x, edge.from.y);
    canvas.LineTo(edge.to.x, edge.to.y);
  }
}

void PaintEdgeMarks(Canvas& canvas, const TreePicture& picture) {
  canvas.SetPenWidth(0);
  canvas.SetBrushStyle(BrushStyle::Solid);
  const int half = TreePicture::kMarkHalf;
  for (const TreePicture::Mark& mark : picture.marks) {
    canvas.SetPenColor(mark.colour);
    canvas.SetBrushColor(mark.colour);
    canvas.Rectangle(mark.centre.x - half, mark.centre.y - half, mark.centre.x + half,
                     mark.centre.y + half);
    if (!mark.text.empty())
      canvas.TextOut(mark.textAt.x, mark.textAt.y, QString::fromStdString(mark.text));
  }
}

namespace {
void PaintBoardGrid(Canvas& canvas, const BoardPicture& picture) {
  canvas.SetPenWidth(3);
  canvas.SetPenColor(BoardPicture::kGround);
  canvas.SetBrushColor(BoardPicture::kGround);
  canvas.SetBrushStyle(BrushStyle::Solid);
  canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
  canvas.SetPenColor(BoardPicture::kInk);
  canvas.SetPenWidth(BoardPicture::kFrameWidth);
  canvas.Rectangle(board::kLeft, board::kTop, board::kFrameRight, board::kFrameBottom);
  canvas.SetPenWidth(1);
  for (const int offset : picture.gridLines) {
    canvas.MoveTo(board::kLeft + offset, board::kTop);
    canvas.LineTo(board::kLeft + offset, board::kBottom);
    canvas.MoveTo(board::kLeft, board::kTop + offset);
    canvas.LineTo(board::kRight, board::kTop + offset);
  }
}

void PaintDiagonalAndNumbers(Canvas& canvas, const BoardPicture& picture) {
  canvas.SetFont(BoardPicture::kFont, picture.fontHeight);
  for (int c = 1; c <= picture.n; ++c) {
    const TPoint centre = picture.diagonal[c - 1].centre;
    canvas.SetBrushColor(BoardPicture::kInk);
    canvas.SetBrushStyle(BrushStyle::DiagCross);
    canvas.FloodFill(centre.x, centre.y, BoardPicture::kInk, FillStyle::Border);
    canvas.SetBrushStyle(BrushStyle::Clear);
    for (const BoardPicture::Number& number :
         {picture.numbers[2 * (c - 1)], picture.numbers[2 * (c - 1) + 1]}) {
      canvas.TextOut(number.at.x, number.at.y, QString::fromStdString(number.text));
    }
  }
}
}  // namespace

void PaintBoard(Canvas& canvas, const BoardPicture& picture) {
  PaintBoardGrid(canvas, picture);
  PaintDiagonalAndNumbers(canvas, picture);
  canvas.SetBrushColor(BoardPicture::kInk);
  canvas.SetBrushStyle(BrushStyle::Solid);
  const int r = picture.discRadius;
  for (const TPoint& disc : picture.discs)
    canvas.Ellipse(disc.x - r, disc.y - r, disc.x + r, disc.y + r);
}

void DrawTreePicture(Canvas& canvas, const TWorkbenchState& state, const TVertexSet& present,
                     const TEdgeTable& edges) {
  PaintTree(canvas, DescribeTree(state, present, edges, TNumbers{}));
}

void DrawChessboard(Canvas& canvas, int n, const TEdgeTable& edges, const TNumbers& numbers) {
  PaintBoard(canvas, DescribeBoard(n, edges, numbers));
}

void DrawEdgeMarks(Canvas& canvas, const TEdgeMarks& marks) {
  TreePicture picture;
  AddEdgeMarks(picture, marks);
  PaintEdgeMarks(canvas, picture);
}
