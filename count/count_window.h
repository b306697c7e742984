// The counter window: the user types n, Button1 counts the trees on n
// vertices, writes their tables into "tables(n).txt" and shows the count.
#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>

#include "lang/count_texts.h"
#include "toolkit/long_run.h"
#include "toolkit/message_pump.h"
#include "count/tree_tables_file.h"
#include "count/tree_enumeration.h"

class QLabel;
class QLineEdit;
class QPushButton;

constexpr int kForm1Width = 392;
constexpr int kForm1Height = 108;

class TForm1 : public QWidget, private TTreeSink {
  Q_OBJECT

 public:
  explicit TForm1(const CountTexts& texts, QWidget* parent = nullptr);

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLineEdit* Edit1;
  QPushButton* Button1;

  void Button1Click();

 protected:
  // Enter anywhere in the window presses the default button.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CheckAndCount();
  void Count(int n);
  void EnableInput();

  void BeginCandidate() override;
  void NewTree(std::int32_t k, const TAdjTable& table, const TEdgeList& edges) override;
  void ShowProgress(std::int32_t count, std::int32_t percent) override;
  bool Idle() override;
  TTreeBlocks* Blocks() override;

  CountTexts texts_;
  // Lives for one count.
  std::optional<TreeTablesFile> file_;
  // A close during a count stops it; the window closes once it has returned.
  LongRun run_{*this};
  // What the labels show already, so that a count does not redo them per candidate.
  bool label1Running_ = false;
  std::int32_t shownCount_ = -1;
  std::int32_t shownPercent_ = -1;
};
