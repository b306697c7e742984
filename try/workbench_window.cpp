/*
 * Builds the workbench window and takes it through its stages: edge list, confirmed tree, checked
 * filling, search and recommendation. Confirming puts the tree into State, which the later
 * handlers read to fill captions, boxes and pictures, while they show, hide and enable buttons to
 * suit the stage. The search runs inside a button click and pumps the window's events, so other
 * handlers can run in the middle of it and must ask Searching() where that matters. Entering the
 * memo leads back to the first stage without touching State; the next confirmed list replaces the
 * tree.
 */
#include "try/workbench_window.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "try/drawing.h"
#include "common/edge_list_reader.h"
#include "try/edge_marks.h"
#include "try/fill_check.h"
#include "try/fill_history.h"
#include "toolkit/guard.h"
#include "try/layout.h"
#include "toolkit/memo_lines.h"
#include "toolkit/message_box.h"
#include "try/recommendation.h"
#include "try/remove_leaves.h"
#include "try/solution_search.h"
#include "try/tree_confirm.h"
#include "toolkit/widgets.h"

namespace {
// The column right of the picture: the search, its sentences and the boards.
constexpr int kColumnLeft = 600;
constexpr int kColumnWidth = 249;
// 600 + 249 = 849, which leaves 8 pixels to the edge of the 857 wide client area.
// SetRecommendedNumbers wraps its list at this limit.
constexpr int kColumnRight = kColumnLeft + kColumnWidth;
constexpr int kLabel8Top = 124;
constexpr int kBoardsLeft = kColumnLeft - 2;
constexpr int kBoardsTop = 217;

QLabel* MakeLabel(QWidget* parent, int left, int top, bool bold) {
  auto* label = new QLabel(parent);
  QFont font("Arial");
  font.setPointSize(8);
  font.setBold(bold);
  label->setFont(font);
  label->move(left, top);
  label->setAttribute(Qt::WA_TranslucentBackground);
  return label;
}

QPushButton* MakeButton(QWidget* parent, std::string_view text, int left, int top, int width,
                        int height) {
  auto* button = new QPushButton(FromUtf8(text), parent);
  button->setGeometry(left, top, width, height);
  button->setAutoDefault(false);
  // Without a focus policy a clicked button leaves the focus in the box or memo where the user was
  // typing. Button1 gets its tab stop separately.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}
}  // namespace

void SetTabStop(QWidget* widget, bool on) {
  widget->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

// texts_ is kept as a reference, so the texts must outlive the window.
TForm1::TForm1(const TryTexts& texts, QWidget* parent) : QWidget(parent), texts_(texts) {
  setWindowTitle(FromUtf8(texts_.caption));
  QFont font("MS Sans Serif");
  font.setPointSize(8);
  setFont(font);
  SetBackground(this, clSkyBlue, QPalette::Window);
  setFixedSize(kClientWidth, kClientHeight);
  // The controls must all exist before the next steps: the tab order links them, and Memo1Enter
  // hides or disables many of them through their pointers.
  CreateControls();
  SetTabOrder();
  // The memo has the focus first, so the window starts in the state its
  // entry leaves, whether or not Qt reports that first focus.
  Memo1Enter();
  Memo1->setFocus(Qt::OtherFocusReason);
}

// Qt stacks later siblings above earlier ones, so the tree picture is created before the boxes
// that lie on it.
void TForm1::CreateControls() {
  CreateEdgeEntry();
  CreateTreePicture();
  CreateFillingControls();
  CreateRecommendation();
  CreateChessboards();
}

void TForm1::CreateEdgeEntry() {
  Label3 = new QLabel(FromUtf8(texts_.graphEdges), this);
  QFont label3Font("Arial");
  label3Font.setPixelSize(9);
  label3Font.setBold(true);
  Label3->setFont(label3Font);
  Label3->setGeometry(8, 8, 73, 13);
  Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setGeometry(8, 24, 73, 425);
  SetBackground(Memo1, clMoneyGreen, QPalette::Base);
  SetTabMovesFocus(Memo1);
  SetTabStop(Memo1, true);
  Memo1->installEventFilter(this);

  Button1 = MakeButton(this, texts_.confirm, 8, 456, 75, 25);
  SetTabStop(Button1, true);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

  Button7 = MakeButton(this, texts_.removeLeaves, 8, 488, 75, 17);
  // A height of 0 leaves the button in the font it already has.
  if (texts_.removeLeavesFontHeight > 0) {
    QFont buttonFont("Arial");
    buttonFont.setPixelSize(texts_.removeLeavesFontHeight);
    Button7->setFont(buttonFont);
  }
  Button7->hide();
  connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
}

void TForm1::CreateTreePicture() {
  g = new Picture(this, kPictureSize, kPictureSize);
  g->move(kPictureLeft, kPictureTop);
  OfferPictureMenu(g);
  // The prompt above the tree and the vertex count under it, over the picture.
  Label5 = MakeLabel(this, kPictureLeft + 8, 21, true);
  Label2 = MakeLabel(this, kPictureLeft + 8, 488, false);
}

void TForm1::CreateFillingControls() {
  Button8 = MakeButton(this, texts_.back, 456, 16, 57, 25);
  Button9 = MakeButton(this, texts_.forward, 520, 16, 57, 25);
  for (QPushButton* button : {Button8, Button9}) {
    button->hide();
    button->setEnabled(false);
  }
  connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
  connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
  Button2 = MakeButton(this, texts_.enter, 520, 472, 59, 25);
  Button2->hide();
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

  // Confirm puts the boxes onto the vertices of the tree.
  for (int k = 1; k <= kMaxVertices; ++k) {
    auto* box = new QLineEdit(this);
    // Padded to two digits: k = 7 gives e07, k = 12 gives e12.
    box->setObjectName(QString("e%1").arg(k, 2, 10, QChar('0')));
    box->setGeometry(0, 0, kBoxSize, kBoxSize);
    box->setMaxLength(2);
    box->setFrame(false);
    box->setTextMargins(0, 0, 0, 0);
    SetBackground(box, clYellow, QPalette::Base);
    box->hide();
    connect(box, &QLineEdit::returnPressed, this, [this] { EnterPressedInBox(); });
    e[k] = box;
  }
}

void TForm1::CreateRecommendation() {
  Button3 = MakeButton(this, texts_.findAndRecommend, kColumnLeft, 8, kColumnWidth, 25);
  Button3->hide();
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  // Two sentences: the count (Label1, Label6) and the recommended numbers
  // (Label4, Label7, Label8).
  Label1 = MakeLabel(this, kColumnLeft, 45, true);
  Label6 = MakeLabel(this, kColumnLeft, 61, true);
  Label4 = MakeLabel(this, kColumnLeft, 92, false);
  Label7 = MakeLabel(this, kColumnLeft, 108, true);
  Label8 = MakeLabel(this, kColumnLeft, kLabel8Top, false);

  Button5 = MakeButton(this, texts_.fillFromSolution, kColumnLeft, 152, kColumnWidth, 25);
  // Button5 is not hidden here; the constructor's call of Memo1Enter does that.
  connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
  Button4 = MakeButton(this, texts_.showSolution, kColumnLeft, 184, kColumnWidth, 25);
  Button4->hide();
  // Button4 works while it is held, so it needs press and release separately, which eventFilter
  // picks out, instead of a click.
  Button4->installEventFilter(this);
}

void TForm1::CreateChessboards() {
  // The recommendation's board lies under the fill's board; Button4 swaps them.
  tab = new Picture(this, board::kImageSize, board::kImageSize);
  tab->move(kBoardsLeft, kBoardsTop);
  tabid = new Picture(this, board::kImageSize, board::kImageSize);
  tabid->move(kBoardsLeft, kBoardsTop);
  tabid->hide();
  OfferPictureMenu(tab);
  OfferPictureMenu(tabid);

  Button6 = MakeButton(this, texts_.clearNumbers, kColumnLeft, 480, kColumnWidth, 25);
  Button6->hide();
  connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
}

// Each call links one pair, and the chain runs Memo1, Button1, e[1] and on to the last box. The
// boxes join it for the user only when ConfirmSteps gives them tab stops.
void TForm1::SetTabOrder() {
  QWidget::setTabOrder(Memo1, Button1);
  QWidget::setTabOrder(Button1, e[1]);
  for (int k = 1; k < kMaxVertices; ++k) QWidget::setTabOrder(e[k], e[k + 1]);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Memo1 && event->type() == QEvent::FocusIn) {
    // Coming back from another window is no entry into the memo.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // An entry hides the filling and search controls, so the focus that returns when a context
    // menu closes must not count as one either.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Memo1Enter();
  } else if (watched == Button4 && Button4->isEnabled()) {
    // The second press of a double click arrives as a double-click event;
    // it is a press all the same.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      Button4MouseDown();
    } else if (event->type() == QEvent::MouseButtonRelease) {
      Button4MouseUp();
    }
  }
  // The base class returns false, so the memo and Button4 still receive the event after the
  // handler has run.
  return QWidget::eventFilter(watched, event);
}

// Qt lets Enter press a default button only inside a QDialog, and this window is a plain QWidget.
// The flag is therefore kept here for EnterPressedInBox to test.
void TForm1::SetButton2Default(bool on) {
  button2Default_ = on;
  Button2->setDefault(on);
}

void TForm1::EnterPressedInBox() {
  if (button2Default_ && Button2->isVisible() && Button2->isEnabled()) Button2->click();
}

void TForm1::FocusMemo1() {
  if (Memo1->hasFocus()) return;
  // This reason is not one that eventFilter leaves out, so in an active window the focus change
  // itself runs Memo1Enter.
  Memo1->setFocus(Qt::OtherFocusReason);
  // An inactive window reports no focus; the memo's entry still happens.
  if (!Memo1->hasFocus()) Memo1Enter();
}

void TForm1::Button1Click() {
  RunGuarded(this, [this] {
    const EdgeListResult result = ReadEdgeList(MemoLines(*Memo1), texts_.reader);
    // A rejected list never reaches ConfirmSteps, so State keeps the tree confirmed before.
    if (!result.accepted) {
      ShowMessage(this, result.message);
      FocusMemo1();
      return;
    }
    ConfirmSteps(result.graph);
  });
}

void TForm1::ConfirmSteps(const TGraphDef& tree) {
  // This comes first because the vertex count, the tree picture and the box places below are all
  // taken from State.
  ConfirmTree(State, tree);
  const int n = State.n();
  SetCaption(Label5, std::string(texts_.prompt));
  SetCaption(Label2, VertexCountLine(texts_, n));
  SetTabStop(Memo1, false);
  SetTabStop(Button1, false);
  // Qt gives a hidden widget the focus only once it becomes visible, so box 1 is shown before it
  // is focused.
  e[1]->show();
  e[1]->setFocus(Qt::OtherFocusReason);
  tab->hide();
  for (QPushButton* button : {Button2, Button6, Button8, Button9}) button->show();
  Button8->setEnabled(false);
  Button9->setEnabled(false);
  Button2->setEnabled(true);
  SetButton2Default(true);
  // Without this caption the next click on Button3 would skip the search and recommend from the
  // previous tree's labelings.
  Button3->setText(FromUtf8(texts_.findAndRecommend));
  Button3->show();
  Button3->setEnabled(true);
  Button6->setEnabled(true);
  const TVertexSet all = AllVertices(n);
  ShowTree(all, State.Tree.Edges);
  // Boxes above n get a tab stop too; PlaceVertexBoxes hides them, and Tab passes over hidden
  // widgets.
  for (int k = 1; k <= kMaxVertices; ++k) {
    SetTabStop(e[k], true);
    e[k]->setToolTip(QString::fromStdString(texts_.boxHint.With(k)));
  }
  PlaceVertexBoxes(all);
}

void TForm1::PlaceVertexBoxes(const TVertexSet& present) {
  for (int k = 1; k <= kMaxVertices; ++k) {
    if (present[k]) {
      const TPoint place = BoxPlace(State, k);
      e[k]->move(place.x, place.y);
      e[k]->show();
      // Raising keeps the box above the picture and the labels. Where two boxes overlap, the one
      // with the higher number ends on top.
      e[k]->raise();
    } else {
      e[k]->hide();
    }
  }
}

void TForm1::Memo1Enter() {
  Button1->setEnabled(true);
  SetTabStop(Button1, true);
  SetTabStop(Memo1, true);
  // Button2 stays visible but disabled, and with the default flag off Enter in a box does nothing
  // while the edge list is being edited.
  Button2->setEnabled(false);
  SetButton2Default(false);
  for (QPushButton* button : {Button3, Button4, Button5, Button7, Button8, Button9}) button->hide();
  for (QLabel* label : {Label1, Label4, Label5, Label6, Label7, Label8}) SetCaption(label, "");
  for (int k = 1; k <= kMaxVertices; ++k) SetTabStop(e[k], false);
}

void TForm1::Button4MouseDown() {
  tab->hide();
  tabid->show();
}

void TForm1::Button4MouseUp() {
  tab->show();
  tabid->hide();
  OfferPictureMenu(tab);
  OfferPictureMenu(tabid);
}

void TForm1::Button5Click() {
  const int n = State.n();
  const int row = State.BestSolution;
  // No row to copy before a search has found one.
  if (row < 1 || row > static_cast<int>(State.Solutions.size())) return;
  // Rows count from 0 and BestSolution from 1, so labeling 3 is read from Solutions[2]. Only the
  // box texts change here; the numbers still have to pass the check of Button2 or Button3.
  for (int v = 1; v <= n; ++v) e[v]->setText(QString::number(State.Solutions[row - 1][v]));
}

void TForm1::Button6Click() {
  // The board shows the numbers that are about to be cleared. The recorded fillings stay, so the
  // history buttons can still bring them back.
  tab->hide();
  e[1]->setFocus(Qt::OtherFocusReason);
  for (int k = 1; k <= kMaxVertices; ++k) e[k]->clear();
}

bool TForm1::CheckFillFromBoxes() {
  TBoxTexts boxes;
  for (int k = 1; k <= kMaxVertices; ++k) boxes[k] = e[k]->text().toStdString();
  const TFillCheck check = CheckFill(State, boxes, texts_);
  // The message is shown here, and both callers stop on false before they change any control.
  if (!check.accepted) ShowMessage(this, check.message);
  return check.accepted;
}

void TForm1::Button2Click() {
  RunGuarded(this, [this] {
    if (!CheckFillFromBoxes()) return;
    // Recording comes before the two enable tests below, which read the history position that it
    // has just moved.
    PushFill(State);
    Button9->setEnabled(ForwardEnabled(State));
    Button8->setEnabled(BackEnabled(State));
    ShowEdgeMarks(State.Fill);
    ShowBoard(tab, State.Tree.Edges, State.Fill);
    // Button4, Button5 and the captions emptied below belong to an earlier recommendation, which
    // was made for the previous filling.
    Button4->hide();
    Button5->hide();
    Button3->setEnabled(true);
    Button7->show();
    Button7->setEnabled(!FewerThanTwoEdges(State));
    tab->show();
    for (QLabel* label : {Label1, Label4, Label6, Label7, Label8}) SetCaption(label, "");
  });
}

void TForm1::Button8Click() {
  // Positions run from 1 to HistoryLast, and 0 means nothing recorded since Confirm. Position 3
  // steps back to 2, while 1 and 0 stay, so RestoreFill gets a recorded entry.
  if (State.HistoryPos <= 1) return;
  --State.HistoryPos;
  RestoreFill();
}

void TForm1::Button9Click() {
  if (State.HistoryPos >= State.HistoryLast) return;
  ++State.HistoryPos;
  RestoreFill();
}

// Shows the entry at HistoryPos without recording it again, so stepping back and forward does not
// lengthen the history.
void TForm1::RestoreFill() {
  RunGuarded(this, [this] {
    Button9->setEnabled(ForwardEnabled(State));
    Button8->setEnabled(BackEnabled(State));
    const TFillRecord& record = State.History[State.HistoryPos];
    for (int k = 1; k <= kMaxVertices; ++k)
      e[k]->setText(QString::fromStdString(record.Entries[k]));
    const TNumbers numbers = RestoredNumbers(State);
    ShowEdgeMarks(numbers);
    ShowBoard(tab, State.Tree.Edges, numbers);
    Button4->hide();
    Button5->hide();
    // A second search must never start inside a running one.
    if (!Searching()) Button3->setEnabled(true);
    Button7->show();
    Button7->setEnabled(true);
    tab->show();
    // A running search keeps its progress texts; it replaces them when it ends.
    if (!Searching()) {
      SetCaption(Label1, "");
      SetCaption(Label6, "");
    }
    for (QLabel* label : {Label4, Label7, Label8}) SetCaption(label, "");
  });
}

void TForm1::Button7Click() {
  // A checked or restored filling is drawn with the edges of the whole tree, so these buttons are
  // switched off once leaves are gone.
  for (QPushButton* button : {Button2, Button3, Button6, Button8, Button9})
    button->setEnabled(false);
  // On the path 1-2-3-4-5 the first click takes away 1 and 5 and leaves the edges 2-3 and 3-4. The
  // second leaves vertex 3 without an edge, and Button7 is disabled.
  const TVertexSet present = RemoveLeaves(State);
  // The description is rebuilt without numbers, so the edge marks disappear from the picture.
  ShowTree(present, State.RemainingEdges);
  ShowBoard(tab, State.RemainingEdges, State.Fill);
  PlaceVertexBoxes(present);
  if (FewerThanTwoEdges(State)) Button7->setEnabled(false);
}

void TForm1::Button3Click() {
  // The running search pumps events, so a click can arrive here while an earlier one has not yet
  // returned.
  if (Searching()) return;
  run_.HandleClick([this] {
    if (!CheckFillFromBoxes()) return;
    SearchAndRecommend();
  });
}

void TForm1::SearchAndRecommend() {
  // The user can still click during the search, so the controls that would change the tree or the
  // filling check are disabled. Button8 and Button9 are not, which is why RestoreFill tests
  // Searching().
  for (QWidget* control :
       std::initializer_list<QWidget*>{Memo1, Button1, Button2, Button3, Button6}) {
    control->setEnabled(false);
  }
  WorkbenchPump pump;
  // Declared after the pump and so destroyed before it, on every return path; until then
  // Searching() is true.
  const LongRun::Scope running(run_, pump);

  const int n = State.n();
  // Button3's caption is the only record of whether this tree has been
  // searched: Confirm gives it the first caption, a finished click the second
  // ("Find and recommend ..." / "Recommend ..."). In both editions the two
  // captions differ in their first letter, so that letter decides.
  const bool searchDone = !Button3->text().startsWith(FromUtf8(texts_.findAndRecommend).left(1));
  if (!searchDone) {
    // In this mode no beforeEvents is installed, so the two captions stand unchanged for the whole
    // search.
    if (OnlyOneMode(n)) {
      SetCaption(Label1, std::string(texts_.searchingOne));
      SetCaption(Label6, std::string(texts_.searchingHours));
    } else {
      SetCaption(Label1, SearchProgress(texts_, 0, n));
      pump.beforeEvents = [this, &pump, n] {
        SetCaption(Label1, SearchProgress(texts_, pump.Calls(), n));
      };
    }
    SearchSolutions(State, pump);
    pump.beforeEvents = nullptr;
    // Closing the window is what stops a run, so the controls stay disabled. The first caption
    // also stays, and the unfinished search does not pass for a finished one.
    if (pump.StopRequested()) return;
  }

  // Reached without a new search when the tree has been searched before; the stored labelings are
  // then compared with the present filling.
  const std::string count = CountSentence(texts_, State.SolutionCount, n);
  int row = 0;
  pump.beforeEvents = [&] {
    SetCaption(Label1, count);
    SetCaption(Label6, RecommendProgress(texts_, row, State.SolutionCount));
  };
  const bool finished = Recommend(State, [&](int k) {
    // row is set before the pump is called, because beforeEvents reads it there for the progress
    // caption. The pump's result tells Recommend whether to go on.
    row = k;
    return pump();
  });
  // Removed before the final captions are set, since another round of the pump would write the
  // progress text over them.
  pump.beforeEvents = nullptr;
  if (!finished) return;

  SetCaption(Label1, count);
  SetCaption(Label6, SummarySentence(texts_, State.FullMatchCount, State.SolutionCount, n));
  ShowRecommendation();
  Button3->setText(FromUtf8(texts_.recommend));
  for (QWidget* control :
       std::initializer_list<QWidget*>{Button1, Button2, Button3, Button6, Memo1}) {
    control->setEnabled(true);
  }
}

void TForm1::ShowRecommendation() {
  if (State.SolutionCount == 0) {
    // No labeling: nothing to recommend, list or draw.
    for (QLabel* label : {Label4, Label7, Label8}) SetCaption(label, "");
    return;
  }
  const TRecommendationLines lines = RecommendationLines(texts_, State);
  SetCaption(Label4, lines.label4);
  SetRecommendedNumbers(lines.label7);
  SetCaption(Label8, lines.label8);
  // Labeling 1 is row 0, and the return above covers the case without any row. The board is
  // painted while tabid is hidden, ready for Button4.
  ShowBoard(tabid, State.Tree.Edges, State.Solutions[State.BestSolution - 1]);
  Button4->show();
  Button5->show();
}

void TForm1::SetRecommendedNumbers(const std::string& text) {
  // A list wrapped by an earlier recommendation must be unwrapped first, or the height taken below
  // would not be that of one line.
  Label7->setWordWrap(false);
  SetCaption(Label7, text);
  const int oneLine = Label7->height();
  // From about 13 vertices on the list is wider than the column right of the
  // picture: it wraps there, and Label8 moves down by the lines it added.
  const int room = kColumnRight - Label7->x();
  if (Label7->width() > room) {
    // Word wrap is switched on first because heightForWidth depends on it.
    Label7->setWordWrap(true);
    Label7->resize(room, Label7->heightForWidth(room));
  }
  // Counted from the fixed top, so shifts do not add up over several recommendations. If one line
  // is 14 high and the list wraps to 28, Label8 goes to 124 + 28 - 14 = 138; an unwrapped list
  // puts it back at 124.
  Label8->move(Label8->x(), kLabel8Top + Label7->height() - oneLine);
}
