/*
 * Supplies the English wording of the find program, with the reader's messages nested in it.
 */
#include "lang/find_texts.h"

FindTexts EnglishFindTexts() {
  // labelingLineStart ends in a blank because the count follows it directly; countSummary with 12
  // reads "There are 12 graceful labelings."
  return FindTexts{
      .reader = EnglishFindReaderTexts(),
      .windowTitle = "FIND Graceful Labeling",
      .button1 = "Find graceful labelings",
      .checkBox1 = "Find only one labeling",
      .searching = "Searching...",
      .tablesTitle = "GRACEFUL LABBELINGS OF GIVEN GRAPH",
      .labelingLineStart = "LABELING ",
      .countSummary = {.before = "There are ", .after = " graceful labelings."},
      .oneLabelingSummary = "There is a graceful labeling.",
  };
}
