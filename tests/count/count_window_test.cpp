/*
 * Drives the window TForm1 as a user would, with key presses on its widgets, and checks its
 * labels, its message boxes and the tables file it leaves. A count runs inside the handling of the
 * Enter key, so when the key press returns the count is over and its results can be read at once.
 * To look at the window or close it during a count, a test has to set a timer beforehand. Boxes
 * end up in a recorder, and the tests work in a temporary folder because the file name is
 * relative.
 */
#include "count/count_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "tests/support/qt_application.h"

#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include "lang/count_texts.h"
#include "tests/count/expected_tables.h"
#include "toolkit/message_box.h"
#include "tests/support/in_temp_dir.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/open_files.h"

namespace {

std::string Text(const QLabel* label) { return label->text().toStdString(); }

// The window on the offscreen platform, its boxes answered through the seam.
class CountWindowTest : public InTempDir {
 protected:
  // The folder comes first, and the application before the window: Qt allows no widget without an
  // application object.
  void SetUp() override {
    InTempDir::SetUp();
    EnsureApplication();
    Open(EnglishCountTexts());
  }
  // The window goes before the folder it writes into.
  void TearDown() override {
    form_.reset();
    InTempDir::TearDown();
  }
  void Open(const CountTexts& texts) {
    // The new window is made before the assignment destroys the old one, so two exist for a
    // moment; pointers to the old one's widgets are invalid afterwards.
    form_ = std::make_unique<TForm1>(texts);
    form_->show();
    // Focus needs an active window; the events are processed here so that the hasFocus checks can
    // hold.
    form_->activateWindow();
    QApplication::processEvents();
  }
  // Types n as the user does and presses Enter.
  void Type(const QString& text) {
    // keyClicks adds to the text already there, and a refused number leaves its text in place.
    form_->Edit1->clear();
    QTest::keyClicks(form_->Edit1, text);
    QTest::keyClick(form_->Edit1, Qt::Key_Return);
  }
  bool InputEnabled() const { return form_->Edit1->isEnabled() && form_->Button1->isEnabled(); }

  // Must stay before boxes_, which refers to its member.
  MessageBoxRecorder recorder_;
  std::vector<Box>& boxes_ = recorder_.boxes;
  std::unique_ptr<TForm1> form_;
};

TEST_F(CountWindowTest, WrongNumbersAreReportedAndChangeNothing) {
  struct Case {
    QString typed;
    BoxKind kind;
    std::string message;
  };
  const Case cases[] = {
      {"1", BoxKind::Message, "Tree must have at least 2 vertices."},
      {"0", BoxKind::Message, "Tree must have at least 2 vertices."},
      {"-5", BoxKind::Message, "Tree must have at least 2 vertices."},
      {"21", BoxKind::Message, "Too many vertices: 21 (must be at most 20)."},
      {"99", BoxKind::Message, "Too many vertices: 99 (must be at most 20)."},
      {"7z", BoxKind::Error, "'7z' is not a valid integer value."},
      {"", BoxKind::Error, "'' is not a valid integer value."},
  };
  // One window takes the cases in turn, so each also shows that the refusal before it left the
  // window usable.
  for (const Case& c : cases) {
    boxes_.clear();
    Type(c.typed);
    ASSERT_EQ(boxes_.size(), 1u) << c.typed.toStdString();
    EXPECT_EQ(boxes_[0].kind, c.kind);
    EXPECT_EQ(boxes_[0].text, c.message);
    // The refused text stays for correction, whereas a finished count empties the field.
    EXPECT_EQ(form_->Edit1->text(), c.typed);
    EXPECT_TRUE(InputEnabled());
    EXPECT_TRUE(form_->Edit1->hasFocus());
    EXPECT_TRUE(form_->Label1->isHidden());
    EXPECT_TRUE(form_->Label4->isHidden());
  }
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(CountWindowTest, EditTakesTwoCharactersAndEachEditionPlacesItsControls) {
  QTest::keyClicks(form_->Edit1, "123");
  EXPECT_EQ(form_->Edit1->text(), "12");
  EXPECT_EQ(form_->windowTitle(), "COUNT Trees");
  EXPECT_EQ(form_->Edit1->x(), 152);
  EXPECT_EQ(form_->Label4->x(), 192);
  // Open replaces form_, so the checks below read the Slovak window.
  Open(SlovakCountTexts());
  EXPECT_EQ(form_->windowTitle(), QString::fromUtf8("Zisťovanie počtu stromov"));
  EXPECT_EQ(form_->Edit1->x(), 144);
  EXPECT_EQ(form_->Label4->x(), 208);
}

TEST_F(CountWindowTest, ACountShowsItsResultAndWritesTheFile) {
  struct Case {
    bool slovak;
    QString typed;
    std::string label1;
    std::string label3;
    std::string_view file;  // whole file when known
    int trees;
  };
  const Case cases[] = {
      {false, "3", "Number of nonisomorphic trees with 3 vertices is 1.",
       "(tables for all trees were saved in file: \"tables(3).txt\")", kEnglishTables3, 1},
      {false,
       "8",
       "Number of nonisomorphic trees with 8 vertices is 23.",
       "(tables for all trees were saved in file: \"tables(8).txt\")",
       {},
       23},
      {false,
       "10",
       "Number of nonisomorphic trees with 10 vertices is 106.",
       "(tables for all trees were saved in file: \"tables(10).txt\")",
       {},
       106},
      {true, "3", "Počet neizomorfných stromov s 3 vrcholmi je 1.",
       "(tabuľky všetkých stromov boli uložené do súboru: \"tables(3).txt\")", kSlovakTables3, 1},
  };
  for (const Case& c : cases) {
    Open(c.slovak ? SlovakCountTexts() : EnglishCountTexts());
    Type(c.typed);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(Text(form_->Label1), c.label1);
    EXPECT_EQ(Text(form_->Label3), c.label3);
    EXPECT_TRUE(form_->Label1->isVisible());
    EXPECT_TRUE(form_->Label3->isVisible());
    EXPECT_TRUE(form_->Label4->isHidden());
    EXPECT_TRUE(form_->Edit1->text().isEmpty());
    EXPECT_TRUE(InputEnabled());
    EXPECT_TRUE(form_->Edit1->hasFocus());
    // The name depends on n alone: the Slovak case for 3 overwrites the English file of the first
    // case.
    const std::string file = ReadBytes("tables(" + c.typed.toStdString() + ").txt");
    if (!c.file.empty()) {
      EXPECT_EQ(file, c.file);
    } else {
      // Every block, in order, then the final sentence after three empty lines.
      std::size_t at = 0;
      for (int k = 1; k <= c.trees; ++k) {
        // Each search starts at the block found before, so the blocks must stand in rising order.
        at = file.find("\r\nTREE NO. " + std::to_string(k) + ":\r\n", at);
        ASSERT_NE(at, std::string::npos) << "block " << k;
      }
      // No block beyond the last: with 23 trees, TREE NO. 24 must not appear.
      EXPECT_EQ(file.find("TREE NO. " + std::to_string(c.trees + 1) + ":"), std::string::npos);
      EXPECT_TRUE(file.ends_with("\r\n\r\n\r\n\r\n" + c.label1 + "\r\n"));
    }
  }
}

TEST_F(CountWindowTest, ASecondCountReplacesTheFile) {
  { std::ofstream("tables(3).txt") << std::string(1000, 'x'); }
  Type("3");
  Type("3");
  EXPECT_TRUE(boxes_.empty());
  // The whole file is compared, so a single x left over would show.
  EXPECT_EQ(ReadBytes("tables(3).txt"), kEnglishTables3);
  EXPECT_EQ(Text(form_->Label1), "Number of nonisomorphic trees with 3 vertices is 1.");
}

// A file that cannot be made or written ends the count with a report naming
// it and the reason, and the window takes the next count.
TEST_F(CountWindowTest, AFileFaultIsReportedAndTheWindowStaysUsable) {
  struct Case {
    QString typed;
    std::string reason;
    void (*prepare)(const fs::path& file);
  };
  const Case cases[] = {
      {"5", "Is a directory", [](const fs::path& file) { fs::create_directory(file); }},
      {"7", "No space left on device",
       [](const fs::path& file) { fs::create_symlink("/dev/full", file); }},
      // Root may write anywhere: a folder removed under the program is the
      // folder it cannot write into.
      {"6", "No such file or directory",
       [](const fs::path&) {
         // Linux lets a process remove its current folder; creating a file there then fails with
         // this reason.
         fs::create_directory("gone");
         fs::current_path("gone");
         fs::remove(fs::current_path());
       }},
  };
  // Whether a descriptor on a tables file or on /dev/full is still open.
  const auto holdsOpen = [] {
    return HoldsOpenAny([](const fs::path& target) {
      // For 7 the name is a link to /dev/full, and an open descriptor shows the target, not the
      // link.
      return target.string().find("tables(") != std::string::npos || target == "/dev/full";
    });
  };
  for (const Case& c : cases) {
    fs::current_path(dir_);
    const std::string name = "tables(" + c.typed.toStdString() + ").txt";
    c.prepare(name);
    boxes_.clear();
    Type(c.typed);
    ASSERT_EQ(boxes_.size(), 1u) << name;
    EXPECT_EQ(boxes_[0].kind, BoxKind::Error);
    EXPECT_NE(boxes_[0].text.find("\"" + name + "\""), std::string::npos) << boxes_[0].text;
    EXPECT_NE(boxes_[0].text.find(c.reason), std::string::npos) << boxes_[0].text;
    EXPECT_TRUE(InputEnabled());
    EXPECT_TRUE(form_->Edit1->hasFocus());
    EXPECT_TRUE(form_->Label3->isHidden());
    EXPECT_FALSE(holdsOpen()) << name;

    // Leaves the removed folder of the case for 6. The next line takes away the directory or the
    // link itself, not /dev/full, and is no error where nothing exists. Then the same n must
    // succeed in the same window.
    fs::current_path(dir_);
    fs::remove(name);
    boxes_.clear();
    Type(c.typed);
    EXPECT_TRUE(boxes_.empty());
    // There are 3, 6 and 11 trees with 5, 6 and 7 vertices.
    EXPECT_TRUE(ReadBytes(name).ends_with(" vertices is " +
                                          std::string(c.typed == "5"   ? "3"
                                                      : c.typed == "6" ? "6"
                                                                       : "11") +
                                          ".\r\n"));
  }
}

// Closing the window during a count that would run for minutes stops it at once;
// the window closes once the count has returned, the file keeps what was written.
TEST_F(CountWindowTest, ClosingDuringACountStopsItAndClosesTheWindow) {
  std::string label1During;
  bool label4Shown = false;
  // Fires while the count inside Type processes events. With form_ as its context, the call is
  // dropped if the window is gone first.
  QTimer::singleShot(200, form_.get(), [&] {
    label1During = Text(form_->Label1);
    label4Shown = form_->Label4->isVisible();
    EXPECT_FALSE(InputEnabled());
    form_->close();
  });
  // Returns only when the count has stopped, so what the timer's call stored can be read below.
  Type("20");
  EXPECT_EQ(label1During, "Number of nonisomorphic trees: ");
  EXPECT_TRUE(label4Shown);
  EXPECT_FALSE(form_->isVisible());
  EXPECT_TRUE(boxes_.empty());
  const std::string file = ReadBytes("tables(20).txt");
  EXPECT_TRUE(file.starts_with(
      "TABLES OF ALL NONISOMORPHIC TREES WITH 20 VERTICES\r\n\r\n\r\nTREE NO. 1:\r\n"));
  // A stopped count must not state a total.
  EXPECT_EQ(file.find("Number of nonisomorphic trees with"), std::string::npos);
}

// Enter presses Button1 wherever the focus is: in Edit1, on Button1 itself or
// on the window.
TEST_F(CountWindowTest, EnterAnywhereInTheWindowPressesButton1) {
  EXPECT_TRUE(form_->Button1->isDefault());
  for (QWidget* target :
       {static_cast<QWidget*>(form_->Edit1), static_cast<QWidget*>(form_->Button1),
        static_cast<QWidget*>(form_.get())}) {
    // A finished count empties Edit1, so the number is set again for each target; the old file is
    // removed so that its return proves this key press worked.
    form_->Edit1->setText("3");
    fs::remove("tables(3).txt");
    target->setFocus();
    // Key_Enter is the keypad's key, while Type sends Key_Return, so both are covered.
    QTest::keyClick(target, Qt::Key_Enter);
    EXPECT_EQ(Text(form_->Label1), "Number of nonisomorphic trees with 3 vertices is 1.")
        << target->metaObject()->className();
    EXPECT_TRUE(fs::exists("tables(3).txt"));
  }
  EXPECT_TRUE(boxes_.empty());
}

// Label4 is refreshed only by the progress (from six vertices on) and keeps
// its caption from one count to the next.
TEST_F(CountWindowTest, Label4KeepsItsLastRefreshAcrossCounts) {
  // The order matters: 5 comes before any refresh and shows the caption the window starts with, 7
  // sets it, and 4 must leave it as it was.
  const std::pair<QString, std::string> counts[] = {
      {"5", "0"}, {"7", "11 (95%)"}, {"4", "11 (95%)"}};
  for (const auto& [typed, label4] : counts) {
    Type(typed);
    EXPECT_EQ(Text(form_->Label4), label4) << typed.toStdString();
    EXPECT_TRUE(form_->Label4->isHidden());
  }
}

TEST_F(CountWindowTest, FontsAndTabStopsOfTheDesign) {
  EXPECT_EQ(form_->font().family(), "MS Sans Serif");
  EXPECT_EQ(form_->font().pixelSize(), 11);
  EXPECT_EQ(form_->Label3->font(), form_->font());
  const std::pair<QLabel*, int> arial[] = {
      {form_->Label2, 12}, {form_->Label1, 11}, {form_->Label4, 11}};
  for (const auto& [label, height] : arial) {
    EXPECT_EQ(label->font().family(), "Arial");
    EXPECT_EQ(label->font().pixelSize(), height);
    EXPECT_TRUE(label->font().bold());
  }
  // Tab reaches Edit1 but not Button1, which Enter presses anyway as the default button.
  EXPECT_TRUE(form_->Edit1->focusPolicy() & Qt::TabFocus);
  EXPECT_FALSE(form_->Button1->focusPolicy() & Qt::TabFocus);
  EXPECT_EQ(form_->palette().color(QPalette::Window), QColor(0xA6, 0xCA, 0xF0));
}

}  // namespace
