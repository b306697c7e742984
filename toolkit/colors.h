// The colour words of the windows and their Qt colours.
#pragma once

#include <QColor>

#include "common/colour_words.h"

inline QColor ToQColor(ColorWord color) {
  return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

inline ColorWord FromQColor(QColor color) {
  return static_cast<ColorWord>(color.red()) | (static_cast<ColorWord>(color.green()) << 8) |
         (static_cast<ColorWord>(color.blue()) << 16);
}
