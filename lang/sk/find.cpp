/*
 * Supplies the Slovak wording of the find program, including the reader's messages.
 */
#include "lang/find_texts.h"

FindTexts SlovakFindTexts() {
  // countSummary uses one wording for any number, without word forms: 12 gives "Existuje 12
  // ohodnotení."
  return FindTexts{
      .reader = SlovakReaderTexts(),
      .windowTitle = "Hľadanie gracióznych ohodnotení",
      .button1 = "Hľadať graciózne ohodnotenia",
      .checkBox1 = "Nájdi iba jedno ohodnotenie",
      .searching = "Hľadám...",
      .tablesTitle = "GRACIÓZNE OHODNOTENIA DANÉHO GRAFU",
      .labelingLineStart = "OHODNOTENIE ",
      .countSummary = {.before = "Existuje ", .after = " ohodnotení."},
      .oneLabelingSummary = "Existuje graciózne ohodnotenie.",
  };
}
