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
#include "try/workbench_form.h"
#include "toolkit/message_box.h"
#include "tests/support/qt_application.h"
#include "lang/texts.h"

// Holds no window of its own: a test or a derived fixture has to set `form` before it calls a
// helper.
class TryForm1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    // The callback captures this fixture, so TearDown must take it out again before the fixture
    // dies.
    SetMessageBoxSeam([this](BoxKind kind, const std::string& text) {
      boxes.push_back((kind == BoxKind::Error ? "error: " : "") + text);
    });
  }
  void TearDown() override { SetMessageBoxSeam({}); }

  // Asks whether the widget would show inside the form, so it also works while the form itself was
  // not shown.
  bool Shown(QWidget* widget) const { return widget->isVisibleTo(form); }
  static std::string Text(QLabel* label) { return label->text().toStdString(); }
  void Confirm(const char* edges) {
    form->Memo1->setPlainText(edges);
    form->Button1Click();
  }

  // The first text goes to box 1. Boxes beyond the list keep their text; an empty string clears
  // one.
  void Fill(std::initializer_list<const char*> texts) {
    int k = 1;
    for (const char* text : texts) form->e[k++]->setText(text);
  }
  // The colour of edge j's mark (0-based) on g, read at its square's corner.
  ColorWord MarkOnPicture(int j, const TNumbers& numbers) const {
    // `numbers` must be those the picture was drawn with, since the mark's place is computed from
    // them.
    const TEdgeMark mark = ComputeEdgeMarks(form->State, numbers).Marks[j];
    return FromQColor(form->g->Image().pixelColor(mark.X - 8, mark.Y + 7));
  }

  std::vector<std::string> boxes;
  TForm1* form = nullptr;
};

class TryEnglishForm : public TryForm1Test {
 protected:
  void SetUp() override {
    TryForm1Test::SetUp();
    form = owned = new TForm1(EnglishTexts().workbench);
  }
  // The window goes first, while message boxes are still caught.
  void TearDown() override {
    delete owned;
    TryForm1Test::TearDown();
  }
  TForm1* owned = nullptr;
};
