// The workbench window Form1. Left, the edge list: Memo1 takes the edges,
// Button1 confirms them, Button7 removes the leaves of the tree. Middle, the
// tree picture g with a yellow box e01..e20 on every vertex for its number,
// the prompt Label5 above the tree and the vertex count Label2 under it;
// Button2 (ENTER) checks the numbers and marks the edges, Button8 and Button9
// step back and forward through the checked fillings. Right, Button3 searches
// the labelings and recommends one: Label1 and Label6 count them, Label4,
// Label7 and Label8 give the recommended numbers, Button5 copies them into
// the boxes and Button4, while held, shows them as the chessboard tabid in
// place of tab, the board of the typed numbers; Button6 empties the boxes.
// The handlers read the controls, call the logic and write the controls; all
// state lives in State.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "toolkit/canvas.h"
#include "lang/try_texts.h"
#include "toolkit/long_run.h"
#include "try/picture.h"
#include "try/workbench_pump.h"
#include "try/workbench_state.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

class TForm1 : public QWidget {
 public:
  static constexpr int kClientWidth = 857;
  static constexpr int kClientHeight = 516;

  explicit TForm1(const TryTexts& texts, QWidget* parent = nullptr);

  // Controls, by the names the handlers use.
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

  // The pictures g, tab and tabid out of the window. The context menu (save
  // as PNG, save as SVG, copy) is offered once the area shows a picture and
  // not while a search runs; otherwise PictureMenu gives null.
  std::unique_ptr<QMenu> PictureMenu(Picture* area);
  // What the user sees in the area: its picture with the boxes, labels and
  // buttons over it.
  QImage PictureImage(Picture* area);
  // The area's picture as vectors, the boxes with their present texts.
  QByteArray PictureSvg(Picture* area) const;
  // A file that cannot be written is reported with its name and the reason;
  // nothing else changes.
  bool SavePicturePng(Picture* area, const QString& path);
  bool SavePictureSvg(Picture* area, const QString& path);
  void CopyPicture(Picture* area);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void CreateEdgeEntry();
  void CreateTreePicture();
  void CreateFillingControls();
  void CreateRecommendation();
  void CreateChessboards();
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
  // Paint g, tab or tabid from a description that is kept for the files.
  void ShowTree(const TVertexSet& present, const TEdgeTable& edges);
  void ShowEdgeMarks(const TNumbers& numbers);
  void ShowBoard(Picture* board, const TEdgeTable& edges, const TNumbers& numbers);
  void OfferPictureMenu(Picture* area);
  void SavePictureAs(Picture* area, bool svg);
  bool WritePicture(const QString& path, const QByteArray& bytes);
  void SetRecommendedNumbers(const std::string& text);

  const TryTexts& texts_;
  // What g, tab and tabid show, as painted.
  TreePicture shownTree_;
  BoardPicture shownTab_;
  BoardPicture shownTabid_;
  bool button2Default_ = false;
  // Closing during a search stops the search first; the window closes once
  // the search has returned.
  LongRun run_{*this};
};

// A tab stop: reachable with the Tab key. Without one, a click still focuses.
void SetTabStop(QWidget* widget, bool on);
