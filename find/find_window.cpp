#include "find/find_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include "common/edge_list_reader.h"
#include "find/engines/graceful_search.h"
#include "find/labeling_format.h"
#include "find/memo_batch_pump.h"
#include "toolkit/line_view.h"
#include "toolkit/memo_lines.h"
#include "toolkit/message_box.h"
#include "find/labeling_tables_file.h"
#include "toolkit/widgets.h"

TForm1::TForm1(const FindTexts& texts, QWidget* parent) : QWidget(parent), texts_(texts) {
  setWindowTitle(FromUtf8(texts_.windowTitle));
  setFont(QFont("MS Sans Serif", 8));
  SetBackground(this, clMoneyGreen, QPalette::Window);
  resize(kClientWidth, kClientHeight);
  CreateControls();
  Memo1->setFocus();
}

void TForm1::CreateControls() {
  Memo1 = new QPlainTextEdit(this);
  Memo1->setGeometry(8, 8, 81, 393);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setTabChangesFocus(true);
  SetBackground(Memo1, clMoneyGreen, QPalette::Base);

  CheckBox1 = new QCheckBox(FromUtf8(texts_.checkBox1), this);
  CheckBox1->setGeometry(8, 408, 161, 17);

  Button1 = new QPushButton(FromUtf8(texts_.button1), this);
  Button1->setGeometry(8, 432, 169, 25);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

  // A search may list hundreds of thousands of lines: a view that lays out
  // only those in sight keeps each line as cheap as writing it.
  Memo2 = new LineView(this);
  Memo2->setGeometry(96, 8, 289, 393);
  Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo2->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  SetBackground(Memo2, clSkyBlue, QPalette::Base);

  Label1 = new QLabel(this);
  Label1->move(184, 408);
  Label1->adjustSize();

  setTabOrder(Memo1, CheckBox1);
  setTabOrder(CheckBox1, Button1);
}

void TForm1::Button1Click() {
  run_.HandleClick([this] { FindLabelings(); });
}

void TForm1::FindLabelings() {
  const EdgeListResult read = ReadEdgeList(MemoLines(*Memo1), texts_.reader);
  if (!read.accepted) {
    ShowMessage(this, read.message);
    Memo1->setFocus();
    return;
  }
  const TGraphDef& graph = read.graph;
  // A file that cannot be created ends the click here.
  LabelingTablesFile tables(texts_, graph);

  Memo2->Clear();
  SetCaption(Label1, texts_.searching);
  QWidget* focused = focusWidget();
  SetInputEnabled(false);
  MemoBatchPump pump(*Memo2, graph.VertexCount);
  const LongRun::Scope running(run_, pump);

  try {
    const SearchResult result = SearchGraceful(
        graph, CheckBox1->isChecked(),
        [&](std::int32_t k, const TLabeling& labeling) {
          pump.AddLabeling(labeling);
          tables.WriteLabeling(k, labeling);
        },
        pump);
    if (!result.stopped) {
      const std::string summary = SummaryText(result, texts_);
      SetCaption(Label1, summary);
      tables.WriteSummary(summary);
    }
    // The file's last buffers are still being written: the window keeps
    // handling its events until they are.
    tables.Close(pump);
  } catch (...) {
    // A write failed: what reached the file stays, the window goes back to
    // idle without a summary, and the guard reports the failure.
    EndSearch(pump, focused);
    SetCaption(Label1, {});
    throw;
  }
  EndSearch(pump, focused);
}

void TForm1::EndSearch(MemoBatchPump& pump, QWidget* focused) {
  pump.FlushLines();
  SetInputEnabled(true);
  if (focused) focused->setFocus();
}

void TForm1::SetInputEnabled(bool enabled) {
  // Disabled and enabled in this order: Memo1, CheckBox1, Button1.
  Memo1->setEnabled(enabled);
  CheckBox1->setEnabled(enabled);
  Button1->setEnabled(enabled);
}
