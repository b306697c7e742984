/*
 * Supplies the Slovak wording of the workbench, field by field as in the English table. Sentences
 * are assembled from the same fields in the same order for both languages, so the Slovak grammar
 * has to be fitted into the pieces and the word forms.
 */
#include "lang/try_texts.h"

TryTexts SlovakTryTexts() {
  // As no value is set for removeLeavesFontHeight by this declaration, the assignment of 0 below
  // is needed.
  TryTexts t;
  t.reader = SlovakReaderTexts();
  t.caption = "Skúšanie gracióznych ohodnotení stromov";
  t.graphEdges = "Hrany grafu:";
  t.confirm = "Potvrdiť";
  t.removeLeaves = "Odstrániť listy";
  // 0 selects the window's own font for this button.
  t.removeLeavesFontHeight = 0;
  t.back = "Dozadu";
  t.forward = "Dopredu";
  t.enter = "ENTER";
  t.findAndRecommend = "Hľadať a navrhnúť riešenie";
  t.recommend = "Navrhnúť riešenie";
  t.fillFromSolution = "Vyplniť graf podľa navrhovaného riešenia";
  t.showSolution = "Zobraziť navrhované riešenie v tabuľke";
  t.clearNumbers = "Vymazať čísla vo vrcholoch grafu";

  t.prompt = "Dopĺňajte vrcholy grafu a stláčajte ENTER:";
  t.vertexCountBefore = "Graf má ";
  // The form depends on the count: 3 gives "Graf má 3 vrcholy." and 5 gives "Graf má 5 vrcholov."
  t.vertexCountForms = {" vrcholy.", " vrcholy.", " vrcholov."};
  t.boxHint = {"vrchol č. ", ""};

  // The vertex is an ordinal, so a period follows it: 1 and 4 give "Chyba v 1. vrchole (nepovolené
  // číslo: 4)."
  t.wrongNumber = {"Chyba v ", ". vrchole (nepovolené číslo: ", ")."};
  t.sameNumber = {"Chyba: vrcholy ", " a ", " majú rovnaké číslo: ", "."};

  t.searchProgress = {"Hľadám riešenia ... ", "%"};
  t.searchingOne = "Hľadám riešenie ... čakajte prosím";
  t.searchingHours = "(môže to trvať aj niekoľko hodín)";

  t.countBefore = "Graf má ";
  // All three forms differ: 1 takes "ohodnotenie", 2 to 4 "ohodnotenia", and 0 or 5 and more
  // "ohodnotení".
  t.labelingForms = {" graciózne ohodnotenie", " graciózne ohodnotenia", " gracióznych ohodnotení"};
  t.countAfter = ",";
  t.foundOne = "Našiel som graciózne ohodnotenie grafu,";
  t.recommendProgress = {"hľadám najpodobnejšie riešenie ... ", "%"};
  t.fromWhich = "z toho ";
  t.noneCorrespond = "žiadne nesúhlasí s vyplnením grafu.";
  t.allCorrespond = "všetky súhlasia s vyplnením grafu.";
  // Here the verb changes, not a noun: 3 takes "súhlasia", while 1 and 5 both take "súhlasí", so
  // the first and last forms are the same on purpose of grammar.
  t.correspondForms = {" súhlasí s vyplnením grafu.", " súhlasia s vyplnením grafu.",
                       " súhlasí s vyplnením grafu."};
  t.oneDoesNotCorrespond = "ktoré ale nesúhlasí s vyplnením grafu.";
  t.oneDoesCorrespond = "pričom toto súhlasí s vyplnením grafu.";
  t.listItem = {" (", ")"};
  t.listEndCompletion = ".";
  // The trailing blank separates the list from the text that comes after it.
  t.listEndDiffering = ", ";
  t.recommendToUse = "Navrhujem doplniť na riešenie:";
  t.recommendSolution = "Navrhujem riešenie:";
  // Carries the reflexive "sa" for the phrases below, which therefore leave it out: with 3 the
  // whole reads "ktoré sa líši v 3 vrcholoch."
  t.which = "ktoré sa ";
  t.differsInAll = "líši vo všetkých vrcholoch.";
  t.differsInOne = "líši v 1 vrchole.";
  t.differsInMany = {"líši v ", " vrcholoch."};
  // The file name follows notSavedBefore directly, hence the blank at its end.
  t.pictures = {.savePng = "Uložiť obrázok ako PNG...",
                .saveSvg = "Uložiť obrázok ako SVG...",
                .copy = "Kopírovať obrázok do schránky",
                .saveTitle = "Uložiť obrázok",
                .notSavedBefore = "Obrázok sa nepodarilo uložiť do súboru ",
                .notSavedMiddle = ": ",
                .notSavedAfter = "."};
  return t;
}
