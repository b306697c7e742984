/*
 * Converts UTF-8 texts to Qt strings and sets captions, background colours and Tab handling on
 * controls.
 */
#include "toolkit/widgets.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void SetCaption(QLabel* label, std::string_view text) {
  label->setText(FromUtf8(text));
  label->adjustSize();
}

void SetBackground(QWidget* widget, ColorWord color, QPalette::ColorRole role) {
  QPalette palette = widget->palette();
  palette.setColor(role, ToQColor(color));
  widget->setPalette(palette);
  // Without this a plain child widget would not fill itself with its Window colour.
  widget->setAutoFillBackground(true);
}

void SetTabMovesFocus(QPlainTextEdit* memo) { memo->setTabChangesFocus(true); }
