/*
 * Drives the workbench window as a user would and checks what it then shows: texts, positions,
 * focus policies, message boxes and the tree state behind them. The usual path puts an edge list
 * into the memo and calls the button handlers directly, so the window need not be on screen;
 * visibility is asked relative to the form. Where real events matter, for mouse presses and the
 * Tab key, the window is shown first and events are sent to the widgets. Each test builds its own
 * window, and the focus test runs once per edition.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "tests/try/workbench_window_fixture.h"

namespace {
TEST_F(TryEnglishForm, StartsAsAfterEnteringTheMemo) {
  EXPECT_EQ(form->windowTitle().toStdString(), "TRY graceful labeling of tree");
  EXPECT_EQ(form->size(), QSize(857, 516));
  EXPECT_TRUE(Shown(form->Memo1));
  EXPECT_TRUE(Shown(form->Button1));
  EXPECT_TRUE(form->Button1->isEnabled());
  EXPECT_EQ(Text(form->Label3), "Graph edges:");
  for (QPushButton* b : {form->Button2, form->Button3, form->Button4, form->Button5, form->Button6,
                         form->Button7, form->Button8, form->Button9}) {
    EXPECT_FALSE(Shown(b)) << b->text().toStdString();
  }
  // Label3 is left out because it carries the memo's caption from the start.
  for (QLabel* l : {form->Label1, form->Label2, form->Label4, form->Label5, form->Label6,
                    form->Label7, form->Label8}) {
    EXPECT_TRUE(l->text().isEmpty());
  }
  // The boxes are indexed by vertex number, so the loops run from 1 to 20 and not from 0.
  for (int k = 1; k <= 20; ++k) EXPECT_FALSE(Shown(form->e[k])) << k;
  EXPECT_TRUE(Shown(form->tab));
  EXPECT_FALSE(Shown(form->tabid));
  EXPECT_FALSE(form->Button2IsDefault());
  EXPECT_EQ(form->Memo1->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(form->Button1->focusPolicy(), Qt::StrongFocus);
  // ClickFocus keeps a box out of the Tab order while the edge list is being typed; StrongFocus
  // takes part in it.
  EXPECT_EQ(form->e[1]->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(form->e[1]->maxLength(), 2);
  EXPECT_EQ(form->Button3->geometry(), QRect(600, 8, 249, 25));
  EXPECT_EQ(form->tab->geometry(), QRect(598, 217, 250, 250));
  EXPECT_EQ(form->g->geometry(), QRect(88, 8, 500, 500));
}

TEST_F(TryEnglishForm, ConfirmShowsTheTreeAndTheFillingControls) {
  Confirm("1 2\n2 3\n3 4\n4 5");
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Text(form->Label5), "Enter the graph vertices and press ENTER:");
  EXPECT_EQ(Text(form->Label2), "Graph has 5 vertices.");
  // Confirming swaps the Tab order: the memo and its button drop to ClickFocus, and the boxes rise
  // to StrongFocus.
  EXPECT_EQ(form->Memo1->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(form->Button1->focusPolicy(), Qt::ClickFocus);
  EXPECT_FALSE(Shown(form->tab));
  for (QPushButton* b :
       {form->Button2, form->Button3, form->Button6, form->Button8, form->Button9}) {
    EXPECT_TRUE(Shown(b)) << b->text().toStdString();
  }
  EXPECT_TRUE(form->Button2->isEnabled());
  EXPECT_TRUE(form->Button2IsDefault());
  EXPECT_FALSE(form->Button8->isEnabled());
  EXPECT_FALSE(form->Button9->isEnabled());
  EXPECT_EQ(form->Button3->text().toStdString(), "Find and recommend a solution");
  EXPECT_TRUE(form->g->HasPicture());
  // The picture starts at (88, 8) and its centre is 250 further each way. Vertex 1 lies 200 right
  // of the centre and the box is shifted back by 10: 88 + 250 + 200 - 10 = 528 and 8 + 250 - 10 =
  // 248.
  EXPECT_EQ(form->e[1]->pos(), QPoint(528, 248));
  EXPECT_EQ(form->e[1]->toolTip().toStdString(), "vertex 1");
  EXPECT_EQ(form->e[20]->toolTip().toStdString(), "vertex 20");
  EXPECT_EQ(form->e[3]->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(form->State.HistoryPos, 0);
}

TEST_F(TryEnglishForm, ConfirmOfFiveAfterEightHidesBoxesAndKeepsTexts) {
  Confirm("1 2\n2 3\n3 4\n4 5\n5 6\n6 7\n7 8");
  for (int k = 1; k <= 8; ++k) form->e[k]->setText(QString::number(k));
  // A star with four edges replaces a path of eight vertices, so leftovers of the larger tree
  // would show in boxes 6 to 8 or in the edge table.
  Confirm("1 2\n1 3\n1 4\n1 5");
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(Shown(form->e[k])) << k;
  for (int k = 6; k <= 20; ++k) EXPECT_FALSE(Shown(form->e[k])) << k;
  // Hiding a box does not clear it: the texts 6, 7 and 8 survive in boxes that are no longer
  // shown.
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(form->e[k]->text(), QString::number(k)) << k;
  // RemainingEdges counts from 1: entry 4 is the edge 1 5, and entry 5, which held 5 6 before,
  // must be zero again.
  EXPECT_EQ(form->State.RemainingEdges[4].B, 5);
  EXPECT_EQ(form->State.RemainingEdges[5].A, 0);
  // Vertex 2 of five sits up and right of the centre.
  EXPECT_EQ(form->e[2]->pos(), QPoint(88 + 250 + 62 - 10, 8 + 250 - 190 - 10));
}

TEST_F(TryEnglishForm, RejectedListShowsTheMessageAndChangesNothing) {
  Confirm("1 2\n2 3");
  // Two edges make a tree of three vertices, so a list that names 1 to 4 cannot be one.
  Confirm("1 2\n3 4");
  EXPECT_EQ(boxes, (std::vector<Box>{{BoxKind::Message, "Error in line 2 (wrong number)."}}));
  // The count still comes from the first, accepted list.
  EXPECT_EQ(form->State.Tree.VertexCount, 3);
  // The focus went back to the memo, which resets the window for the edge list.
  EXPECT_FALSE(Shown(form->Button3));
  EXPECT_TRUE(Text(form->Label5).empty());
  EXPECT_EQ(Text(form->Label2), "Graph has 3 vertices.");
  // Text that is no number is reported as an Error box, while a wrong tree gives a Message box.
  // The recorder keeps earlier boxes, hence back().
  Confirm("1 2\n3 x");
  EXPECT_EQ(boxes.back(), (Box{BoxKind::Error, "'x' is not a valid integer value."}));
  // Four edges need five vertices, but this list closes the cycle 1, 2, 3 and never names vertex
  // 5.
  Confirm("1 2\n1 3\n1 4\n2 3");
  EXPECT_EQ(boxes.back(),
            (Box{BoxKind::Message, "Error: vertex 5 is not included in graph definition."}));
}

TEST_F(TryEnglishForm, EnteringTheMemoHidesTheTreeControlsButKeepsPictureAndBoxes) {
  Confirm("1 2\n2 3");
  form->e[2]->setText("7");
  // These labels get a text first, so that the check for empty labels below proves they were
  // cleared.
  form->Label1->setText("x");
  form->Label8->setText("y");
  form->Memo1Enter();
  for (QPushButton* b :
       {form->Button3, form->Button4, form->Button5, form->Button7, form->Button8, form->Button9}) {
    EXPECT_FALSE(Shown(b)) << b->text().toStdString();
  }
  // Button2 stays in view but is disabled and no longer the default, unlike the buttons above,
  // which disappear.
  EXPECT_TRUE(Shown(form->Button2));
  EXPECT_FALSE(form->Button2->isEnabled());
  EXPECT_FALSE(form->Button2IsDefault());
  EXPECT_TRUE(Shown(form->Button6));
  for (QLabel* l :
       {form->Label1, form->Label4, form->Label5, form->Label6, form->Label7, form->Label8}) {
    EXPECT_TRUE(l->text().isEmpty());
  }
  EXPECT_EQ(Text(form->Label2), "Graph has 3 vertices.");
  EXPECT_TRUE(Shown(form->e[2]));
  EXPECT_EQ(form->e[2]->text(), "7");
  EXPECT_EQ(form->e[2]->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(form->Memo1->focusPolicy(), Qt::StrongFocus);
  EXPECT_TRUE(form->g->HasPicture());
}

TEST_F(TryEnglishForm, Button4ShowsTheRecommendationBoardWhileHeld) {
  Confirm("1 2");
  EXPECT_FALSE(Shown(form->tab));
  // The two boards take turns: pressing swaps tab for tabid, and releasing brings tab back.
  form->Button4MouseDown();
  EXPECT_FALSE(Shown(form->tab));
  EXPECT_TRUE(Shown(form->tabid));
  form->Button4MouseUp();
  EXPECT_TRUE(Shown(form->tab));  // also when it was hidden before
  EXPECT_FALSE(Shown(form->tabid));
}

TEST_F(TryEnglishForm, Button4ReactsToEveryPressOfTheMouseIncludingADoubleClick) {
  form->show();
  Confirm("1 2");
  form->Button4->show();
  const QPointF at(5, 5);
  // sendEvent delivers at once and does not take ownership, so the event can live on the stack and
  // the result can be checked on the next line.
  auto send = [&](QEvent::Type type, Qt::MouseButton button) {
    QMouseEvent event(type, at, form->Button4->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(form->Button4, &event);
  };
  // A double click: press, release, then the second press as a double click.
  send(QEvent::MouseButtonPress, Qt::LeftButton);
  EXPECT_TRUE(Shown(form->tabid));
  send(QEvent::MouseButtonRelease, Qt::LeftButton);
  EXPECT_FALSE(Shown(form->tabid));
  // Qt reports the second press of a double click with its own event type, and it has to open the
  // board like a plain press.
  send(QEvent::MouseButtonDblClick, Qt::LeftButton);
  EXPECT_TRUE(Shown(form->tabid));
  EXPECT_FALSE(Shown(form->tab));
  send(QEvent::MouseButtonRelease, Qt::LeftButton);
  EXPECT_TRUE(Shown(form->tab));
  EXPECT_FALSE(Shown(form->tabid));
  // Any button, the right one too.
  send(QEvent::MouseButtonPress, Qt::RightButton);
  EXPECT_TRUE(Shown(form->tabid));
  send(QEvent::MouseButtonRelease, Qt::RightButton);
  EXPECT_TRUE(Shown(form->tab));
}

TEST_F(TryEnglishForm, Button5CopiesTheRecommendedRowAndButton6ClearsAllBoxes) {
  Confirm("1 2\n2 3");
  form->e[9]->setText("ab");
  form->Button5Click();  // no search yet: nothing to copy
  EXPECT_TRUE(form->e[1]->text().isEmpty());
  TNumbers row{};
  row[1] = 3;
  row[2] = 1;
  row[3] = 2;
  row[4] = 9;  // beyond n: never copied
  // BestSolution counts from 1, so 2 picks the second entry, Solutions[1]. The zero row in front
  // makes a choice of the wrong entry visible.
  form->State.Solutions = {TNumbers{}, row};
  form->State.SolutionCount = 2;
  form->State.BestSolution = 2;
  form->Button5Click();
  EXPECT_EQ(form->e[1]->text(), "3");
  EXPECT_EQ(form->e[2]->text(), "1");
  EXPECT_EQ(form->e[3]->text(), "2");
  EXPECT_TRUE(form->e[4]->text().isEmpty());
  // Releasing Button4 brings tab into view, so that the next check shows Button6 hiding it.
  form->Button4MouseUp();
  form->Button6Click();
  EXPECT_FALSE(Shown(form->tab));
  // All twenty boxes are cleared, including box 9, which lies beyond the three vertices of the
  // tree.
  for (int k = 1; k <= 20; ++k) EXPECT_TRUE(form->e[k]->text().isEmpty()) << k;
}

TEST_F(TryForm1Test, SlovakEditionTexts) {
  TForm1 slovak(SlovakTexts().workbench);
  // The base fixture creates no window; Confirm works through this pointer, so it must be set
  // before the first case.
  form = &slovak;
  EXPECT_EQ(slovak.windowTitle().toStdString(), "Skúšanie gracióznych ohodnotení stromov");
  struct Case {
    const char* edges;
    const char* line;
  };
  // The noun changes with the count: 2 to 4 take "vrcholy", 5 and more take "vrcholov". The cases
  // sit at the ends of both ranges, and the last literal joins into 19 edges.
  const Case cases[] = {
      {"1 2", "Graf má 2 vrcholy."},
      {"1 2\n2 3\n3 4", "Graf má 4 vrcholy."},
      {"1 2\n2 3\n3 4\n4 5", "Graf má 5 vrcholov."},
      {"1 2\n2 3\n3 4\n4 5\n5 6\n6 7\n7 8\n8 9\n9 10\n10 11\n11 12\n12 13\n13 14\n14 15\n15 16\n16 "
       "17\n17 "
       "18\n18 19\n19 20",
       "Graf má 20 vrcholov."},
  };
  for (const Case& c : cases) {
    Confirm(c.edges);
    EXPECT_EQ(Text(slovak.Label2), c.line);
  }
  EXPECT_EQ(Text(slovak.Label5), "Dopĺňajte vrcholy grafu a stláčajte ENTER:");
  EXPECT_EQ(slovak.e[7]->toolTip().toStdString(), "vrchol č. 7");
  EXPECT_EQ(slovak.Button3->text().toStdString(), "Hľadať a navrhnúť riešenie");
  EXPECT_TRUE(boxes.empty());
}
}  // namespace

// A tab typed into the memo would be an invisible token of the edge list;
// Tab and Shift+Tab move between the memo and Confirm instead.
TEST_P(TryEachEdition, TabInTheEdgeListMovesTheFocusAndTypesNothing) {
  Activate();
  form->Memo1->setPlainText("1 2\n2 3");
  form->Memo1->setFocus();
  // Every later step starts from this focus, so the test stops here if it is missing.
  ASSERT_EQ(QApplication::focusWidget(), form->Memo1);
  // The key events carry the text a keyboard gives them: a tab for Tab.
  auto press = [](QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    // Without the tab character in the event, a memo that wrongly typed it would go unnoticed.
    const QString text = key == Qt::Key_Tab || key == Qt::Key_Backtab ? "\t"
                         : key == Qt::Key_Space                       ? " "
                                                                      : "";
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &event);
  };
  press(form->Memo1, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->Button1);
  EXPECT_EQ(form->Memo1->toPlainText(), "1 2\n2 3");
  // Only the memo and Button1 are in the Tab order in this phase, so the next Tab wraps round to
  // the memo.
  press(form->Button1, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->Memo1);
  press(form->Memo1, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), form->Button1);
  press(form->Button1, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), form->Memo1);
  EXPECT_EQ(form->Memo1->toPlainText(), "1 2\n2 3");

  // The key that presses a focused button confirms the tree.
  press(form->Memo1, Qt::Key_Tab);
  press(form->Button1, Qt::Key_Space);
  // A button clicks when Space is released, so the press alone would not confirm the tree.
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
  QApplication::sendEvent(form->Button1, &release);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(form->State.n(), 3);
  EXPECT_EQ(QApplication::focusWidget(), form->e[1]);
  // In the filling phase Tab goes through the boxes in number order.
  press(form->e[1], Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->e[2]);
  press(form->e[2], Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->e[3]);
}

// SetUp compares the value with "sk" and takes English for anything else, so a further edition
// needs a branch there too.
INSTANTIATE_TEST_SUITE_P(Editions, TryEachEdition, ::testing::Values("en", "sk"));
