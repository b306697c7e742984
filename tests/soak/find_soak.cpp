// Random-action soak of the finder window: edge lists, the only-one switch,
// Button1, Enter and Tab, and the disk turning against the report (a folder
// or a full disk in the place of tables.txt), checked after every action.
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <utility>

#include "find/find_window.h"
#include "toolkit/line_view.h"
#include "toolkit/message_box.h"
#include "lang/platform_texts.h"
#include "tests/soak/soak.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/open_files.h"
#include "lang/texts.h"

namespace {

namespace fs = std::filesystem;
using find_marks::kTablesFile;

// Trees on 2..8 vertices (all their labelings are found in a moment), now and
// then spoilt.
std::string EdgeList(soak::Run& run) {
  // n is 2..8. Each vertex from 2 on is joined to a random lower one, so the n - 1 lines form a
  // tree; n = 4 may give "1 2", "1 3", "3 4". There is at least one line, which the picks from
  // lines below rely on.
  const int n = 2 + run.Below(7);
  std::vector<std::string> lines;
  for (int v = 2; v <= n; ++v) {
    lines.push_back(std::to_string(1 + run.Below(v - 1)) + " " + std::to_string(v));
  }
  switch (run.Below(8)) {
    case 0:
      lines[run.Below(static_cast<int>(lines.size()))] = run.ShortText(5);
      break;
    case 1:
      lines.push_back(lines.back());
      break;
    case 2:
      lines.insert(lines.begin(), "");
      break;
    case 3:
      // Four edges are the right count for a tree on five vertices, yet 1, 2, 3 form a cycle and
      // 4, 5 lie apart.
      lines = {"1 2", "2 3", "3 1", "4 5"};
      break;
    default:
      break;
  }
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

// SoakWindow empties messages, calls Act, lets pending events run and then asks Problem, so
// Problem judges the boxes of the latest action alone. The generator, window and texts are held by
// reference and must outlive the soaker.
class FinderSoak {
 public:
  FinderSoak(soak::Run& run, TForm1& form, const FindTexts& texts)
      : run_(run), form_(form), texts_(texts) {}

  void Act() {
    // An entry listed more than once is drawn more often: with Button1 enabled there are nine
    // entries, three of them clicks, so about a third of the actions click it.
    std::vector<std::function<void()>> choices = {
        [this] { TypeEdges(); },
        [this] { TypeEdges(); },
        [this] { Toggle(); },
        [this] { soak::PressKey(run_, form_, Qt::Key_Return, "Enter"); },
        [this] { soak::PressKey(run_, form_, Qt::Key_Tab, "Tab"); },
        [this] { Disk(); }};
    if (form_.Button1->isEnabled()) {
      for (int i = 0; i < 3; ++i) choices.push_back([this] { Click(); });
    }
    run_.Any(choices)();
  }

  std::string Problem() const {
    if (soak::ModalBoxOpen()) return "a modal box is open";
    if (!form_.Memo1->isEnabled() || !form_.Button1->isEnabled() || !form_.CheckBox1->isEnabled()) {
      return "the input is not enabled after the action";
    }
    // A report opened through the link has /dev/full as its target, outside the working folder,
    // hence the second test.
    if (soak::HoldsOpenHere("tables") || HoldsOpen("/dev/full"))
      return "a descriptor on the report is left open";
    for (const auto& [kind, text] : messages) {
      if (kind == BoxKind::Error && text.find(kTablesFile) == std::string::npos &&
          !soak::IsConversionReport(text)) {
        return "unexpected error report: " + text;
      }
      if (kind == BoxKind::Message && !soak::IsReaderMessage(text, texts_.reader))
        return "unexpected message: " + text;
    }
    // A summary of k labelings follows the k-th line of Memo2.
    const std::string label = form_.Label1->text().toStdString();
    const TextWithNumber& summary = texts_.countSummary;
    // The label must be longer than both fixed parts together, which leaves room for k and keeps
    // the length given to substr above zero. If the parts were "[" and "]", "[12]" would give
    // "12".
    if (label.starts_with(summary.before) && label.ends_with(summary.after) &&
        label.size() > summary.before.size() + summary.after.size()) {
      const std::string k = label.substr(
          summary.before.size(), label.size() - summary.before.size() - summary.after.size());
      ++summaries;
      const QStringList lines = form_.Memo2->Text().split('\n', Qt::SkipEmptyParts);
      // For k = "12" the last line must start with "12: "; the colon keeps a line numbered 120
      // from matching. For "0" there may be no line.
      if (k == "0"
              ? !lines.isEmpty()
              : lines.isEmpty() || !lines.back().startsWith(QString::fromStdString(k) + ": ")) {
        return "Label1 \"" + label + "\" does not match the last line of Memo2";
      }
    }
    return "";
  }

  MessageBoxRecorder recorder;
  std::vector<Box>& messages = recorder.boxes;
  mutable int summaries = 0;  // checks made on a count summary

 private:
  void TypeEdges() {
    const std::string text = EdgeList(run_);
    run_.Record("type the edges " + soak::Quoted(text));
    form_.Memo1->setFocus(Qt::MouseFocusReason);
    form_.Memo1->setPlainText(QString::fromStdString(text));
  }

  void Toggle() {
    run_.Record("click CheckBox1 ");
    // The point near the left edge aims at the check indicator; the default, the middle of the
    // widget, may lie beyond a short caption, where a click does nothing.
    QTest::mouseClick(form_.CheckBox1, Qt::LeftButton, {},
                      QPoint(5, form_.CheckBox1->height() / 2));
  }

  void Click() {
    run_.Record("click Button1 ");
    QTest::mouseClick(form_.Button1, Qt::LeftButton);
  }

  // What lies where the report goes: nothing, a folder, or a full disk.
  void Disk() {
    std::error_code error;
    // The place is cleared first because create_symlink throws on an existing path; remove_all
    // takes away a link itself, not /dev/full. What is put here stays until the next Disk action,
    // so later clicks run against it.
    fs::remove_all(kTablesFile, error);
    switch (run_.Below(3)) {
      case 0:
        run_.Record("tables.txt removed ");
        break;
      case 1:
        run_.Record("a folder made in the place of tables.txt ");
        fs::create_directory(kTablesFile);
        break;
      default:
        run_.Record("tables.txt made a link to /dev/full ");
        fs::create_symlink("/dev/full", kTablesFile);
        break;
    }
  }

  soak::Run& run_;
  TForm1& form_;
  const FindTexts& texts_;
};

void SoakEdition(const FindTexts& texts, std::uint32_t seed, int actions) {
  // This runs after a failed soak too; a count of 0 tells that the summary check never applied.
  soak::SoakWindow<TForm1, FinderSoak>(texts, seed, actions, [](const FinderSoak& soaker) {
    std::cout << "soak: a count summary checked after " << soaker.summaries << " actions"
              << std::endl;
  });
}

TEST(FinderSoak, EnglishEdition) { SoakEdition(EnglishTexts().find, 3, 3000); }
TEST(FinderSoak, SlovakEdition) { SoakEdition(SlovakTexts().find, 4, 1500); }

}  // namespace
