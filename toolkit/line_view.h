// A read-only view of many lines, such as the results of a long search. It
// reads the lines from a LineSource, its own LineStore or one handed to it,
// and lays out and paints only those in sight, so adding a line costs its
// bytes and no layout. It behaves as a read-only
// memo with a vertical scroll bar: long lines wrap at the view's width, the
// scroll bar moves by lines, the view follows new lines while it shows the
// last one, text is selected with the mouse or with Shift and the cursor keys,
// and Ctrl+C or the context menu copies the selection.
#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <compare>
#include <cstddef>
#include <memory>
#include <string_view>

#include "toolkit/line_source.h"
#include "toolkit/line_store.h"

class QTextLayout;

class LineView : public QAbstractScrollArea {
 public:
  // A place between two characters: the line and the UTF-16 column in it.
  struct Position {
    std::size_t line = 0;
    int column = 0;
    auto operator<=>(const Position&) const = default;
  };

  explicit LineView(QWidget* parent = nullptr);

  // Adds a line at the end of the view's own lines (and drops the lines of
  // a source handed over before). The scroll bar catches up at
  // ShowNewLines, so a run adds lines at full speed and shows them when the
  // window repaints.
  void AddLine(std::string_view utf8);
  // Shows the lines of `source` from now on, in place of all shown before;
  // lines it gains are shown at ShowNewLines as added ones are.
  void ShowLines(std::unique_ptr<LineSource> source);
  void ShowNewLines();
  // No lines; the view's own lines, empty, are shown again.
  void Clear();

  std::size_t LineCount() const { return lines_->Count(); }
  QString Line(std::size_t i) const;
  // Every line, joined by line feeds.
  QString Text() const;

  void Select(Position anchor, Position cursor);
  void SelectAll();
  // The selected text, its lines joined by line feeds.
  QString SelectedText() const;
  // Puts the selected text on the clipboard.
  void Copy() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  // Line i wrapped to the view's width, its top at 0; returns its height.
  double LayOut(QTextLayout& layout, std::size_t i) const;
  double LineHeight(std::size_t i) const;
  double FirstLineTop() const;
  std::size_t FirstLine() const;
  int ColumnCount(std::size_t i) const;
  // The place under a point of the viewport.
  Position At(QPoint point) const;
  // Moves the selection's free end and keeps it in sight.
  void MoveCursor(Position to);
  void UpdateScrollRange();
  bool HasSelection() const { return anchor_ != cursor_; }

  LineStore own_;
  std::unique_ptr<LineSource> source_;  // handed over, shown instead of own_
  const LineSource* lines_ = &own_;     // what is shown
  std::size_t shownCount_ = 0;
  Position anchor_;
  Position cursor_;
};
