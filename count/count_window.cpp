/*
 * Runs the window where a number of vertices is typed, and counts the trees into a file while the
 * labels show progress. A click or Enter leads through run_ to CheckAndCount, which checks the
 * range, and on to Count, which passes the form itself to CountTrees as the sink. The callbacks
 * NewTree and Blocks work on file_, which Count fills before the count and empties on every way
 * out.
 */
#include "count/count_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string_view>

#include "count/count_trees.h"
#include "toolkit/message_box.h"
#include "common/str_to_int.h"
#include "toolkit/widgets.h"

namespace {

QFont ArialBold(int pixelHeight) {
  QFont font("Arial");
  font.setPixelSize(pixelHeight);
  font.setBold(true);
  return font;
}

// Labels size themselves to their text.
QLabel* MakeLabel(QWidget* parent, int left, int top, std::string_view text) {
  auto* label = new QLabel(FromUtf8(text), parent);
  label->move(left, top);
  label->adjustSize();
  return label;
}

}  // namespace

TForm1::TForm1(const CountTexts& texts, QWidget* parent) : QWidget(parent), texts_(texts) {
  setWindowTitle(FromUtf8(texts_.caption));
  QFont windowFont("MS Sans Serif");
  windowFont.setPixelSize(11);
  setFont(windowFont);
  SetBackground(this, clSkyBlue, QPalette::Window);

  Label2 = MakeLabel(this, 8, 10, texts_.vertexCountLabel);
  Label2->setFont(ArialBold(12));
  Label2->adjustSize();

  Edit1 = new QLineEdit(this);
  Edit1->setGeometry(texts_.edit1Left, 8, 33, 21);
  Edit1->setMaxLength(2);

  Button1 = new QPushButton(FromUtf8(texts_.countButton), this);
  Button1->setGeometry(8, 40, 257, 25);
  Button1->setDefault(true);
  Button1->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

  Label1 = MakeLabel(this, 8, 72, texts_.treesFound);
  Label1->setFont(ArialBold(11));
  Label1->adjustSize();
  Label1->hide();

  Label4 = MakeLabel(this, texts_.label4Left, 72, "0");
  Label4->setFont(ArialBold(11));
  Label4->adjustSize();
  Label4->hide();

  Label3 = MakeLabel(this, 8, 88, "");
  Label3->hide();

  Edit1->setFocus();
}

void TForm1::Button1Click() {
  run_.HandleClick([this] { CheckAndCount(); });
}

void TForm1::CheckAndCount() {
  const int n = StrToInt(Edit1->text().toStdString());
  if (n < 2) {
    ShowMessage(this, std::string(texts_.tooFewVertices));
    Edit1->setFocus();
    return;
  }
  if (n > kMaxVertices) {
    ShowMessage(this, texts_.tooManyVertices.With(n));
    Edit1->setFocus();
    return;
  }
  Count(n);
}

void TForm1::Count(int n) {
  // While the button is disabled, keyPressEvent ignores Enter, so events handled during the count
  // cannot start another one.
  Edit1->setEnabled(false);
  Button1->setEnabled(false);
  Label1->show();
  Label3->hide();
  Label4->show();
  label1Running_ = false;
  // No real count or percentage is -1, so the first ShowProgress draws even 0 and 0.
  shownCount_ = shownPercent_ = -1;

  // Declared before the scope that is given it, so the pump is destroyed after the scope.
  MessagePump pump;
  const LongRun::Scope running(run_, pump);
  try {
    // Inside the try, so that a failure to create the file also gives the input back.
    file_.emplace(n, texts_);
    const std::int32_t treeCount = CountTrees(n, *this);
    // Tested before the result is shown, because a stopped count returns only the trees reported
    // so far.
    if (pump.StopRequested()) {
      // The window is closing: keep what was written, claim no final count.
      file_->Close();
      file_.reset();
      return;
    }
    SetCaption(Label1, texts_.result.With(n, treeCount));
    file_->Finish(treeCount);
    file_.reset();
  } catch (...) {
    // A file that cannot be created or written ends the count; the window
    // stays usable for another one.
    file_.reset();
    EnableInput();
    // The exception goes on to the caller only after the file is dropped and the input enabled
    // again.
    throw;
  }
  Edit1->clear();
  // The name is worked out again from n, since file_ is already empty here.
  SetCaption(Label3, texts_.savedIn.With(TablesFileName(n, texts_)));
  EnableInput();
  Label3->show();
  Label4->hide();
}

void TForm1::EnableInput() {
  Button1->setEnabled(true);
  Edit1->setEnabled(true);
  Edit1->setFocus();
}

void TForm1::BeginCandidate() {
  // Called for every candidate, so the flag limits the caption change to the first one of each
  // count.
  if (label1Running_) return;
  SetCaption(Label1, texts_.treesFoundSoFar);
  label1Running_ = true;
}

void TForm1::NewTree(std::int32_t k, const TAdjTable&, const TEdgeList& edges) {
  file_->WriteTree(k, edges);
}

// The pointer is good only until Count resets file_.
TTreeBlocks* TForm1::Blocks() { return file_ ? &*file_ : nullptr; }

void TForm1::ShowProgress(std::int32_t count, std::int32_t percent) {
  // Skips setting the caption again when neither number has changed.
  if (count == shownCount_ && percent == shownPercent_) return;
  SetCaption(Label4, texts_.progress.With(count, percent));
  shownCount_ = count;
  shownPercent_ = percent;
}

bool TForm1::Idle() {
  StepPump* pump = run_.Pump();
  // Without a pump the answer is false, which stops the count.
  return pump && (*pump)();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (Button1->isEnabled()) Button1->click();
    // Enter is consumed even while the button is disabled, so it never reaches the base class.
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}
