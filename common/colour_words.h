// The colours of the windows as colour words 0x00BBGGRR, without Qt, so that
// the pictures can be described, and written as SVG or TikZ, by plain logic.
#pragma once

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

constexpr int RedOf(ColorWord color) { return static_cast<int>(color & 0xFF); }
constexpr int GreenOf(ColorWord color) { return static_cast<int>((color >> 8) & 0xFF); }
constexpr int BlueOf(ColorWord color) { return static_cast<int>((color >> 16) & 0xFF); }
