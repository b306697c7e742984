// Random-action soak of the workbench window: edge lists, numbers in the
// boxes, every visible enabled button, Button4 held and released, Enter, Tab
// and entering the memo, with the workbench's invariants after every action.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <set>
#include <utility>

#include "try/layout.h"
#include "toolkit/message_box.h"
#include "lang/platform_texts.h"
#include "tests/soak/soak.h"
#include "tests/support/message_box_recorder.h"
#include "lang/texts.h"
#include "try/workbench_window.h"

namespace {

// A random tree on 2..8 vertices, now and then one of 10 whose search is long
// enough to let window events through; now and then spoilt the ways a user
// spoils an edge list.
std::string EdgeList(soak::Run& run) {
  const int n = run.Chance(5) ? 10 : 2 + run.Below(7);
  std::vector<std::string> lines;
  for (int v = 2; v <= n; ++v) {
    const int parent = 1 + run.Below(v - 1);
    lines.push_back(run.Chance(50) ? std::to_string(parent) + " " + std::to_string(v)
                                   : std::to_string(v) + " " + std::to_string(parent));
  }
  // Shuffles from the back: of three lines, the last is swapped with one of indices 0..2, then the
  // middle one with one of 0..1, so every order is equally likely.
  for (std::size_t i = lines.size(); i > 1; --i)
    std::swap(lines[i - 1], lines[run.Below(static_cast<int>(i))]);
  switch (run.Below(10)) {
    case 0:
      lines[run.Below(static_cast<int>(lines.size()))] = run.ShortText(5);
      break;
    case 1:
      lines.push_back(lines.front());
      break;  // repeated edge
    case 2:
      // With n = 5 this adds "6 8": vertex 7 is skipped and the new edge touches no other.
      lines.push_back(std::to_string(n + 1) + " " + std::to_string(n + 3));
      break;  // a gap
    case 3:
      lines.insert(lines.begin() + run.Below(static_cast<int>(lines.size())), "");
      break;
    case 4:
      lines = {"1 2", "2 3", "3 1", "4 5"};
      break;  // no tree
    default:
      break;
  }
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

std::string BoxText(soak::Run& run, int n) {
  // About 15% of the texts are short random characters, 8.5% (a tenth of the rest) are left empty
  // here, and the others are numbers from 1 to n + 1; for n = 5 a 6 can come up, one above the
  // vertex count.
  if (run.Chance(15)) return run.ShortText(2);
  if (run.Chance(10)) return "";
  return std::to_string(1 + run.Below(n + 1));
}

std::string Name(const TForm1& form, const QPushButton* button) {
  const std::pair<const QPushButton*, const char*> names[] = {
      {form.Button1, "Button1"}, {form.Button2, "Button2"}, {form.Button3, "Button3"},
      {form.Button5, "Button5"}, {form.Button6, "Button6"}, {form.Button7, "Button7"},
      {form.Button8, "Button8"}, {form.Button9, "Button9"}};
  // Button4 has no entry because the code that presses it records its own text.
  for (const auto& [b, name] : names) {
    if (b == button) return name;
  }
  return "?";
}

// Act picks among the controls usable at that moment, and Problem then compares the window's State
// with what is shown. The board shown during a hold cannot be seen afterwards, so HoldButton4
// notes it in heldBoardShown_ for Problem to read.
class WorkbenchSoak {
 public:
  WorkbenchSoak(soak::Run& run, TForm1& form, const TryTexts& texts)
      : run_(run), form_(form), texts_(texts) {}

  void Act() {
    std::vector<std::function<void()>> choices;
    choices.push_back([this] { EnterMemo(); });
    choices.push_back([this] { TypeEdges(); });
    choices.push_back([this] { TypeEdges(); });
    std::vector<int> boxes;
    for (int k = 1; k <= kMaxVertices; ++k) {
      if (form_.e[k]->isVisible() && form_.e[k]->isEnabled()) boxes.push_back(k);
    }
    if (!boxes.empty()) {
      // Three entries stand for all usable boxes together, so a large tree does not crowd out the
      // other actions. With boxes, one usable button and no Button4 the list has 5 + 3 + 2 = 10
      // entries, and typing in a box has a chance of 3 in 10.
      for (int i = 0; i < 3; ++i) choices.push_back([this, boxes] { TypeInBox(run_.Any(boxes)); });
    }
    for (QPushButton* b : {form_.Button1, form_.Button2, form_.Button3, form_.Button5,
                           form_.Button6, form_.Button7, form_.Button8, form_.Button9}) {
      if (b->isVisible() && b->isEnabled()) {
        for (int i = 0; i < 2; ++i) choices.push_back([this, b] { Click(b); });
      }
    }
    if (form_.Button4->isVisible() && form_.Button4->isEnabled()) {
      for (int i = 0; i < 3; ++i) choices.push_back([this] { HoldButton4(); });
    }
    choices.push_back([this] { soak::PressKey(run_, form_, Qt::Key_Return, "Enter"); });
    choices.push_back([this] { soak::PressKey(run_, form_, Qt::Key_Tab, "Tab"); });
    run_.Any(choices)();
  }

  std::string Problem() const {
    if (soak::ModalBoxOpen()) return "a modal box is open";
    if (form_.Searching()) return "a search is still running";
    if (!heldBoardShown_) return "the recommendation board was not shown while Button4 was held";
    const TWorkbenchState& s = form_.State;
    const int n = s.n();
    // A count of 0 is accepted as the state without a tree; a single vertex is not.
    if (n != 0 && (n < 2 || n > kMaxVertices)) return "Tree has " + std::to_string(n) + " vertices";
    if (s.HistoryPos < 0 || s.HistoryPos > kHistoryRoom || s.HistoryLast < 0 ||
        s.HistoryLast > kHistoryRoom || (s.HistoryPos > 0 && s.HistoryPos > s.HistoryLast)) {
      return "history positions " + std::to_string(s.HistoryPos) + "/" +
             std::to_string(s.HistoryLast);
    }
    // Entries count from 1, so going back needs position 2 or more and going forward a position
    // below the last: 2 of 3 allows both, 1 of 1 neither. A button that is disabled although a
    // move is possible is not reported.
    if (Usable(form_.Button8) && s.HistoryPos < 2)
      return "Back enabled at entry " + std::to_string(s.HistoryPos);
    if (Usable(form_.Button9) && s.HistoryPos >= s.HistoryLast)
      return "Forward enabled at the last entry";
    // RemainingProblem has to come first: BoxProblem reads the edges up to the first A = 0 and
    // relies on none following it.
    if (const std::string wrong = RemainingProblem(); !wrong.empty()) return wrong;
    if (const std::string wrong = BoxProblem(); !wrong.empty()) return wrong;
    // BestSolution counts rows from 1, so the size of Solutions is itself a valid value and 0 is
    // not.
    if ((form_.Button4->isVisible() || form_.Button5->isVisible()) &&
        (s.BestSolution < 1 || s.BestSolution > static_cast<int>(s.Solutions.size()))) {
      return "recommendation shown without a stored row " + std::to_string(s.BestSolution);
    }
    if (s.SolutionCount != static_cast<int>(s.Solutions.size()))
      return "SolutionCount differs from the rows";
    if (form_.tab->isVisible() && form_.tabid->isVisible()) return "both boards shown";
    for (const auto& [kind, text] : messages) {
      if (kind == BoxKind::Error && !soak::IsConversionReport(text))
        return "unexpected error report: " + text;
      if (kind == BoxKind::Message && !IsWorkbenchMessage(text))
        return "unexpected message: " + text;
    }
    return "";
  }

  MessageBoxRecorder recorder;
  std::vector<Box>& messages = recorder.boxes;

 private:
  static bool Usable(const QWidget* w) { return w->isVisible() && w->isEnabled(); }

  bool IsWorkbenchMessage(const std::string& text) const {
    const TextWithTwoNumbers& wrong = texts_.wrongNumber;
    const TextWithThreeNumbers& same = texts_.sameNumber;
    return soak::IsReaderMessage(text, texts_.reader) ||
           soak::Fits(text, {wrong.before, wrong.middle, wrong.after}) ||
           soak::Fits(text, {same.before, same.middle1, same.middle2, same.after});
  }

  // The remaining edges first, entries with A = 0 after them, each an edge of Tree.
  std::string RemainingProblem() const {
    const TWorkbenchState& s = form_.State;
    std::set<std::pair<int, int>> tree;
    // Pairs go in as (A, B), so a remaining edge must keep its orientation from Tree: (5, 2) does
    // not match (2, 5). Without a tree the set is empty and a first entry in use is reported.
    for (int j = 1; j < s.n(); ++j) tree.insert({s.Tree.Edges[j].A, s.Tree.Edges[j].B});
    // Once set, this stays set: for edges of Tree, A values 1, 3, 0, 0 pass, while 1, 0, 3 is
    // reported at entry 3.
    bool ended = false;
    for (int j = 1; j <= kEdgeRoom; ++j) {
      const TEdgeDef& edge = s.RemainingEdges[j];
      if (edge.A == 0) ended = true;
      // An entry whose A is 0 is out of use whatever its B holds.
      if (ended && edge.A != 0)
        return "RemainingEdges entry " + std::to_string(j) + " after the end";
      if (!ended && !tree.contains({edge.A, edge.B}))
        return "RemainingEdges entry " + std::to_string(j) + " is no edge of Tree";
    }
    return "";
  }

  // Every shown box sits on a vertex still in the picture.
  std::string BoxProblem() const {
    const TWorkbenchState& s = form_.State;
    std::set<int> ends;
    for (int j = 1; j <= kEdgeRoom && s.RemainingEdges[j].A != 0; ++j) {
      ends.insert(s.RemainingEdges[j].A);
      ends.insert(s.RemainingEdges[j].B);
    }
    for (int k = 1; k <= kMaxVertices; ++k) {
      const QLineEdit* box = form_.e[k];
      if (!box->isVisibleTo(&form_)) continue;
      const std::string name = "box " + std::to_string(k);
      if (k > s.n()) return name + " shown on a tree of " + std::to_string(s.n());
      // When no edges remain there are no ends to compare with, so just the limit n and the
      // position are checked.
      if (!ends.empty() && !ends.contains(k)) return name + " shown on a removed vertex";
      // The place is worked out again from State, which catches a box left behind when the picture
      // changed; the match is to the pixel.
      const TPoint place = BoxPlace(s, k);
      if (box->x() != place.x || box->y() != place.y) return name + " is not on its vertex";
    }
    return "";
  }

  void EnterMemo() {
    run_.Record("enter the memo");
    form_.Memo1->setFocus(Qt::MouseFocusReason);
  }

  void TypeEdges() {
    const std::string text = EdgeList(run_);
    run_.Record("type the edges " + soak::Quoted(text));
    form_.Memo1->setFocus(Qt::MouseFocusReason);
    form_.Memo1->setPlainText(QString::fromStdString(text));
  }

  void TypeInBox(int k) {
    // Without a tree n is 0; the floor of 2 still lets numbers from 1 to 3 be typed.
    const std::string text = BoxText(run_, std::max(form_.State.n(), 2));
    run_.Record("type " + soak::Quoted(text) + " into e" + std::to_string(k));
    form_.e[k]->setFocus(Qt::MouseFocusReason);
    form_.e[k]->setText(QString::fromStdString(text));
  }

  void Click(QPushButton* button) {
    // The run's summary groups actions by the text before the first digit or quote, so clicks on
    // all these buttons are counted together as "click Button".
    run_.Record("click " + Name(form_, button) + " ");
    if (button == form_.Button3 && run_.Chance(50)) {
      ClickDuringSearch();
      return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // A search lets window events through: the user may click what stays
  // enabled (boxes, Back, Forward, Remove leaves, Button4, Button5, and
  // Button3 again) while it runs. Up to three such actions per search.
  void ClickDuringSearch() {
    // A timer of interval 0 fires whenever the search lets events through. Its slot uses left by
    // reference, which stays valid because the timer, and the connection with it, ends when this
    // function returns.
    QTimer meanwhile;
    int left = 3;
    QObject::connect(&meanwhile, &QTimer::timeout, [&] {
      // Outside a search a tick does nothing and uses up none of the three actions.
      if (!form_.Searching() || left == 0) return;
      --left;
      // The list is built anew at each tick, since the search and the actions before may have
      // changed what is enabled.
      std::vector<std::function<void()>> choices;
      for (QPushButton* b :
           {form_.Button3, form_.Button5, form_.Button7, form_.Button8, form_.Button9}) {
        if (b->isVisible() && b->isEnabled()) {
          choices.push_back([this, b] {
            run_.Record("(during the search) click " + Name(form_, b) + " ");
            b->click();
          });
        }
      }
      if (form_.Button4->isVisible() && form_.Button4->isEnabled())
        choices.push_back([this] {
          run_.Record("(during the search) press and release Button4 ");
          QTest::mousePress(form_.Button4, Qt::LeftButton);
          QTest::mouseRelease(form_.Button4, Qt::LeftButton);
        });
      choices.push_back([this] {
        const int k = 1 + run_.Below(std::max(form_.State.n(), 2));
        const std::string text = BoxText(run_, std::max(form_.State.n(), 2));
        run_.Record("(during the search) type " + soak::Quoted(text) + " into e" +
                    std::to_string(k));
        form_.e[k]->setText(QString::fromStdString(text));
      });
      run_.Any(choices)();
    });
    // The start has to precede the click, because mouseClick returns only after the button's
    // handler has run, and the ticks are needed during it.
    meanwhile.start(0);
    QTest::mouseClick(form_.Button3, Qt::LeftButton);
  }

  void HoldButton4() {
    run_.Record("press and release Button4 ");
    QTest::mousePress(form_.Button4, Qt::LeftButton);
    // Read between press and release, the only time the held state exists. A false value needs no
    // reset, as Soak stops at the first problem.
    heldBoardShown_ = form_.tabid->isVisible() && !form_.tab->isVisible();
    QTest::mouseRelease(form_.Button4, Qt::LeftButton);
  }

  soak::Run& run_;
  TForm1& form_;
  const TryTexts& texts_;
  // Starts true so that Problem passes until Button4 has been held once.
  bool heldBoardShown_ = true;
};

void SoakEdition(const TryTexts& texts, std::uint32_t seed, int actions) {
  soak::SoakWindow<TForm1, WorkbenchSoak>(texts, seed, actions);
}

// The default seeds differ, so the editions take different walks; SOAK_SEED gives both the same
// one, so a replay should run just the test that failed.
TEST(WorkbenchSoak, EnglishEdition) { SoakEdition(EnglishTexts().workbench, 1, 2000); }
TEST(WorkbenchSoak, SlovakEdition) { SoakEdition(SlovakTexts().workbench, 2, 1000); }

}  // namespace
