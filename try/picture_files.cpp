/*
 * Draws picture descriptions as SVG text or as images, and writes bytes to disk. The SVG side goes
 * through a QPainter on a generator, and the image side through the Canvas painting functions.
 * Both work back to front, so later shapes cover earlier ones: in the tree, discs, edges, marks
 * and then number boxes. Only WriteBytes touches the file system; the other functions return their
 * result in memory.
 */
#include "try/picture_files.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <functional>

#include "toolkit/canvas.h"
#include "toolkit/colors.h"
#include "try/drawing.h"

namespace {
// Canvas pixels are cells [x, x + 1); a one-pixel pen runs through their
// middles.
constexpr double kMid = 0.5;

// Runs `draw` on a square SVG whose view box matches its size, so one drawing unit is one picture
// pixel. At 96 dots per inch that is also one CSS pixel.
QByteArray Svg(int size, const std::function<void(QPainter&)>& draw) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(QSize(size, size));
  generator.setViewBox(QRect(0, 0, size, size));
  generator.setResolution(96);
  {
    // The inner block ends the painter before the buffer is read, because the generator completes
    // the document only when painting ends.
    QPainter painter(&generator);
    draw(painter);
  }
  return buffer.data();
}

// The font the window really draws with, named so that a reader of the SVG
// without the substitutes of the window finds it.
QFont PixelFont(const QString& family, int pixels) {
  QFont font(QFontInfo(QFont(family)).family());
  // Qt accepts only pixel sizes above 0, and a default BoardPicture has a font height of 0.
  font.setPixelSize(pixels > 0 ? pixels : 1);
  return font;
}

// The canvas's own text: its top-left corner at `at`, black.
void TextAt(QPainter& painter, const QFont& font, TPoint at, const std::string& text) {
  painter.setFont(font);
  painter.setPen(ToQColor(clBlack));
  // drawText places the baseline, so the ascent is added to bring the top of the text to `at`.
  painter.drawText(QPointF(at.x, at.y + QFontMetricsF(font).ascent()),
                   QString::fromStdString(text));
}

// Without a pen the shape covers exactly `rect`; an outline would add half its width on every
// side.
void FilledRect(QPainter& painter, QRectF rect, ColorWord colour) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(ToQColor(colour));
  painter.drawRect(rect);
}

void Disc(QPainter& painter, TPoint centre, int radius, ColorWord colour) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(ToQColor(colour));
  painter.drawEllipse(QPointF(centre.x, centre.y), radius, radius);
}

void Line(QPainter& painter, QPointF from, QPointF to, ColorWord colour, double width) {
  // A flat cap ends the line exactly at its end points, whereas QPen's default square cap would
  // run on by half the width.
  painter.setPen(QPen(ToQColor(colour), width, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(from, to);
}

// The diagonal-cross hatch of the canvas, fixed to the image's origin, as
// line segments inside the cell [left, right) x [top, bottom).
void Hatch(QPainter& painter, const BoardPicture::Cell& cell) {
  // x1 and y1 are the last pixels inside the cell, since right and bottom are excluded.
  const int x0 = cell.left, x1 = cell.right - 1, y0 = cell.top, y1 = cell.bottom - 1;
  auto segment = [&](int fromX, int fromY, int toX, int toY) {
    Line(painter, QPointF(fromX + kMid, fromY + kMid), QPointF(toX + kMid, toY + kMid),
         BoardPicture::kInk, 1);
  };
  // Draws the rising strokes, where x + y is a multiple of 8, each clipped to the cell. For x
  // 25..44 and y 5..24, s = 32 gives x from 25 to 27, a line from (25, 7) to (27, 5). Counting
  // from the image's origin and not from the cell keeps the strokes of different cells in one
  // pattern.
  for (int s = x0 + y0; s <= x1 + y1; ++s) {  // x + y = s
    if (s % 8 != 0) continue;
    const int fromX = std::max(x0, s - y1), toX = std::min(x1, s - y0);
    if (fromX <= toX) segment(fromX, s - fromX, toX, s - toX);
  }
  // The falling strokes work the same way with x - y: in that cell d = 8 gives (25, 17) to (32,
  // 24). d can be negative.
  for (int d = x0 - y1; d <= x1 - y0; ++d) {  // x - y = d
    if (((d % 8) + 8) % 8 != 0) continue;
    const int fromX = std::max(x0, d + y0), toX = std::min(x1, d + y1);
    if (fromX <= toX) segment(fromX, fromX - d, toX, toX - d);
  }
}
}  // namespace

QByteArray TreeSvg(const TreePicture& picture) {
  return Svg(TreePicture::kSize, [&](QPainter& painter) {
    const int inset = TreePicture::kFrameInset, size = TreePicture::kSize;
    FilledRect(painter, QRectF(inset, inset, size - 2 * inset, size - 2 * inset),
               TreePicture::kGround);
    painter.setPen(QPen(ToQColor(TreePicture::kFrame), 1));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the path, so the half-pixel shift makes it fill whole pixels: the path
    // from 1.5 to 498.5 covers 1 to 499, the same outer edge as the ground.
    painter.drawRect(
        QRectF(inset + kMid, inset + kMid, size - 2 * inset - 1, size - 2 * inset - 1));
    for (const TreePicture::Vertex& vertex : picture.vertices)
      Disc(painter, vertex.centre, TreePicture::kDiscRadius, TreePicture::kInk);
    for (const TreePicture::Edge& edge : picture.edges) {
      Line(painter, QPointF(edge.from.x + kMid, edge.from.y + kMid),
           QPointF(edge.to.x + kMid, edge.to.y + kMid), TreePicture::kInk, TreePicture::kEdgeWidth);
    }
    const QFont markFont = PixelFont("MS Sans Serif", 11);
    const int half = TreePicture::kMarkHalf;
    for (const TreePicture::Mark& mark : picture.marks) {
      FilledRect(painter, QRectF(mark.centre.x - half, mark.centre.y - half, 2 * half, 2 * half),
                 mark.colour);
      if (!mark.text.empty()) TextAt(painter, markFont, mark.textAt, mark.text);
    }
    const QFont boxFont = PixelFont("MS Sans Serif", 11);
    const int box = TreePicture::kBoxSize;
    // A second pass over the vertices puts the boxes above the edges, which would otherwise cross
    // the numbers.
    for (const TreePicture::Vertex& vertex : picture.vertices) {
      const QRectF place(vertex.centre.x - box / 2, vertex.centre.y - box / 2, box, box);
      FilledRect(painter, place, TreePicture::kBox);
      painter.setFont(boxFont);
      painter.setPen(ToQColor(clBlack));
      painter.drawText(place.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::fromStdString(vertex.number));
    }
  });
}

QByteArray BoardSvg(const BoardPicture& picture) {
  return Svg(BoardPicture::kSize, [&](QPainter& painter) {
    FilledRect(painter, QRectF(0, 0, BoardPicture::kSize, BoardPicture::kSize),
               BoardPicture::kGround);
    const double frame = BoardPicture::kFrameWidth;
    painter.setPen(
        QPen(ToQColor(BoardPicture::kInk), frame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // The path is inset by half the pen so that the stroke stays within the frame's bounds:
    // horizontally it runs from 26 to 246 and covers 25 to 247.
    painter.drawRect(QRectF(board::kLeft + frame / 2, board::kTop + frame / 2,
                            board::kFrameRight - board::kLeft - frame,
                            board::kFrameBottom - board::kTop - frame));
    for (const int offset : picture.gridLines) {
      // Half a pixel is added so that a line of width 1 fills one pixel column or row and is not
      // smeared over two.
      const double x = board::kLeft + offset + kMid, y = board::kTop + offset + kMid;
      Line(painter, QPointF(x, board::kTop), QPointF(x, board::kBottom), BoardPicture::kInk, 1);
      Line(painter, QPointF(board::kLeft, y), QPointF(board::kRight, y), BoardPicture::kInk, 1);
    }
    for (const BoardPicture::Cell& cell : picture.diagonal) Hatch(painter, cell);
    const QFont font = PixelFont(BoardPicture::kFont, picture.fontHeight);
    for (const BoardPicture::Number& number : picture.numbers)
      TextAt(painter, font, number.at, number.text);
    for (const TPoint& disc : picture.discs)
      Disc(painter, disc, picture.discRadius, BoardPicture::kInk);
  });
}

QImage TreeImage(const TreePicture& picture) {
  QImage image(TreePicture::kSize, TreePicture::kSize, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so it is filled before anything is painted on it.
  image.fill(Qt::white);
  Canvas canvas(image);
  PaintTree(canvas, picture);
  PaintEdgeMarks(canvas, picture);
  const int box = TreePicture::kBoxSize;
  for (const TreePicture::Vertex& vertex : picture.vertices) {
    const int left = vertex.centre.x - box / 2, top = vertex.centre.y - box / 2;
    canvas.SetPenWidth(1);
    // The pen has the box's own colour, so the rectangle shows no outline.
    canvas.SetPenColor(TreePicture::kBox);
    canvas.SetBrushColor(TreePicture::kBox);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.Rectangle(left, top, left + box, top + box);
    canvas.TextOut(left + 2, top + 4, QString::fromStdString(vertex.number));
  }
  return image;
}

QImage BoardImage(const BoardPicture& picture) {
  QImage image(BoardPicture::kSize, BoardPicture::kSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  Canvas canvas(image);
  PaintBoard(canvas, picture);
  return image;
}

QByteArray PngBytes(const QImage& image) {
  QByteArray bytes;
  // The buffer writes straight into `bytes`, so the PNG is encoded without a file on disk.
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// A successful open empties an existing file before the new bytes go in.
std::string WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return file.errorString().toStdString();
  // The flush pushes buffered data out here, where a full disk can still be reported; a short
  // write counts as a failure too.
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    // The reason is copied before close(), which resets the file's error.
    const std::string reason = file.errorString().toStdString();
    file.close();
    return reason;
  }
  file.close();
  if (file.error() != QFileDevice::NoError) return file.errorString().toStdString();
  return "";
}
