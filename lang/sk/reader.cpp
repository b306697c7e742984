/*
 * Supplies the reader's Slovak rejection messages, one table that serves both the find program and
 * the workbench.
 */
#include "lang/reader_texts.h"

ReaderTexts SlovakReaderTexts() {
  // Line numbers are ordinals in Slovak, so the piece after them starts with a period: badEdge
  // with 2 gives "Chyba v 2. riadku (nesprávne definovaná hrana)."
  return ReaderTexts{
      .tooManyVertices = {.before = "Príliš veľa vrcholov: ", .after = " (maximum je 20)."},
      .wrongNumber = {.before = "Chyba v ", .after = ". riadku (nepovolené číslo)."},
      .badEdge = {.before = "Chyba v ", .after = ". riadku (nesprávne definovaná hrana)."},
      .linesEqual = {.before = "Chyba: ", .middle = ". a ", .after = ". riadok sú rovnaké."},
      .vertexNotIncluded = {.before = "Chyba: vrchol č. ",
                            .after = " sa nenachádza v určení grafu."},
  };
}
