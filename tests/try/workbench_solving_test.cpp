/*
 * Drives the workbench window as a user would: type a tree, confirm it, fill in numbers, then
 * press the buttons and read labels, boxes, state and pixels. Button2 checks the boxes and records
 * a history entry, Button8 and Button9 walk through these entries, and Button3 searches once per
 * confirmed tree and recommends from the stored rows. The search handles events while it runs, so
 * tests that look into it queue a zero timer first and do their checks from there. Confirming a
 * tree again resets what the earlier steps left behind.
 */
#include <QKeyEvent>
#include <QTimer>

#include "tests/try/workbench_window_fixture.h"
#include "tests/try/workbench_fixture.h"

namespace {
const char* kPath3 = "1 2\n2 3";

TEST_F(TryEnglishForm, EnterChecksMarksDrawsTheBoardAndRecordsTheFill) {
  form->show();
  Confirm("1 2\n2 3\n3 4");
  Fill({"2", "3", "1"});
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // sendEvent delivers the key at once, so the result can be checked on the next line.
  QApplication::sendEvent(form->e[3], &enter);  // Enter in a box presses ENTER
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(form->State.Fill, Numbers({2, 3, 1}));
  EXPECT_EQ(form->State.HistoryPos, 1);
  EXPECT_EQ(MarkOnPicture(0, form->State.Fill), clGreen);  // |2 - 3| = 1
  EXPECT_EQ(MarkOnPicture(1, form->State.Fill), clGreen);  // |3 - 1| = 2
  // A mark stays blue until both ends of its edge have a number.
  EXPECT_EQ(MarkOnPicture(2, form->State.Fill), clBlue);   // vertex 4 empty
  EXPECT_TRUE(Shown(form->tab));
  EXPECT_TRUE(form->tab->HasPicture());
  EXPECT_TRUE(Shown(form->Button7));
  EXPECT_TRUE(form->Button7->isEnabled());
  // One entry in the history means there is nothing to go back to; Back opens after the second
  // accepted ENTER below.
  EXPECT_FALSE(form->Button8->isEnabled());
  EXPECT_FALSE(form->Button9->isEnabled());

  // Only the first two boxes change, the third keeps its 1. The duplicate 2 is refused: one
  // message, no new history entry and no redrawing.
  Fill({"2", "2"});
  form->Button2Click();
  EXPECT_EQ(
      boxes,
      (std::vector<Box>{{BoxKind::Message, "Error: vertices 1 and 2 have the same number: 2."}}));
  EXPECT_EQ(form->State.HistoryPos, 1);
  // Uses the numbers of the last accepted fill, because those are what the picture still shows.
  EXPECT_EQ(MarkOnPicture(0, Numbers({2, 3, 1})), clGreen);  // the picture is unchanged

  // The three differences are all 1. An equal difference spoils each edge that has it, so all
  // three marks are red, not just the later ones. The fill is still accepted and recorded.
  Fill({"1", "2", "3", "4"});
  form->Button2Click();
  for (int j = 0; j < 3; ++j) EXPECT_EQ(MarkOnPicture(j, form->State.Fill), clRed) << j;
  EXPECT_TRUE(form->Button8->isEnabled());
}

// With a single edge ENTER shows Button7 but keeps it disabled, while going back in the history
// enables it. The two paths differ on purpose in this test, so code shared between them must keep
// the difference.
TEST_F(TryEnglishForm, EnterOnASingleEdgeLeavesRemoveLeavesDisabledButARestoreEnablesIt) {
  Confirm("1 2");
  form->Button2Click();
  EXPECT_TRUE(Shown(form->Button7));
  EXPECT_FALSE(form->Button7->isEnabled());
  // A second entry is needed before Button8 has something to go back to.
  Fill({"1"});
  form->Button2Click();
  form->Button8Click();
  EXPECT_TRUE(form->Button7->isEnabled());
}

TEST_F(TryEnglishForm, BackAndForwardRestoreTheBoxesAndClearTheRecommendation) {
  Confirm(kPath3);
  // Two checked fills, (1) and (1, 3), give the history its two entries; the search afterwards
  // supplies the recommendation that going back has to clear.
  Fill({"1"});
  form->Button2Click();
  Fill({"1", "3"});
  form->Button2Click();
  form->Button3Click();
  ASSERT_TRUE(Shown(form->Button4));
  form->Button8Click();
  EXPECT_EQ(form->e[1]->text(), "1");
  EXPECT_TRUE(form->e[2]->text().isEmpty());
  EXPECT_FALSE(form->Button8->isEnabled());
  EXPECT_TRUE(form->Button9->isEnabled());
  EXPECT_FALSE(Shown(form->Button4));
  EXPECT_FALSE(Shown(form->Button5));
  EXPECT_TRUE(Text(form->Label1).empty());
  EXPECT_TRUE(Text(form->Label7).empty());
  // The restored fill has no number in vertex 2, so the first edge is open again.
  EXPECT_EQ(MarkOnPicture(0, Numbers({1})), clBlue);
  EXPECT_EQ(form->State.Fill, Numbers({1, 3}));  // Fill stays as ENTER read it
  form->Button9Click();
  EXPECT_EQ(form->e[2]->text(), "3");
  // |1 - 3| = 2, and no other edge has that difference.
  EXPECT_EQ(MarkOnPicture(0, Numbers({1, 3})), clGreen);
  EXPECT_FALSE(form->Button9->isEnabled());
}

TEST_F(TryEnglishForm, FindRecommendsAndTheRecommendationFillsAGracefulLabeling) {
  Confirm(kPath3);
  Fill({"1"});
  // Pressed without ENTER: the 1 is still only in its box, yet the sentences already take it into
  // account, so Button3 reads the boxes itself.
  form->Button3Click();
  EXPECT_EQ(form->State.SolutionCount, 4);
  EXPECT_EQ(Text(form->Label1), "The graph has 4 graceful labelings,");
  EXPECT_EQ(Text(form->Label6), "from which 1 correspond to fill of graph.");
  EXPECT_EQ(Text(form->Label4), "I recommend to use this solution:");
  EXPECT_EQ(Text(form->Label7), " (1) (3) (2).");
  EXPECT_TRUE(Text(form->Label8).empty());
  EXPECT_EQ(form->Button3->text().toStdString(), "Recommend a solution");
  for (QWidget* w : std::initializer_list<QWidget*>{form->Memo1, form->Button1, form->Button2,
                                                    form->Button3, form->Button6}) {
    EXPECT_TRUE(w->isEnabled());
  }
  EXPECT_TRUE(Shown(form->Button4));
  EXPECT_TRUE(Shown(form->Button5));
  // The recommendation's board is drawn in advance and stays hidden.
  EXPECT_TRUE(form->tabid->HasPicture());
  EXPECT_FALSE(Shown(form->tabid));

  // Button5 only writes the recommended numbers into the boxes. ENTER then has to read them into
  // Fill and redraw the marks.
  form->Button5Click();
  form->Button2Click();
  EXPECT_EQ(form->State.Fill, Numbers({1, 3, 2}));
  EXPECT_EQ(MarkOnPicture(0, form->State.Fill), clGreen);
  EXPECT_EQ(MarkOnPicture(1, form->State.Fill), clGreen);
  EXPECT_FALSE(Shown(form->Button4));

  // A second click recommends from the stored rows without searching again.
  form->State.Solutions = {Numbers({3, 1, 2})};
  // One planted row replaces the four found. A new search would bring the count back to 4, so a
  // count of 1 shows that the stored rows were used.
  form->State.SolutionCount = 1;
  Fill({"", "", ""});
  form->Button3Click();
  EXPECT_EQ(Text(form->Label1), "The graph has 1 graceful labeling,");
  EXPECT_EQ(Text(form->Label7), " (3) (1) (2).");

  Confirm(kPath3);
  // Confirming drops the stored rows, even for the same tree, so the caption offers a search again
  // and the next click finds all four.
  EXPECT_EQ(form->Button3->text().toStdString(), "Find and recommend a solution");
  form->Button3Click();
  EXPECT_EQ(form->State.SolutionCount, 4);
}

// A path of 20 typed along itself, the tree a user most likely types: the
// recommendation is the first labeling of the order (the engine without its
// bound on the sum of the differences took three minutes to find it).
TEST_F(TryEnglishForm, FindOnAPathOfTwentyRecommendsTheFirstLabelingOfTheOrder) {
  std::string path;
  // The loop writes the edges 1-2 to 19-20, one per line.
  for (int v = 1; v < 20; ++v) path += std::to_string(v) + " " + std::to_string(v + 1) + "\n";
  Confirm(path.c_str());
  ASSERT_TRUE(boxes.empty());
  form->Button3Click();
  // Large trees stop at the first labeling, so 1 does not mean that it is the only one.
  EXPECT_EQ(form->State.SolutionCount, 1);
  // The list begins with the differences 3, 6, 7, 9, 10, 14, 19 and ends with 4, 5, 2, 1; each of
  // 1 to 19 occurs once. The exact row is fixed here, so a change of the search order fails this
  // test.
  EXPECT_EQ(
      Text(form->Label7),
      " (11) (8) (14) (7) (16) (6) (20) (1) (19) (2) (18) (3) (15) (4) (17) (9) (5) (10) (12) "
      "(13).");
}

TEST_F(TryEnglishForm, AGraphWithoutLabelingGetsTheCountAndNothingElse) {
  // A triangle and a separate edge have the right number of edges for five vertices, and the input
  // is accepted without a message.
  Confirm("1 2\n2 3\n3 1\n4 5");
  ASSERT_TRUE(boxes.empty());
  form->Button3Click();
  EXPECT_EQ(Text(form->Label1), "The graph has 0 graceful labelings,");
  EXPECT_EQ(Text(form->Label6), "from which none corresponds to fill of graph.");
  EXPECT_TRUE(Text(form->Label4).empty());
  EXPECT_TRUE(Text(form->Label7).empty());
  EXPECT_TRUE(Text(form->Label8).empty());
  EXPECT_FALSE(Shown(form->Button4));
  EXPECT_FALSE(Shown(form->Button5));
  EXPECT_FALSE(form->tabid->HasPicture());
  EXPECT_TRUE(form->Button2->isEnabled());
  // The search did finish, so the caption changes even with no result.
  EXPECT_EQ(form->Button3->text().toStdString(), "Recommend a solution");
  // With no recommendation to copy, a click leaves the boxes as they are.
  form->Button5Click();
  EXPECT_TRUE(form->e[1]->text().isEmpty());
}

TEST_F(TryEnglishForm, DuringASearchARestoreCannotStartASecondOneAndClosingStopsIt) {
  form->show();
  Confirm("1 2\n2 3\n3 4\n4 5\n5 6\n6 7\n7 8\n8 9\n9 10");
  // The empty fill and the fill with 1 make two history entries, so Button8 is enabled when the
  // search begins.
  form->Button2Click();
  Fill({"1"});
  form->Button2Click();
  bool ran = false;
  QTimer::singleShot(0, form, [&] {
    ran = true;
    EXPECT_TRUE(form->Searching());
    // Only the start is compared; the percentage depends on how far the search has come.
    EXPECT_EQ(Text(form->Label1).rfind("Looking for solutions ... ", 0), 0u) << Text(form->Label1);
    EXPECT_FALSE(form->Button1->isEnabled());
    EXPECT_FALSE(form->Memo1->isEnabled());
    EXPECT_TRUE(form->Button8->isEnabled());
    form->Button8Click();
    // A restore sets button states anew. It must leave Button3 disabled here, or a second search
    // could start inside the first.
    EXPECT_FALSE(form->Button3->isEnabled());
    form->Button3Click();  // ignored while the search runs
    form->close();
    // The window has to outlive the running search, so closing is only noted and carried out when
    // Button3Click is done.
    EXPECT_TRUE(form->isVisible());  // closes once the search has returned
  });
  form->Button3Click();
  EXPECT_TRUE(ran);
  EXPECT_FALSE(form->Searching());
  EXPECT_FALSE(form->isVisible());
  // A stopped search has no complete result, so the caption still offers a search.
  EXPECT_EQ(form->Button3->text().toStdString(), "Find and recommend a solution");
}

TEST_F(TryEnglishForm, RemoveLeavesRedrawsAndLocksUntilConfirm) {
  Confirm("1 2\n2 3\n3 4");
  Fill({"1", "4", "2", "3"});
  form->Button2Click();
  // The path 1-2-3-4 loses its end vertices 1 and 4; only the edge 2-3 stays.
  form->Button7Click();
  EXPECT_FALSE(Shown(form->e[1]));
  EXPECT_TRUE(Shown(form->e[2]));
  EXPECT_TRUE(Shown(form->e[3]));
  EXPECT_FALSE(Shown(form->e[4]));
  // The box is hidden but keeps its number.
  EXPECT_EQ(form->e[1]->text(), "1");
  // With some vertices gone, checking, searching and the history are locked. Button7 is locked
  // too, as one edge is left.
  for (QPushButton* b :
       {form->Button2, form->Button3, form->Button6, form->Button8, form->Button9, form->Button7}) {
    EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
  }
  // A reference to the live image: the same name is read again after Confirm and must then show
  // vertex 1 once more.
  const QImage& picture = form->g->Image();
  EXPECT_EQ(FromQColor(picture.pixelColor(450, 250)), clAqua);  // vertex 1 gone
  EXPECT_EQ(FromQColor(picture.pixelColor(250, 50)), clBlack);  // vertex 2 stays
  Confirm("1 2\n2 3\n3 4");
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(Shown(form->e[k])) << k;
  EXPECT_TRUE(form->Button2->isEnabled());
  EXPECT_TRUE(form->Button3->isEnabled());
  EXPECT_TRUE(form->Button6->isEnabled());
  EXPECT_EQ(FromQColor(picture.pixelColor(450, 250)), clBlack);
}

TEST_F(TryForm1Test, SlovakSearchSentences) {
  TForm1 slovak(SlovakTexts().workbench);
  // The window is a local object, so the fixture's helpers have to be pointed at it.
  form = &slovak;
  Confirm(kPath3);
  Fill({"1", "2"});
  slovak.Button3Click();
  EXPECT_EQ(Text(slovak.Label1), "Graf má 4 graciózne ohodnotenia,");
  EXPECT_EQ(Text(slovak.Label6), "z toho žiadne nesúhlasí s vyplnením grafu.");
  EXPECT_EQ(Text(slovak.Label4), "Navrhujem riešenie:");
  EXPECT_EQ(Text(slovak.Label7), " (1) (3) (2), ");
  EXPECT_EQ(Text(slovak.Label8), "ktoré sa líši v 1 vrchole.");
  EXPECT_EQ(slovak.Button3->text().toStdString(), "Navrhnúť riešenie");
  // The path has three vertices, so 4 is out of range.
  Fill({"4"});
  slovak.Button2Click();
  EXPECT_EQ(boxes,
            (std::vector<Box>{{BoxKind::Message, "Chyba v 1. vrchole (nepovolené číslo: 4)."}}));
}

// The list of 20 numbers is wider than the column right of the picture: it
// wraps inside the window, above the buttons, and Label8 follows it.
TEST_P(TryEachEdition, TheRecommendationForTwentyVerticesStaysInsideTheWindow) {
  Activate();
  std::string path;
  for (int v = 1; v < 20; ++v) path += std::to_string(v) + " " + std::to_string(v + 1) + "\n";
  Confirm(path.c_str());
  Fill({"1"});  // differs from the labeling found: Label8 is shown too
  form->Button3Click();
  // The labeling found starts with 11 while the box holds 1, so the list ends with a comma and
  // Label8 continues the sentence.
  ASSERT_EQ(Text(form->Label7),
            " (11) (8) (14) (7) (16) (6) (20) (1) (19) (2) (18) (3) (15) (4) (17) (9) (5) (10) "
            "(12) (13), ");
  ASSERT_FALSE(Text(form->Label8).empty());
  const QRect list = form->Label7->geometry();
  EXPECT_EQ(list.topLeft(), QPoint(600, 108));
  EXPECT_LE(list.right(), form->Button3->geometry().right());
  // At its width the label is high enough for the wrapped text, so no line is cut off.
  EXPECT_GE(list.height(), form->Label7->heightForWidth(list.width()));
  EXPECT_GT(list.height(), form->Label4->height());  // more than one line
  const QRect which = form->Label8->geometry();
  EXPECT_FALSE(list.intersects(which));
  EXPECT_LE(which.right(), form->Button3->geometry().right());
  EXPECT_FALSE(which.intersects(form->Button5->geometry()));
  EXPECT_FALSE(list.intersects(form->Button5->geometry()));

  // A short list takes one line again, with Label8 in its place.
  Confirm(kPath3);
  Fill({"1", "2"});
  form->Button3Click();
  EXPECT_EQ(form->Label7->geometry().height(), form->Label4->height());
  // The position has to be computed anew for each recommendation; otherwise Label8 would stay
  // where the long list had pushed it.
  EXPECT_EQ(form->Label8->pos(), QPoint(600, 124));
}

// Back during a search brings back the boxes, marks and board but leaves the
// search's progress texts: the search replaces them when it ends.
TEST_P(TryEachEdition, ARestoreDuringASearchKeepsItsProgressTexts) {
  struct Case {
    const char* edges;
    std::string label1;  // what the search has shown when the restore comes
    std::string label6;
  };
  const std::string progress = std::string(texts->searchProgress.before);
  const Case cases[] = {
      {"1 2\n2 3\n3 4\n4 5\n5 6\n6 7\n7 8\n8 9\n9 10", progress, ""},
      // Eleven vertices with a triangle: no labeling, so the search runs on.
      {"1 2\n2 3\n3 1\n4 5\n5 6\n6 7\n7 8\n8 9\n9 10\n10 11", std::string(texts->searchingOne),
       std::string(texts->searchingHours)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edges);
    // The window of the round before was closed during its search and still holds its history.
    delete owned;  // a fresh window for every case
    // Both pointers are set: the helpers use `form`, and `owned` is the one deleted in the next
    // round.
    form = owned = new TForm1(*texts);
    Activate();
    Confirm(c.edges);
    // An empty fill first, then one with 1, so that Back leads to an empty first box.
    form->Button2Click();
    Fill({"1"});
    form->Button2Click();
    bool ran = false;
    QTimer::singleShot(0, form, [&] {
      ran = true;
      // Taken before the restore, so the later check compares the complete text, percentage
      // included, and not only its start.
      const std::string label1 = Text(form->Label1);
      EXPECT_EQ(label1.rfind(c.label1, 0), 0u) << label1;
      EXPECT_EQ(Text(form->Label6), c.label6);
      form->Button8Click();
      EXPECT_TRUE(form->e[1]->text().isEmpty());  // the restore happened
      EXPECT_EQ(Text(form->Label1), label1);
      EXPECT_EQ(Text(form->Label6), c.label6);
      form->close();  // stops the search
    });
    form->Button3Click();
    // Guards the checks in the timer: had it not fired, they would have been passed over silently.
    EXPECT_TRUE(ran);
    EXPECT_FALSE(form->Searching());
  }
}
}  // namespace
