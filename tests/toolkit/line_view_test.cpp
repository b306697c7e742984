#include "toolkit/line_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <memory>

#include "tests/support/qt_application.h"
#include "toolkit/colors.h"
#include "toolkit/widgets.h"

namespace {

// A read-only text memo set up as the finder's Memo2 was before it became a
// LineView, and a LineView set up the same way, side by side in one window
// with the finder's font, so that the same point falls on the same text.
class MemoPair : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureApplication(); }

  void SetUp() override {
    window_ = std::make_unique<QWidget>();
    window_->setFont(QFont("MS Sans Serif", 8));
    window_->resize(700, 420);
    memo_ = new QPlainTextEdit(window_.get());
    memo_->setGeometry(8, 8, 289, 393);
    memo_->setReadOnly(true);
    view_ = new LineView(window_.get());
    view_->setGeometry(400, 8, 289, 393);
    for (QAbstractScrollArea* area :
         {static_cast<QAbstractScrollArea*>(memo_), static_cast<QAbstractScrollArea*>(view_)}) {
      area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      SetBackground(area, clSkyBlue, QPalette::Base);
    }
    window_->show();
  }

  void AddLines(const QStringList& lines) {
    memo_->appendPlainText(lines.join('\n'));
    for (const QString& line : lines) view_->AddLine(line.toStdString());
    view_->ShowNewLines();
  }

  QString MemoSelection() const { return memo_->textCursor().selection().toPlainText(); }

  // Drags with the left button from `from` to `to` in both, as a user would.
  void Drag(QPoint from, QPoint to) {
    QTextCursor cursor = memo_->textCursor();
    cursor.clearSelection();
    memo_->setTextCursor(cursor);
    view_->Select({}, {});
    for (QWidget* target : {memo_->viewport(), view_->viewport()}) {
      QTest::mousePress(target, Qt::LeftButton, {}, from);
      QTest::mouseMove(target, to);
      QTest::mouseRelease(target, Qt::LeftButton, {}, to);
    }
  }

  std::unique_ptr<QWidget> window_;
  QPlainTextEdit* memo_ = nullptr;
  LineView* view_ = nullptr;
};

QStringList NumberedLines(int count, int labels) {
  QStringList lines;
  for (int k = 1; k <= count; ++k) {
    QString line = QString::number(k) + ": ";
    for (int v = 1; v <= labels; ++v) line += "(" + QString::number((k + v) % labels + 1) + ")";
    lines << line;
  }
  return lines;
}

// Short lines, and lines of 20 labels that wrap at the memo's width.
TEST_F(MemoPair, TheSameDragSelectsTheSameText) {
  for (int labels : {5, 20}) {
    memo_->clear();
    view_->Clear();
    AddLines(NumberedLines(300, labels));
    QApplication::processEvents();  // the memo lays out and scrolls to its end
    memo_->moveCursor(QTextCursor::Start);
    memo_->verticalScrollBar()->setValue(0);
    view_->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    struct Case {
      QPoint from, to;
    };
    for (const Case& c : {Case{{30, 10}, {60, 100}}, Case{{120, 200}, {10, 30}},
                          Case{{5, 6}, {250, 380}}, Case{{70, 50}, {90, 50}}}) {
      Drag(c.from, c.to);
      ASSERT_FALSE(MemoSelection().isEmpty()) << labels;
      EXPECT_EQ(view_->SelectedText().toStdString(), MemoSelection().toStdString())
          << labels << " labels, " << c.from.x() << "," << c.from.y() << " to " << c.to.x() << ","
          << c.to.y();
    }
  }
}

// The view paints what the memo painted, pixel for pixel: short lines at the
// top and scrolled, lines that wrap at the top. (Scrolled, the memo counts a
// wrapped line's rows where the view counts lines, so they part there.)
TEST_F(MemoPair, TheSameLinesLookTheSame) {
  struct Case {
    int labels;
    int top;
  };
  for (const Case& c : {Case{5, 0}, Case{5, 37}, Case{20, 0}}) {
    memo_->clear();
    view_->Clear();
    AddLines(NumberedLines(300, c.labels));
    QApplication::processEvents();
    memo_->verticalScrollBar()->setValue(c.top);
    view_->verticalScrollBar()->setValue(c.top);
    QApplication::processEvents();
    const QImage memo = memo_->viewport()->grab().toImage();
    const QImage view = view_->viewport()->grab().toImage();
    ASSERT_EQ(memo.size(), view.size());
    int differing = 0;
    for (int y = 0; y < memo.height(); ++y) {
      for (int x = 0; x < memo.width(); ++x) differing += memo.pixel(x, y) != view.pixel(x, y);
    }
    EXPECT_EQ(differing, 0) << c.labels << " labels, scrolled to line " << c.top;
  }
}

TEST_F(MemoPair, AddedLinesAreFollowedOnlyFromTheEnd) {
  AddLines(NumberedLines(1000, 6));
  QScrollBar* bar = view_->verticalScrollBar();
  EXPECT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), bar->maximum()) << "a view at the end follows new lines";
  bar->setValue(10);
  AddLines(NumberedLines(1000, 6));
  EXPECT_EQ(bar->value(), 10) << "a view scrolled back stays where the user left it";
  EXPECT_EQ(view_->LineCount(), 2000u);
  EXPECT_EQ(view_->Text(), memo_->toPlainText());
}

TEST_F(MemoPair, KeyboardSelectsCopiesAndNeverEdits) {
  const QStringList lines = NumberedLines(50, 4);
  AddLines(lines);
  view_->verticalScrollBar()->setValue(0);
  view_->setFocus();
  QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, QPoint(5, 6));
  for (int i = 0; i < 2; ++i) QTest::keyClick(view_, Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(view_, Qt::Key_End, Qt::ShiftModifier);
  QTest::keyClick(view_, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), lines.mid(0, 3).join('\n'));

  QTest::keyClick(view_, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(view_->SelectedText(), lines.mid(0, 3).join('\n').chopped(1));

  QTest::keyClick(view_, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(view_, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), lines.join('\n'));

  QTest::keyClicks(view_, "xyz");
  QTest::keyClick(view_, Qt::Key_Backspace);
  QTest::keyClick(view_, Qt::Key_Delete);
  QTest::keyClick(view_, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(view_->Text(), lines.join('\n'));
}

// Lines made on demand, as many as `count` says.
class NumberedSource final : public LineSource {
 public:
  std::size_t count = 0;
  std::size_t Count() const override { return count; }
  std::string Line(std::size_t i) const override {
    return NumberedLines(static_cast<int>(i) + 1, 6).back().toStdString();
  }
};

// Lines handed over in a source replace those shown, are followed as they
// grow, and look as the memo's do; a line added afterwards drops them.
TEST_F(MemoPair, ASourceHandedOverIsShownAsAddedLinesAre) {
  view_->AddLine("a line of an earlier search");
  auto source = std::make_unique<NumberedSource>();
  NumberedSource& lines = *source;
  view_->ShowLines(std::move(source));
  EXPECT_EQ(view_->LineCount(), 0u);
  QScrollBar* bar = view_->verticalScrollBar();
  for (const std::size_t count : {std::size_t{20}, std::size_t{300}}) {
    lines.count = count;
    view_->ShowNewLines();
    EXPECT_EQ(bar->value(), bar->maximum()) << count;
  }
  memo_->appendPlainText(NumberedLines(300, 6).join('\n'));
  EXPECT_EQ(view_->Text(), memo_->toPlainText());
  QApplication::processEvents();
  memo_->verticalScrollBar()->setValue(37);
  bar->setValue(37);
  QApplication::processEvents();
  EXPECT_EQ(view_->viewport()->grab().toImage(), memo_->viewport()->grab().toImage());

  view_->AddLine("a new line");
  EXPECT_EQ(view_->Text(), "a new line");
}

TEST_F(MemoPair, ClearEmptiesTheViewAndItsSelection) {
  AddLines(NumberedLines(40, 4));
  view_->SelectAll();
  view_->Clear();
  EXPECT_EQ(view_->LineCount(), 0u);
  EXPECT_EQ(view_->Text(), "");
  EXPECT_EQ(view_->SelectedText(), "");
  EXPECT_EQ(view_->verticalScrollBar()->maximum(), 0);
}

}  // namespace
