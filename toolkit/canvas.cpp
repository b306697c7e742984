/*
 * Draws shapes pixel by pixel into a QImage and wraps that image in a widget that paints it.
 * Shapes and fills decide for each pixel between pen, brush and nothing, and write through Set,
 * which drops points outside the image; text alone goes through QPainter. Pen, brush, font and pen
 * position persist between calls, so they must be set before the drawing that relies on them.
 */
#include "toolkit/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <cstdlib>
#include <utility>
#include <vector>

Canvas::Canvas(QImage& image) : image_(image) {}

void Canvas::SetFont(const QString& family, int pixelHeight) {
  fontFamily_ = family;
  fontHeight_ = pixelHeight;
}

ColorWord Canvas::Pixel(int x, int y) const {
  // Points outside the image read as white, so callers need no range check.
  if (!image_.rect().contains(x, y)) return clWhite;
  return FromQColor(QColor(image_.pixel(x, y)));
}

void Canvas::Set(int x, int y, ColorWord color) {
  if (image_.rect().contains(x, y)) image_.setPixel(x, y, ToQColor(color).rgb());
}

// The diagonal-cross hatch: 8-pixel pattern fixed to the image's origin.
bool Canvas::BrushCovers(int x, int y) const {
  switch (brushStyle_) {
    case BrushStyle::Solid:
      return true;
    case BrushStyle::Clear:
      return false;
    case BrushStyle::DiagCross:
      // The mask also works for negative differences: (3, 5) is covered as 3 + 5 = 8, and (2, 10)
      // as 2 - 10 = -8.
      return ((x + y) & 7) == 0 || ((x - y) & 7) == 0;
  }
  return false;
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  const int w = penWidth_;
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) {
      const bool outline = x < x1 + w || x >= x2 - w || y < y1 + w || y >= y2 - w;
      if (outline) {
        Set(x, y, penColor_);
      } else if (BrushCovers(x, y)) {
        Set(x, y, brushColor_);
      }
    }
  }
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  const double cx = (x1 + x2) / 2.0;
  const double cy = (y1 + y2) / 2.0;
  const double rx = (x2 - x1) / 2.0;
  const double ry = (y2 - y1) / 2.0;
  // The pen's ring lies between the outer and this inner ellipse. If the pen uses up a radius,
  // inside returns false and the whole shape takes the pen colour.
  const double irx = rx - penWidth_;
  const double iry = ry - penWidth_;
  auto inside = [](double dx, double dy, double ax, double ay) {
    if (ax <= 0 || ay <= 0) return false;
    return (dx * dx) / (ax * ax) + (dy * dy) / (ay * ay) <= 1.0;
  };
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) {
      // Pixels are tested at their centres, which keeps the shape symmetric: in a box from 0 to 4,
      // columns 0 and 3 give -1.5 and 1.5.
      const double dx = x + 0.5 - cx;
      const double dy = y + 0.5 - cy;
      if (!inside(dx, dy, rx, ry)) continue;
      if (!inside(dx, dy, irx, iry)) {
        Set(x, y, penColor_);
      } else if (BrushCovers(x, y)) {
        Set(x, y, brushColor_);
      }
    }
  }
}

void Canvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void Canvas::Stamp(int x, int y) {
  // Division truncates towards zero, so even widths reach further right and down: width 3 covers
  // -1 to 1, width 4 covers -1 to 2.
  const int from = -(penWidth_ - 1) / 2;
  for (int dy = from; dy < from + penWidth_; ++dy) {
    for (int dx = from; dx < from + penWidth_; ++dx) Set(x + dx, y + dy, penColor_);
  }
}

void Canvas::LineTo(int x, int y) {
  // Bresenham from the pen position, stopping before the end point.
  int cx = penX_;
  int cy = penY_;
  const int dx = std::abs(x - cx);
  const int dy = -std::abs(y - cy);
  const int sx = cx < x ? 1 : -1;
  const int sy = cy < y ? 1 : -1;
  int err = dx + dy;
  while (cx != x || cy != y) {
    Stamp(cx, cy);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      cx += sx;
    }
    if (e2 <= dx) {
      err += dx;
      cy += sy;
    }
  }
  // The pen moves to the excluded end point, so a following LineTo draws it as its own start.
  MoveTo(x, y);
}

void Canvas::FloodFill(int x, int y, ColorWord color, FillStyle style) {
  const int width = image_.width();
  const int height = image_.height();
  auto belongs = [&](int px, int py) {
    const bool same = Pixel(px, py) == color;
    return style == FillStyle::Surface ? same : !same;
  };
  // A start on the border colour, or for Surface on a different colour, fills nothing.
  if (!image_.rect().contains(x, y) || !belongs(x, y)) return;
  // A hatch leaves most pixels unchanged, so visited pixels are marked apart.
  std::vector<bool> seen(static_cast<size_t>(width) * height, false);
  std::vector<std::pair<int, int>> stack{{x, y}};
  seen[static_cast<size_t>(y) * width + x] = true;
  while (!stack.empty()) {
    const auto [px, py] = stack.back();
    stack.pop_back();
    if (BrushCovers(px, py)) Set(px, py, brushColor_);
    // Only the four direct neighbours are followed, so a fill cannot slip through a one-pixel
    // diagonal line.
    const int next[4][2] = {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
    for (const auto& [nx, ny] : next) {
      if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
      const size_t index = static_cast<size_t>(ny) * width + nx;
      // The seen test comes first, so pixels this fill has already painted are not judged again by
      // their new colour.
      if (seen[index] || !belongs(nx, ny)) continue;
      seen[index] = true;
      stack.push_back({nx, ny});
    }
  }
}

void Canvas::TextOut(int x, int y, const QString& text) {
  QFont font(fontFamily_);
  font.setPixelSize(fontHeight_ > 0 ? fontHeight_ : 1);
  font.setStyleStrategy(QFont::NoAntialias);
  const QFontMetrics metrics(font);
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  if (brushStyle_ == BrushStyle::Solid) {
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                     ToQColor(brushColor_));
  }
  painter.setFont(font);
  painter.setPen(ToQColor(clBlack));
  // drawText expects the baseline, so the ascent is added to keep y at the top of the text.
  painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

Picture::Picture(QWidget* parent, int width, int height)
    : QWidget(parent), image_(width, height, QImage::Format_RGB32), canvas_(image_) {
  // A new QImage holds undefined pixels until it is filled.
  image_.fill(Qt::white);
  setFixedSize(width, height);
}

Canvas& Picture::GetCanvas() {
  hasPicture_ = true;
  // The repaint is only scheduled, so drawing done right after this call is still included. Fetch
  // the canvas again for later drawing, as a kept reference schedules nothing.
  update();
  return canvas_;
}

void Picture::paintEvent(QPaintEvent*) {
  if (!hasPicture_) return;
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}
