// The finder window: the edge list in Memo1, the only-one switch CheckBox1,
// Button1 runs the search; Memo2 lists the labelings found, Label1 sums up,
// tables.txt gets the report.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "lang/find_texts.h"
#include "toolkit/long_run.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class LineView;
class MemoBatchPump;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 392;
  static constexpr int kClientHeight = 468;

  explicit TForm1(const FindTexts& texts, QWidget* parent = nullptr);

  QPlainTextEdit* Memo1;
  QCheckBox* CheckBox1;
  QPushButton* Button1;
  LineView* Memo2;  // read-only; lays out only the lines in sight
  QLabel* Label1;

  void Button1Click();

 private:
  void CreateControls();
  void FindLabelings();
  void SetInputEnabled(bool enabled);
  void EndSearch(MemoBatchPump& pump, QWidget* focused);

  const FindTexts& texts_;
  // A close during a search stops it; the window closes once the file is.
  LongRun run_{*this};
};
