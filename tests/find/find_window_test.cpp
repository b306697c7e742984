/*
 * Drives the finder window as a user would: an edge list goes into Memo1, Button1 is clicked, and
 * the tests then look at Memo2, Label1, tables.txt and the recorded message boxes. The click runs
 * the whole search before it returns, so checks placed after it see the final state. What happens
 * during the search is caught from inside, by an event filter on the controls or by a timer that
 * fires while the search pumps events. Tests that expect a refusal first put old text into the
 * outputs, so that an unwanted change shows.
 */
#include "find/find_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "toolkit/application.h"
#include "tests/support/qt_application.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/in_temp_dir.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/open_files.h"
#include "toolkit/line_view.h"
#include "toolkit/message_box.h"
#include "find/engines/graceful_search.h"
#include "find/labeling_format.h"
#include "tests/support/graphs.h"
#include "lang/texts.h"

namespace {

namespace fs = std::filesystem;

// The next widget that TAB reaches from `from`.
QWidget* NextTabStop(QWidget* from) {
  // The focus chain is a ring, so the walk comes back to `from` when no other widget takes TAB.
  // The policy is tested as a bit because the stronger policies, such as StrongFocus, contain
  // TabFocus too.
  QWidget* w = from->nextInFocusChain();
  while (w != from && !(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
  return w;
}

// A window in a fresh working folder, with message boxes answered at once.
class FinderWindow : public InTempDir {
 protected:
  // Qt widgets cannot be built before the application object exists, so this has to come ahead of
  // the first window.
  static void SetUpTestSuite() { EnsureApplication(); }

  // Shows the window as the program does and types the edge list.
  std::unique_ptr<TForm1> Open(const FindTexts& texts, const char* edges) {
    auto form = std::make_unique<TForm1>(texts);
    ShowFixedCentred(*form, TForm1::kClientWidth, TForm1::kClientHeight);
    form->Memo1->setPlainText(edges);
    // The caller owns the window; in the tests that loop over cases, each pass destroys its window
    // before the next one is opened.
    return form;
  }

  // Splitting an empty string would give one empty line, not none, so an empty memo is handled
  // apart; a search without results can then be compared with {}.
  static QStringList Memo2Lines(const TForm1& form) {
    const QString text = form.Memo2->Text();
    return text.isEmpty() ? QStringList() : text.split('\n');
  }

  // Checks the three controls that the search disables; a test calls it after the click, whatever
  // the outcome was.
  static void ExpectIdle(const TForm1& form) {
    EXPECT_TRUE(form.Memo1->isEnabled());
    EXPECT_TRUE(form.CheckBox1->isEnabled());
    EXPECT_TRUE(form.Button1->isEnabled());
  }

  // Must stay declared before boxes_: members are initialised in this order, and the reference
  // binds to a field of the recorder.
  MessageBoxRecorder recorder_;
  std::vector<Box>& boxes_ = recorder_.boxes;
};

TEST_F(FinderWindow, RejectedListChangesNothingAndFocusesMemo1) {
  auto form = Open(EnglishTexts().find, "1 2\n2 2");
  form->Memo2->AddLine("earlier line");
  form->Label1->setText("earlier summary");
  { std::ofstream("tables.txt", std::ios::binary) << "earlier report"; }
  // Memo1 has the focus when the window opens, so the focus is moved away first; otherwise the
  // last focus check would pass without the click doing anything.
  form->Button1->setFocus();

  form->Button1->click();

  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].kind, BoxKind::Message);
  EXPECT_EQ(boxes_[0].text, "Error in line 2 (incorrectly defined edge).");
  EXPECT_EQ(form->Memo1->toPlainText(), "1 2\n2 2");
  EXPECT_EQ(form->Memo2->Text(), "earlier line");
  EXPECT_EQ(form->Label1->text(), "earlier summary");
  EXPECT_EQ(ReadBytes("tables.txt"), "earlier report");
  EXPECT_EQ(form->focusWidget(), form->Memo1);
  ExpectIdle(*form);
}

TEST_F(FinderWindow, ConversionFailureGivesTheStandardReport) {
  struct Case {
    const char* edges;
    const char* report;
  };
  // A no-break space is no blank: the line has no blank, so its first token is empty.
  for (const Case& c : {Case{"1 2\n2 3.", "'3.' is not a valid integer value."},
                        Case{"1\u00A02", "'' is not a valid integer value."},
                        Case{"1 2\n2\u00A03", "'' is not a valid integer value."}}) {
    // The recorder lives as long as the test, so the box of the previous case has to go before the
    // count of one means anything.
    boxes_.clear();
    auto form = Open(SlovakTexts().find, c.edges);
    form->Button1->click();
    ASSERT_EQ(boxes_.size(), 1u) << c.edges;
    EXPECT_EQ(boxes_[0].kind, BoxKind::Error);
    EXPECT_EQ(boxes_[0].text, c.report);
    EXPECT_FALSE(fs::exists("tables.txt"));
  }
}

struct RunCase {
  const char* name;
  bool slovak;
  const char* edges;
  bool onlyOne;
  QStringList memo2;
  const char* label1;
  // Compared as raw bytes, so an accented letter is the single byte \xF3 here, while label1 holds
  // the same sentence in the source's UTF-8.
  const char* lastFileLine;
};

// GoogleTest finds this by argument lookup and prints the name of a failed case instead of the
// bytes of the struct.
void PrintTo(const RunCase& r, std::ostream* os) { *os << r.name; }

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one FinderWindow already has.
class FinderRun : public FinderWindow, public ::testing::WithParamInterface<RunCase> {};

// The earlier tables.txt is 100,000 '#' characters, far longer than these reports, so a file
// overwritten in place without being truncated would still have '#' at its end.
TEST_P(FinderRun, FillsMemo2Label1AndTablesAndReturnsToIdle) {
  const RunCase& r = GetParam();
  auto form = Open(r.slovak ? SlovakTexts().find : EnglishTexts().find, r.edges);
  form->CheckBox1->setChecked(r.onlyOne);
  form->Memo2->AddLine("a line of an earlier search");
  { std::ofstream("tables.txt", std::ios::binary) << std::string(100000, '#'); }

  form->Button1->click();

  // The streamed message is evaluated only when the check fails, so boxes_[0] is not read while
  // the vector is empty.
  EXPECT_TRUE(boxes_.empty()) << boxes_[0].text;
  EXPECT_EQ(Memo2Lines(*form), r.memo2);
  EXPECT_EQ(form->Label1->text(), QString::fromUtf8(r.label1));
  EXPECT_EQ(form->Label1->pos(), QPoint(184, 408));
  const std::string file = ReadBytes("tables.txt");
  // The leading line break makes the summary a whole line of its own, not just the tail of a
  // longer one.
  EXPECT_TRUE(file.ends_with(std::string("\r\n") + r.lastFileLine + "\r\n")) << file;
  EXPECT_EQ(file.find('#'), std::string::npos) << "the earlier file was not replaced";
  ExpectIdle(*form);
}

// Each memo line holds the running number and then the labels of vertices 1, 2, 3 in turn. "1:
// (2)(1)(3)" on the edges 1-2 and 2-3 gives the differences 1 and 2, each once, so it is graceful.
// The last case has 5 vertices and 4 edges but contains a cycle; with no labeling found, the
// only-one mode gives the same kind of summary with 0.
INSTANTIATE_TEST_SUITE_P(Runs, FinderRun,
                         ::testing::Values(RunCase{"path_of_3_all",
                                                   false,
                                                   "1 2\n2 3",
                                                   false,
                                                   {"1: (2)(1)(3)", "2: (3)(1)(2)", "3: (1)(3)(2)",
                                                    "4: (2)(3)(1)"},
                                                   "There are 4 graceful labelings.",
                                                   "There are 4 graceful labelings."},
                                           RunCase{"path_of_3_only_one",
                                                   true,
                                                   "1 2\n2 3",
                                                   true,
                                                   {"1: (2)(1)(3)"},
                                                   "Existuje graciózne ohodnotenie.",
                                                   "Existuje graci\xF3zne ohodnotenie."},
                                           RunCase{"non_tree_only_one",
                                                   false,
                                                   "1 2\n2 3\n3 1\n4 5",
                                                   true,
                                                   {},
                                                   "There are 0 graceful labelings.",
                                                   "There are 0 graceful labelings."}),
                         [](const auto& row) { return row.param.name; });

// Records when Memo1, CheckBox1 and Button1 are disabled or enabled, and what
// Label1, Memo2 and tables.txt hold at that moment.
class EnableRecorder : public QObject {
 public:
  // One snapshot per change. The texts and the file content are copied, since the search goes on
  // changing the originals afterwards.
  struct Step {
    QObject* control;
    bool enabled;
    QString label1;
    QString memo2;
    bool fileExists;
    std::string file;
  };

  explicit EnableRecorder(TForm1& form) : form_(form) {
    for (QWidget* w : {static_cast<QWidget*>(form.Memo1), static_cast<QWidget*>(form.CheckBox1),
                       static_cast<QWidget*>(form.Button1)}) {
      w->installEventFilter(this);
    }
  }
  std::vector<Step> steps;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Qt sends EnabledChange after the state has changed, so isEnabled() already gives the new
    // value.
    if (event->type() == QEvent::EnabledChange) {
      steps.push_back({watched, static_cast<QWidget*>(watched)->isEnabled(), form_.Label1->text(),
                       form_.Memo2->Text(), fs::exists("tables.txt"), ReadBytes("tables.txt")});
    }
    // Returning false passes the event on to the widget; true would swallow it and the control
    // would not react to the change.
    return false;
  }

 private:
  TForm1& form_;
};

// The file is made and Label1 shows the searching text before the controls
// are disabled (Memo1, CheckBox1, Button1); the summary is in Label1 and the
// file is closed before they are enabled again in the same order.
TEST_F(FinderWindow, ControlsAreDisabledAndEnabledInOrderAroundTheSearch) {
  auto form = Open(EnglishTexts().find, "1 2\n2 3");
  form->Memo2->AddLine("earlier line");
  // Installed after the window is set up, so that only the changes made by the click are recorded.
  // It is also destroyed before the form it refers to.
  EnableRecorder recorder(*form);

  form->Button1->click();

  const std::vector<QObject*> order{form->Memo1, form->CheckBox1, form->Button1};
  ASSERT_EQ(recorder.steps.size(), 6u);
  const std::string report = ReadBytes("tables.txt");
  // Steps 0 to 2 are the disabling and 3 to 5 the enabling, so i % 3 gives the control and i >= 3
  // the expected state: step 4 is CheckBox1 being enabled.
  for (std::size_t i = 0; i < 6; ++i) {
    const EnableRecorder::Step& step = recorder.steps[i];
    EXPECT_EQ(step.control, order[i % 3]) << i;
    EXPECT_EQ(step.enabled, i >= 3) << i;
    EXPECT_TRUE(step.fileExists) << i;
    if (i < 3) {
      EXPECT_EQ(step.label1, "Searching...") << i;
      EXPECT_EQ(step.memo2, "") << i;
    } else {
      EXPECT_EQ(step.label1, "There are 4 graceful labelings.") << i;
      EXPECT_EQ(step.memo2, "1: (2)(1)(3)\n2: (3)(1)(2)\n3: (1)(3)(2)\n4: (2)(3)(1)") << i;
      // Equal to the file as read after the click, so nothing was still waiting in a buffer when
      // the controls came back.
      EXPECT_EQ(step.file, report) << i;
    }
  }
  EXPECT_TRUE(report.ends_with("\r\n\r\nThere are 4 graceful labelings.\r\n"));
}

TEST_F(FinderWindow, TablesFileThatCannotBeCreatedIsReportedAndNothingChanges) {
  struct Case {
    const char* reason;
    // A plain function pointer is enough because the lambdas capture nothing. It runs after the
    // window is open and just before the click.
    void (*prepare)();
  };
  const Case cases[] = {
      {"Is a directory", [] { fs::create_directory("tables.txt"); }},
      // Root may write anywhere: a folder removed under the program is the
      // folder it cannot write into.
      {"No such file or directory",
       [] {
         fs::create_directory("gone");
         fs::current_path("gone");
         fs::remove(fs::current_path());
       }},
  };
  for (const Case& c : cases) {
    boxes_.clear();
    auto form = Open(EnglishTexts().find, "1 2\n2 3");
    form->Memo2->AddLine("earlier line");
    form->Label1->setText("earlier summary");
    c.prepare();

    form->Button1->click();

    ASSERT_EQ(boxes_.size(), 1u) << c.reason;
    EXPECT_EQ(boxes_[0].kind, BoxKind::Error);
    EXPECT_NE(boxes_[0].text.find("tables.txt"), std::string::npos) << boxes_[0].text;
    EXPECT_NE(boxes_[0].text.find(c.reason), std::string::npos) << boxes_[0].text;
    EXPECT_EQ(form->Memo2->Text(), "earlier line");
    EXPECT_EQ(form->Label1->text(), "earlier summary");
    EXPECT_FALSE(HoldsOpen("tables.txt"));
    ExpectIdle(*form);
    // The second case leaves the process in a removed folder, so the test folder is made current
    // again; later relative paths depend on it.
    fs::current_path(dir_);
  }
}

// A full disk takes not even the title: the click ends before the search,
// with Memo2 and Label1 as they were.
TEST_F(FinderWindow, FirstLinesThatCannotBeWrittenEndTheClickBeforeTheSearch) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  // /dev/full can be opened but refuses every write for lack of space, so creating the file
  // succeeds and the first write that reaches the device fails.
  fs::create_symlink("/dev/full", "tables.txt");
  auto form = Open(EnglishTexts().find, "1 2\n2 3");
  form->Memo2->AddLine("earlier line");
  form->Label1->setText("earlier summary");

  form->Button1->click();

  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].kind, BoxKind::Error);
  EXPECT_NE(boxes_[0].text.find("tables.txt"), std::string::npos) << boxes_[0].text;
  EXPECT_NE(boxes_[0].text.find("No space left on device"), std::string::npos) << boxes_[0].text;
  EXPECT_EQ(form->Memo2->Text(), "earlier line");
  EXPECT_EQ(form->Label1->text(), "earlier summary");
  EXPECT_FALSE(HoldsOpen("/dev/full"));
  ExpectIdle(*form);
}

// The title fits, the rest does not: a star of 9 has 80,640 graceful
// labelings, a report of about 20 MB, so the write of its first 1 MB buffer
// fails in the middle of the search and stops it at the latest when the
// second buffer is handed over; the small report of a path of 3 fails only
// when the file is closed.
TEST_F(FinderWindow, WriteFailureIsReportedAndTheWindowReturnsToIdle) {
  struct Case {
    const char* edges;
    // Bounds on the lines in Memo2. About 20 MB for 80,640 labelings is some 250 bytes each, so
    // two 1 MB buffers hold roughly 8,000 labelings, well below 20,000. The path of 3 fails only
    // at closing, when all 4 lines are already shown.
    qsizetype minLines, maxLines;
  };
  for (const Case& c :
       {Case{"1 2\n1 3\n1 4\n1 5\n1 6\n1 7\n1 8\n1 9", 1, 20000}, Case{"1 2\n2 3", 4, 4}}) {
    boxes_.clear();
    auto form = Open(EnglishTexts().find, c.edges);
    {
      // 100 bytes leave room for the 38 bytes of the title and its blank line, but not for a whole
      // report. The inner block lifts the limit again before the results are checked.
      FileSizeLimit limit(100);
      form->Button1->click();
    }

    ASSERT_EQ(boxes_.size(), 1u) << c.edges;
    EXPECT_EQ(boxes_[0].kind, BoxKind::Error);
    EXPECT_NE(boxes_[0].text.find("tables.txt"), std::string::npos) << boxes_[0].text;
    EXPECT_NE(boxes_[0].text.find("File too large"), std::string::npos) << boxes_[0].text;
    const auto lines = Memo2Lines(*form).size();
    EXPECT_GE(lines, c.minLines) << c.edges;
    EXPECT_LE(lines, c.maxLines) << c.edges << ": the search went on after the failure";
    // The searching text must be gone as well: after a failed report Label1 is empty, neither
    // "Searching..." nor a count.
    EXPECT_EQ(form->Label1->text(), "") << "a summary after a failed report";
    EXPECT_FALSE(HoldsOpen("tables.txt"));
    EXPECT_EQ(ReadBytes("tables.txt").substr(0, 38), "GRACEFUL LABBELINGS OF GIVEN GRAPH\r\n\r\n");
    ExpectIdle(*form);
  }
}

// Closing the window during a long search (a path of 10: 3,628,800
// labelings) stops it at the next pump; the file keeps what was written.
TEST_F(FinderWindow, ClosingDuringTheSearchStopsItAndClosesTheWindow) {
  auto form = Open(EnglishTexts().find, "1 2\n2 3\n3 4\n4 5\n5 6\n6 7\n7 8\n8 9\n9 10");
  bool disabledWhenClosed = false;
  // A zero timer fires only when events are processed. Nothing processes them between here and the
  // click, so the callback runs at a pump inside the search. With the form as context, the timer
  // is dropped if the window is destroyed first.
  QTimer::singleShot(0, form.get(), [&] {
    // Noted before closing: a disabled Button1 proves that the search was still running at that
    // moment.
    disabledWhenClosed = !form->Button1->isEnabled();
    form->close();
  });

  form->Button1->click();

  EXPECT_TRUE(disabledWhenClosed) << "the close came after the search";
  // Closing only hides the window here; the object still belongs to the unique_ptr and can be
  // asked about its state.
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(boxes_.empty());
  const std::string file = ReadBytes("tables.txt");
  EXPECT_TRUE(file.starts_with("GRACEFUL LABBELINGS OF GIVEN GRAPH\r\n\r\n"));
  EXPECT_TRUE(file.ends_with("\r\n\r\n")) << "no summary after a stopped search";
  EXPECT_EQ(file.find("There are"), std::string::npos);
  EXPECT_FALSE(HoldsOpen("tables.txt"));
}

// Pins the fixed layout, colours, font and tab order for both languages; only the title, the
// button and the check box take their expected text from the edition.
TEST_F(FinderWindow, DesignStateOfBothEditions) {
  for (const FindTexts* texts : {&EnglishTexts().find, &SlovakTexts().find}) {
    auto form = Open(*texts, "");
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(texts->windowTitle));
    EXPECT_EQ(form->Button1->text(), QString::fromUtf8(texts->button1));
    EXPECT_EQ(form->CheckBox1->text(), QString::fromUtf8(texts->checkBox1));
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_EQ(form->size(), QSize(392, 468));
    // Fixed size; minimise and close in the title bar, no maximise.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form->font().family(), "MS Sans Serif");
    EXPECT_EQ(form->font().pointSize(), 8);
    EXPECT_EQ(form->Memo1->palette().color(QPalette::Base), QColor(192, 220, 192));
    EXPECT_EQ(form->Memo1->geometry(), QRect(8, 8, 81, 393));
    EXPECT_EQ(form->CheckBox1->geometry(), QRect(8, 408, 161, 17));
    EXPECT_EQ(form->Button1->geometry(), QRect(8, 432, 169, 25));
    EXPECT_EQ(form->Memo2->geometry(), QRect(96, 8, 289, 393));
    QTest::keyClicks(form->Memo2, "1 2");  // read-only: typing changes nothing
    EXPECT_EQ(form->Memo2->Text(), "");
    EXPECT_EQ(form->Memo2->palette().color(QPalette::Base), QColor(166, 202, 240));
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(192, 220, 192));
    EXPECT_EQ(form->Label1->text(), "");
    // focusWidget() gives the window's own focus child, even when the window is not the active one
    // on the desktop.
    EXPECT_EQ(form->focusWidget(), form->Memo1);
    // Tab order: Memo1, CheckBox1, Button1; Memo2 is no tab stop.
    EXPECT_EQ(NextTabStop(form->Memo1), form->CheckBox1);
    EXPECT_EQ(NextTabStop(form->CheckBox1), form->Button1);
    EXPECT_EQ(NextTabStop(form->Button1), form->Memo1);
  }
}

// Memo2 against a text memo that holds the same search's lines, filled the
// way the finder filled its memo before: the same text and line count, and a
// range selected forwards or backwards copies the same text.
TEST_F(FinderWindow, Memo2HoldsAndCopiesWhatATextMemoDoesForTheSameSearch) {
  auto form = Open(EnglishTexts().find, "1 2\n1 3\n1 4\n1 5\n1 6\n1 7\n1 8");
  form->Button1->click();

  QPlainTextEdit memo;
  QStringList lines;
  // The search needs a pump, but nobody asks this one to stop, so the walk runs to its end.
  StepPump pump;
  SearchGraceful(
      Star(8, 1), false,
      [&](std::int32_t k, const TLabeling& labeling) {
        lines << QString::fromStdString(FormatLabelingLine(k, labeling, 8));
      },
      pump);
  memo.appendPlainText(lines.join('\n'));
  // The centre of a star of 8 must get label 1 or 8, and the 7 leaves take the other labels in any
  // order: 2 * 7! = 10,080.
  ASSERT_EQ(memo.blockCount(), 10080);
  ASSERT_EQ(form->Memo2->LineCount(), 10080u);
  EXPECT_EQ(form->Memo2->Text(), memo.toPlainText());

  // Lines and columns count from 0, so 10079 is the last line. The ranges cover a forward
  // selection, a backward one, one within a single line, and one from the very start into the last
  // line.
  struct Range {
    int fromLine, fromColumn, toLine, toColumn;
  };
  QClipboard* clipboard = QApplication::clipboard();
  for (const Range& r : {Range{3, 4, 4000, 7}, Range{10079, 5, 2, 0}, Range{500, 2, 500, 9},
                         Range{0, 0, 10079, 27}}) {
    QTextCursor cursor(memo.document());
    cursor.setPosition(memo.document()->findBlockByNumber(r.fromLine).position() + r.fromColumn);
    // KeepAnchor leaves the first position as the anchor, so an end that lies before it makes a
    // backward selection.
    cursor.setPosition(memo.document()->findBlockByNumber(r.toLine).position() + r.toColumn,
                       QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
    memo.copy();
    const QString copied = clipboard->text();
    // Cleared so that a Copy() that does nothing cannot pass on the text the other memo left
    // there.
    clipboard->clear();
    form->Memo2->Select({static_cast<std::size_t>(r.fromLine), r.fromColumn},
                        {static_cast<std::size_t>(r.toLine), r.toColumn});
    form->Memo2->Copy();
    EXPECT_EQ(clipboard->text(), copied)
        << r.fromLine << ":" << r.fromColumn << " to " << r.toLine << ":" << r.toColumn;
  }
}

}  // namespace
