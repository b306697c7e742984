// Random-action soak of the counter window: numbers and junk typed into
// Edit1, Button1, Enter and Tab, and the disk turning against the tables
// file (a folder or a full disk in its place), checked after every action.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>

#include "count/count_window.h"
#include "common/encoding.h"
#include "toolkit/message_box.h"
#include "lang/platform_texts.h"
#include "tests/soak/soak.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/open_files.h"
#include "tests/support/temp_dir.h"
#include "count/tree_tables_file.h"
#include "lang/texts.h"

namespace {

namespace fs = std::filesystem;

// Counts up to 8 vertices take a moment; from 9 on they grow into minutes,
// so the soak types no n from 9 to 20.
const std::map<int, int> kTrees = {{2, 1}, {3, 1}, {4, 2}, {5, 3}, {6, 6}, {7, 11}, {8, 23}};

class CounterSoak {
 public:
  CounterSoak(soak::Run& run, TForm1& form, const CountTexts& texts)
      : run_(run), form_(form), texts_(texts) {}

  void Act() {
    counted_ = 0;
    std::vector<std::function<void()>> choices = {
        [this] { Type(); }, [this] { Type(); }, [this] { Key(Qt::Key_Return, "Enter"); },
        [this] { Key(Qt::Key_Tab, "Tab"); }, [this] { Disk(); }};
    if (form_.Button1->isEnabled()) {
      for (int i = 0; i < 2; ++i) choices.push_back([this] { Click(); });
    }
    run_.Any(choices)();
  }

  std::string Problem() const {
    if (soak::ModalBoxOpen()) return "a modal box is open";
    if (!form_.Edit1->isEnabled() || !form_.Button1->isEnabled())
      return "the input is not enabled after the action";
    if (soak::HoldsOpenHere("tables") || HoldsOpen("/dev/full"))
      return "a descriptor on a tables file is left open";
    for (const auto& [kind, text] : messages) {
      if (kind == BoxKind::Error && text.find("tables(") == std::string::npos &&
          !soak::IsConversionReport(text)) {
        return "unexpected error report: " + text;
      }
      if (kind == BoxKind::Message && text != texts_.tooFewVertices &&
          !soak::Fits(text, {texts_.tooManyVertices.before, texts_.tooManyVertices.after})) {
        return "unexpected message: " + text;
      }
    }
    for (const auto& [n, trees] : kTrees) {
      const std::string label = form_.Label1->text().toStdString();
      for (int wrong = 0; wrong <= 30; ++wrong) {
        if (wrong != trees && label == texts_.result.With(n, wrong)) return "Label1 says " + label;
      }
    }
    // A count that went through: its file is complete and Label3 names it.
    if (counted_ != 0 && messages.empty()) {
      const std::string name = TablesFileName(counted_, texts_);
      const std::string bytes = ReadBytes(name);
      if (!bytes.ends_with(ToWindows1250(texts_.result.With(counted_, kTrees.at(counted_))) +
                           "\r\n")) {
        return name + " does not end with the count";
      }
      if (!form_.Label3->isVisible() ||
          form_.Label3->text().toStdString() != texts_.savedIn.With(name)) {
        return "Label3 does not name " + name;
      }
    }
    return "";
  }

  MessageBoxRecorder recorder;
  std::vector<Box>& messages = recorder.boxes;

 private:
  std::string Number() {
    switch (run_.Below(6)) {
      case 0:
        return run_.ShortText(2);
      case 1:
        return std::to_string(run_.Below(2) - 1);  // -1 or 0
      case 2:
        return run_.Any(std::vector<std::string>{"21", "99", "1", "", " 5", "$8", "x7"});
      default:
        return std::to_string(2 + run_.Below(7));
    }
  }

  void Type() {
    const std::string text = Number();
    run_.Record("type " + soak::Quoted(text) + " into Edit1");
    form_.Edit1->setFocus(Qt::MouseFocusReason);
    form_.Edit1->setText(QString::fromStdString(text));
  }

  // The count this action starts, if Edit1 holds one of 2..8.
  int Pending() const {
    bool ok = false;
    const int n = form_.Edit1->text().trimmed().toInt(&ok);
    return ok && kTrees.contains(n) && form_.Edit1->text() == QString::number(n) ? n : 0;
  }

  void Click() {
    run_.Record("click Button1 ");
    counted_ = Pending();
    QTest::mouseClick(form_.Button1, Qt::LeftButton);
  }

  void Key(Qt::Key key, const char* name) {
    if (key == Qt::Key_Return) counted_ = Pending();
    soak::PressKey(run_, form_, key, name);
  }

  // What lies where a tables file goes: nothing, a folder, or a full disk.
  void Disk() {
    const std::string name = TablesFileName(2 + run_.Below(7), texts_);
    std::error_code error;
    fs::remove_all(name, error);
    switch (run_.Below(3)) {
      case 0:
        run_.Record(name + " removed ");
        break;
      case 1:
        run_.Record("a folder made in the place of " + name + " ");
        fs::create_directory(name);
        break;
      default:
        run_.Record(name + " made a link to /dev/full ");
        fs::create_symlink("/dev/full", name);
        break;
    }
  }

  soak::Run& run_;
  TForm1& form_;
  const CountTexts& texts_;
  int counted_ = 0;
};

void SoakEdition(const CountTexts& texts, std::uint32_t seed, int actions) {
  soak::SoakWindow<TForm1, CounterSoak>(texts, seed, actions);
}

TEST(CounterSoak, EnglishEdition) { SoakEdition(EnglishTexts().count, 5, 3000); }
TEST(CounterSoak, SlovakEdition) { SoakEdition(SlovakTexts().count, 6, 1500); }

}  // namespace
