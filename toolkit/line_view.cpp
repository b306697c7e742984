/*
 * Draws lines by number and lays out only those it needs: painting, hit testing and measuring each
 * build a temporary QTextLayout through LayOut and keep none. lines_ points at own_ or at the
 * object source_ owns, and shownCount_ is the number of lines the scroll bar last took into
 * account. Adding a line touches neither bar nor picture; ShowNewLines compares the counts and
 * catches up. The selection is the pair anchor_ and cursor_, in either order: mouse and keys set
 * it, and painting and copying sort it first.
 */
#include "toolkit/line_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {
// Room between the frame and the text, as a memo leaves it.
constexpr int kMargin = 4;

// A menu shows what follows a tab in an action's text in its shortcut column, so the keys are
// displayed without being registered a second time.
QString ShortcutSuffix(QKeySequence::StandardKey key) {
  return QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
}
}  // namespace

LineView::LineView(QWidget* parent) : QAbstractScrollArea(parent) {
  viewport()->setCursor(Qt::IBeamCursor);
  verticalScrollBar()->setSingleStep(1);
}

QString LineView::Line(std::size_t i) const {
  // The length is passed on, so a null byte inside a line does not cut it short.
  const std::string line = lines_->Line(i);
  return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
}

QString LineView::Text() const {
  QString text;
  for (std::size_t i = 0; i < LineCount(); ++i) {
    if (i > 0) text += QLatin1Char('\n');
    text += Line(i);
  }
  return text;
}

int LineView::ColumnCount(std::size_t i) const { return static_cast<int>(Line(i).size()); }

void LineView::ShowNewLines() {
  if (LineCount() == shownCount_) return;
  QScrollBar* bar = verticalScrollBar();
  // Read before UpdateScrollRange raises the maximum: at 40 of 40, ten more one-row lines make it
  // 50, and 40 would no longer count as the end. An empty view stands at 0 of 0, so it follows
  // from its first line.
  const bool atEnd = bar->value() >= bar->maximum();
  // Set first, because UpdateScrollRange measures back from shownCount_.
  shownCount_ = LineCount();
  UpdateScrollRange();
  if (atEnd) bar->setValue(bar->maximum());
  viewport()->update();
}

void LineView::AddLine(std::string_view utf8) {
  if (source_) Clear();
  own_.Add(utf8);
}

void LineView::ShowLines(std::unique_ptr<LineSource> source) {
  // Resets shownCount_ to 0, so ShowNewLines takes a source with lines as new and scrolls to its
  // end; for an empty source it returns at once and the cleared view stands.
  Clear();
  source_ = std::move(source);
  lines_ = source_.get();
  ShowNewLines();
}

void LineView::Clear() {
  own_.Clear();
  // Redirected before the source is destroyed, so that lines_ does not point at a freed object.
  lines_ = &own_;
  source_.reset();
  shownCount_ = 0;
  anchor_ = cursor_ = Position{};
  UpdateScrollRange();
  viewport()->update();
}

void LineView::Select(Position anchor, Position cursor) {
  anchor_ = anchor;
  cursor_ = cursor;
  viewport()->update();
}

void LineView::SelectAll() {
  if (LineCount() == 0) return;
  Select({}, {LineCount() - 1, ColumnCount(LineCount() - 1)});
}

QString LineView::SelectedText() const {
  if (!HasSelection()) return {};
  const auto [from, to] = std::minmax(anchor_, cursor_);
  if (from.line == to.line) return Line(from.line).mid(from.column, to.column - from.column);
  QString text = Line(from.line).mid(from.column);
  for (std::size_t i = from.line + 1; i < to.line; ++i) text += QLatin1Char('\n') + Line(i);
  return text + QLatin1Char('\n') + Line(to.line).left(to.column);
}

void LineView::Copy() const {
  if (HasSelection()) QApplication::clipboard()->setText(SelectedText());
}

double LineView::LayOut(QTextLayout& layout, std::size_t i) const {
  layout.setText(Line(i));
  layout.setFont(font());
  QTextOption option;
  // A word wider than the view is broken inside, since there is no horizontal scrolling to reach
  // its end.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  // Stays positive when the view is narrower than its two margins.
  const double width = std::max(1, viewport()->width() - 2 * kMargin);
  double y = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLeadingIncluded(true);
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    y += line.height();
    // A negative leading draws rows closer together; ceil rounds it toward zero, so -1.5 pulls the
    // next row up by 1.
    if (line.leading() < 0) y += std::ceil(line.leading());
  }
  layout.endLayout();
  return y;
}

double LineView::LineHeight(std::size_t i) const {
  QTextLayout layout;
  return LayOut(layout, i);
}

std::size_t LineView::FirstLine() const {
  return static_cast<std::size_t>(verticalScrollBar()->value());
}

// The top margin stands above the first line only, as in a memo.
double LineView::FirstLineTop() const { return FirstLine() == 0 ? kMargin : 0; }

void LineView::UpdateScrollRange() {
  // The last scroll position shows the last lines that fit in the view.
  const double room = viewport()->height() - kMargin;
  double used = 0;
  std::size_t first = shownCount_;
  // Counts back from the last line while whole lines fit. With room for 100 pixels and ten lines
  // of 30, three fit: first ends at 7, the range is 0..7 and the page step 3.
  while (first > 0) {
    const double height = LineHeight(first - 1);
    if (used + height > room) break;
    used += height;
    --first;
  }
  QScrollBar* bar = verticalScrollBar();
  bar->setRange(0, static_cast<int>(first));
  bar->setPageStep(std::max<int>(1, static_cast<int>(shownCount_ - first)));
}

void LineView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::Text));
  QTextCharFormat selected;
  selected.setBackground(palette().brush(QPalette::Highlight));
  selected.setForeground(palette().brush(QPalette::HighlightedText));
  const auto [from, to] = std::minmax(anchor_, cursor_);
  double y = FirstLineTop();
  // Ends at the first line wholly below the view, so the cost depends on the view's height and not
  // on the number of lines.
  for (std::size_t i = FirstLine(); i < LineCount() && y < viewport()->height(); ++i) {
    QTextLayout layout;
    const double height = LayOut(layout, i);
    QList<QTextLayout::FormatRange> selection;
    if (HasSelection() && from.line <= i && i <= to.line) {
      const int begin = i == from.line ? from.column : 0;
      const int end = i == to.line ? to.column : ColumnCount(i);
      selection.append({begin, end - begin, selected});
    }
    layout.draw(&painter, QPointF(kMargin, y), selection);
    y += height;
  }
}

void LineView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // A new width wraps lines differently and a new height fits more or fewer of them, so the range
  // is measured again.
  UpdateScrollRange();
}

// The bar counts lines of differing heights, so the deltas are no pixel distances to shift the
// picture by; all of it is repainted.
void LineView::scrollContentsBy(int, int) { viewport()->update(); }

LineView::Position LineView::At(QPoint point) const {
  if (LineCount() == 0) return {};
  double y = FirstLineTop();
  for (std::size_t i = FirstLine(); i < LineCount(); ++i) {
    QTextLayout layout;
    const double height = LayOut(layout, i);
    // The last line also takes the points below it, as the last row of a line does in the loop
    // inside.
    if (point.y() < y + height || i + 1 == LineCount()) {
      for (int k = 0; k < layout.lineCount(); ++k) {
        const QTextLine line = layout.lineAt(k);
        if (point.y() < y + line.y() + line.height() || k + 1 == layout.lineCount()) {
          return {i, line.xToCursor(point.x() - kMargin)};
        }
      }
    }
    y += height;
  }
  return {LineCount() - 1, ColumnCount(LineCount() - 1)};
}

void LineView::MoveCursor(Position to) {
  cursor_ = to;
  if (to.line < FirstLine()) {
    verticalScrollBar()->setValue(static_cast<int>(to.line));
  } else if (to.line >= FirstLine() + static_cast<std::size_t>(verticalScrollBar()->pageStep())) {
    verticalScrollBar()->setValue(static_cast<int>(to.line) - verticalScrollBar()->pageStep() + 1);
  }
  viewport()->update();
}

void LineView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
  const Position at = At(event->position().toPoint());
  // With Shift the anchor stays and the click extends the selection; without it both ends meet,
  // which empties the selection.
  if (!(event->modifiers() & Qt::ShiftModifier)) anchor_ = at;
  cursor_ = at;
  viewport()->update();
}

void LineView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  // Dragging past the top or bottom scrolls a line at a time.
  const QPoint point = event->position().toPoint();
  QScrollBar* bar = verticalScrollBar();
  if (point.y() < 0) bar->setValue(bar->value() - 1);
  if (point.y() >= viewport()->height()) bar->setValue(bar->value() + 1);
  // Looked up after the bar has moved, because At counts from the first line in sight; the clamp
  // puts an outside point on the nearest edge.
  cursor_ = At(QPoint(point.x(), std::clamp(point.y(), 0, viewport()->height() - 1)));
  viewport()->update();
}

void LineView::mouseReleaseEvent(QMouseEvent* event) {
  QClipboard* clipboard = QApplication::clipboard();
  // Only some platforms, such as X11, have this second clipboard for text selected with the mouse;
  // the one Ctrl+C fills is left alone.
  if (event->button() == Qt::LeftButton && HasSelection() && clipboard->supportsSelection()) {
    clipboard->setText(SelectedText(), QClipboard::Selection);
  }
}

void LineView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) return Copy();
  if (event->matches(QKeySequence::SelectAll)) return SelectAll();
  if (!(event->modifiers() & Qt::ShiftModifier) || LineCount() == 0) {
    return QAbstractScrollArea::keyPressEvent(event);  // scrolls
  }
  // Shift and a cursor key move the selection's free end.
  const std::size_t last = LineCount() - 1;
  const int page = verticalScrollBar()->pageStep();
  Position to = cursor_;
  switch (event->key()) {
    case Qt::Key_Left:
      if (to.column > 0) {
        --to.column;
      } else if (to.line > 0) {
        to = {to.line - 1, ColumnCount(to.line - 1)};
      }
      break;
    case Qt::Key_Right:
      if (to.column < ColumnCount(to.line)) {
        ++to.column;
      } else if (to.line < last) {
        to = {to.line + 1, 0};
      }
      break;
    case Qt::Key_Up:
      // Subtracts 0 on the first line, as the unsigned number must not go below zero; PageUp
      // limits its step the same way.
      to.line -= std::min<std::size_t>(to.line, 1);
      break;
    case Qt::Key_Down:
      to.line = std::min(last, to.line + 1);
      break;
    case Qt::Key_PageUp:
      to.line -= std::min<std::size_t>(to.line, page);
      break;
    case Qt::Key_PageDown:
      to.line = std::min(last, to.line + page);
      break;
    case Qt::Key_Home:
      to = event->modifiers() & Qt::ControlModifier ? Position{} : Position{to.line, 0};
      break;
    case Qt::Key_End:
      to.line = event->modifiers() & Qt::ControlModifier ? last : to.line;
      to.column = ColumnCount(to.line);
      break;
    default:
      return QAbstractScrollArea::keyPressEvent(event);
  }
  // Up, Down and the page keys keep the column, cut to the new line's length: from column 30 to a
  // line of 12 it becomes 12, and the 30 is not remembered.
  to.column = std::min(to.column, ColumnCount(to.line));
  MoveCursor(to);
}

void LineView::contextMenuEvent(QContextMenuEvent* event) {
  // The entries and texts of a read-only memo's menu, from Qt's own table.
  QMenu menu(this);
  QAction* copy = menu.addAction(
      QApplication::translate("QWidgetTextControl", "&Copy") + ShortcutSuffix(QKeySequence::Copy),
      this, [this] { Copy(); });
  copy->setEnabled(HasSelection());
  QAction* all = menu.addAction(QApplication::translate("QWidgetTextControl", "Select All") +
                                    ShortcutSuffix(QKeySequence::SelectAll),
                                this, [this] { SelectAll(); });
  all->setEnabled(LineCount() > 0);
  // Returns once the menu is closed, so the menu can live on the stack.
  menu.exec(event->globalPos());
}
