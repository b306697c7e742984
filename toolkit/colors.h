// The named colours of the windows and pictures as colour words, 0x00BBGGRR.
#pragma once

#include <QColor>
#include <cstdint>

using ColorWord = std::uint32_t;

constexpr ColorWord clBlack = 0x000000;
constexpr ColorWord clWhite = 0xFFFFFF;
constexpr ColorWord clSkyBlue = 0xF0CAA6;
constexpr ColorWord clMoneyGreen = 0xC0DCC0;
constexpr ColorWord clAqua = 0xFFFF00;
constexpr ColorWord clYellow = 0x00FFFF;
constexpr ColorWord clGreen = 0x008000;
constexpr ColorWord clRed = 0x0000FF;
constexpr ColorWord clBlue = 0xFF0000;

inline QColor ToQColor(ColorWord color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

inline ColorWord FromQColor(QColor color) {
  return static_cast<ColorWord>(color.red()) | (static_cast<ColorWord>(color.green()) << 8) |
         (static_cast<ColorWord>(color.blue()) << 16);
}
