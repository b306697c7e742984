/*
 * Hands CheckFill the texts of the number boxes and looks at its verdict, its message in both
 * languages and the numbers it leaves in the state. The boxes are read into Fill first, hidden
 * ones included, and only then are the tree's vertices checked in order, so the first faulty
 * vertex decides the message. A text that is no number ends the call with an exception instead.
 */
#include <gtest/gtest.h>

#include "common/errors.h"
#include "try/fill_check.h"
#include "lang/texts.h"
#include "tests/try/workbench_fixture.h"

namespace {
TBoxTexts Boxes(std::initializer_list<const char*> texts) {
  TBoxTexts boxes;
  // Box 1 belongs to vertex 1, so slot 0 is left alone; boxes past the given texts stay empty.
  int k = 1;
  for (const char* text : texts) boxes[k++] = text;
  return boxes;
}

TEST(TryCheckFill, AcceptsOrNamesTheFirstFault) {
  struct Case {
    TBoxTexts boxes;
    const char* english;  // "" = accepted
    const char* slovak;
  };
  // The tree has five vertices, so 1 to 5 are the numbers allowed. A negative entry is reported as
  // stored: -3 becomes 256 - 3 = 253.
  const Case cases[] = {
      {Boxes({}), "", ""},
      {Boxes({"5", "1", "", "2", "3"}), "", ""},
      {Boxes({"6"}), "Error in vertex 1 (wrong number: 6).",
       "Chyba v 1. vrchole (nepovolené číslo: 6)."},
      {Boxes({"-3"}), "Error in vertex 1 (wrong number: 253).",
       "Chyba v 1. vrchole (nepovolené číslo: 253)."},
      {Boxes({"", "3", "", "", "3"}), "Error: vertices 2 and 5 have the same number: 3.",
       "Chyba: vrcholy 2 a 5 majú rovnaké číslo: 3."},
      // Vertex 1 is looked at before vertex 4's range.
      {Boxes({"2", "", "2", "6", "2"}), "Error: vertices 1 and 3 have the same number: 2.",
       "Chyba: vrcholy 1 a 3 majú rovnaké číslo: 2."},
      // 0 and 00 are empty boxes, never repeats; 256 wraps to 0 as well.
      {Boxes({"0", "00", "256", "", "5"}), "", ""},
      {Boxes({"$4", " 1", "+2"}), "", ""},
      // A hidden box beyond n is read but not checked.
      {Boxes({"1", "", "", "", "", "99"}), "", ""},
  };
  for (const Case& c : cases) {
    for (bool english : {true, false}) {
      // A new state for each run, because CheckFill writes to Fill.
      TWorkbenchState state = ConfirmedPath(5);
      const TryTexts& texts = english ? EnglishTexts().workbench : SlovakTexts().workbench;
      const TFillCheck check = CheckFill(state, c.boxes, texts);
      const std::string expected = english ? c.english : c.slovak;
      EXPECT_EQ(check.accepted, expected.empty()) << expected;
      EXPECT_EQ(check.message, expected);
    }
  }
}

TEST(TryCheckFill, ReadsEveryBoxIntoFillModulo256) {
  TWorkbenchState state = ConfirmedPath(5);
  CheckFill(state, Boxes({"-3", "0x10", "", "", "", "99"}), EnglishTexts().workbench);
  EXPECT_EQ(state.Fill[1], 253);
  EXPECT_EQ(state.Fill[2], 16);
  EXPECT_EQ(state.Fill[3], 0);
  // Box 6 lies beyond the five vertices but is stored all the same.
  EXPECT_EQ(state.Fill[6], 99);
}

TEST(TryCheckFill, StaleLettersInAHiddenBoxEndTheClickAfterTheBoxesBeforeIt) {
  TWorkbenchState state = ConfirmedPath(3);
  // An old value that must give way: finding 1 afterwards proves that box 2 was stored before box
  // 12 threw, so a failed call leaves Fill partly updated.
  state.Fill[2] = 9;
  TBoxTexts boxes = Boxes({"3", "1"});
  boxes[12] = "ab";
  EXPECT_THROW(CheckFill(state, boxes, EnglishTexts().workbench), ConversionError);
  EXPECT_EQ(state.Fill[1], 3);
  EXPECT_EQ(state.Fill[2], 1);
}
}  // namespace
