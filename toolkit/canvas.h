// A drawing canvas: a pen (colour, width), a brush (colour, style), a font,
// and the calls rectangle, ellipse, line, flood fill and text out on a QImage. Pixels are set
// directly, without antialiasing, so that colours are exact and flood fills stay bounded. Colours
// are colour words 0x00BBGGRR.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "toolkit/colors.h"

enum class BrushStyle { Solid, Clear, DiagCross };
// Border: fill the area up to pixels of the given colour.
// Surface: fill the area of pixels that have the given colour.
enum class FillStyle { Border, Surface };

class Canvas {
 public:
  explicit Canvas(QImage& image);

  void SetPenColor(ColorWord color) { penColor_ = color; }
  // Width 0 draws the thinnest line, like width 1.
  void SetPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }
  void SetBrushColor(ColorWord color) { brushColor_ = color; }
  void SetBrushStyle(BrushStyle style) { brushStyle_ = style; }
  void SetFont(const QString& family, int pixelHeight);

  // The box is (x1, y1)-(x2, y2) with the right and bottom edges excluded;
  // the pen's outline lies inside it and the brush fills the rest.
  void Rectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  void MoveTo(int x, int y);
  // Draws from the pen position to (x, y), the end point excluded.
  void LineTo(int x, int y);
  void FloodFill(int x, int y, ColorWord color, FillStyle style);
  // Top-left corner at (x, y); a solid brush paints the text's background.
  void TextOut(int x, int y, const QString& text);

  ColorWord Pixel(int x, int y) const;
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }

 private:
  void Set(int x, int y, ColorWord color);
  void Stamp(int x, int y);
  bool BrushCovers(int x, int y) const;

  QImage& image_;
  ColorWord penColor_ = clBlack;
  int penWidth_ = 1;
  ColorWord brushColor_ = clWhite;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  QString fontFamily_ = "MS Sans Serif";
  int fontHeight_ = 11;
  int penX_ = 0;
  int penY_ = 0;
};

// A picture control: an image of a fixed size with its canvas. Empty (the
// window shows through) until something is drawn on it.
class Picture : public QWidget {
 public:
  Picture(QWidget* parent, int width, int height);

  // The canvas; using it gives the control its picture and repaints it.
  Canvas& GetCanvas();
  const QImage& Image() const { return image_; }
  bool HasPicture() const { return hasPicture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  Canvas canvas_;
  bool hasPicture_ = false;
};
