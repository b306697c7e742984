// The workbench window on Qt's offscreen platform, message boxes answered
// through the seam.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "try/edge_marks.h"
#include "try/workbench_window.h"
#include "toolkit/message_box.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/qt_application.h"
#include "lang/texts.h"

class TryForm1Test : public ::testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }

  bool Shown(QWidget* widget) const { return widget->isVisibleTo(form); }
  static std::string Text(QLabel* label) { return label->text().toStdString(); }
  void Confirm(const char* edges) {
    form->Memo1->setPlainText(edges);
    form->Button1Click();
  }

  void Fill(std::initializer_list<const char*> texts) {
    int k = 1;
    for (const char* text : texts) form->e[k++]->setText(text);
  }
  // The colour of edge j's mark (0-based) on g, read at its square's corner.
  ColorWord MarkOnPicture(int j, const TNumbers& numbers) const {
    const TEdgeMark mark = ComputeEdgeMarks(form->State, numbers).Marks[j];
    return FromQColor(form->g->Image().pixelColor(mark.X - 8, mark.Y + 7));
  }

  MessageBoxRecorder recorder;
  std::vector<Box>& boxes = recorder.boxes;
  TForm1* form = nullptr;
};

class TryEnglishForm : public TryForm1Test {
 protected:
  void SetUp() override {
    TryForm1Test::SetUp();
    form = owned = new TForm1(EnglishTexts().workbench);
  }
  void TearDown() override {
    delete owned;
    TryForm1Test::TearDown();
  }
  TForm1* owned = nullptr;
};

// The window in each edition, for behaviour whose texts differ between them.
class TryEachEdition : public TryForm1Test, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    TryForm1Test::SetUp();
    texts = std::string(GetParam()) == "sk" ? &SlovakTexts().workbench : &EnglishTexts().workbench;
    form = owned = new TForm1(*texts);
  }
  void TearDown() override {
    delete owned;
    TryForm1Test::TearDown();
  }
  // Shows the window and makes it the active one, so that focus moves.
  void Activate() {
    form->show();
    form->activateWindow();
    QApplication::processEvents();
  }
  const TryTexts* texts = nullptr;
  TForm1* owned = nullptr;
};
