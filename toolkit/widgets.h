// Small helpers the three windows share for texts and colours of controls.
#pragma once

#include <QPalette>
#include <QString>
#include <string_view>

#include "toolkit/colors.h"

class QLabel;
class QPlainTextEdit;
class QWidget;

// The text tables are UTF-8.
QString FromUtf8(std::string_view text);

// Sets a label's caption; the label sizes itself to the text.
void SetCaption(QLabel* label, std::string_view text);

// Paints the given role of a control (Window for a form, Base for a memo).
void SetBackground(QWidget* widget, ColorWord color, QPalette::ColorRole role);

// The edge-list memos of the finder and the workbench: Tab and Shift+Tab move
// the focus to the neighbouring control instead of typing a tab, which would
// be an invisible token that the edge-list reader rejects.
void SetTabMovesFocus(QPlainTextEdit* memo);
