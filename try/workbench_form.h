// The workbench window Form1. Its handlers read the controls, call the logic
// and write the controls; all state lives in State.
#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "toolkit/canvas.h"
#include "lang/try_texts.h"
#include "toolkit/long_run.h"
#include "try/workbench_pump.h"
#include "try/workbench_state.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TForm1 : public QWidget {
 public:
  explicit TForm1(const TryTexts& texts, QWidget* parent = nullptr);

  // Controls, named as in the window design.
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  QPlainTextEdit* Memo1;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button5;
  QPushButton* Button6;
  QPushButton* Button7;
  QPushButton* Button8;
  QPushButton* Button9;
  std::array<QLineEdit*, kMaxVertices + 1> e{};  // e[1] is e01 .. e[20] is e20
  Picture* g;
  Picture* tab;
  Picture* tabid;

  TWorkbenchState State;

  // Handlers.
  void Button1Click();
  void Memo1Enter();
  void Button4MouseDown();
  void Button4MouseUp();
  void Button5Click();
  void Button6Click();
  void Button2Click();
  void Button3Click();
  void Button7Click();
  void Button8Click();
  void Button9Click();

  // A search of Button3Click is running (it pumps the window's events).
  bool Searching() const { return run_.Running(); }

  // Whether Button2 is the default button (Enter in a box presses it).
  bool Button2IsDefault() const { return button2Default_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void SetTabOrder();
  void ConfirmSteps(const TGraphDef& tree);
  void FocusMemo1();
  void SetButton2Default(bool on);
  void PlaceVertexBoxes(const TVertexSet& present);
  void EnterPressedInBox();
  bool CheckFillFromBoxes();
  void RestoreFill();
  void SearchAndRecommend();
  void ShowRecommendation();

  const TryTexts& texts_;
  bool button2Default_ = false;
  // Closing during a search stops the search first; the window closes once
  // the search has returned.
  LongRun run_{*this};
};

// Sets a label's text and fits the label to it.
void SetLabel(QLabel* label, const std::string& text);
// A tab stop: reachable with the Tab key. Without one, a click still focuses.
void SetTabStop(QWidget* widget, bool on);
