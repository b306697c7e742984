/*
 * Supplies the Slovak wording of the count program's window and tables file, with control
 * positions to match the widths of these texts.
 */
#include "lang/count_texts.h"

// The file name pieces equal the English ones, so both editions write "tables(12).txt" for 12
// vertices; only the contents are translated.
CountTexts SlovakCountTexts() {
  // The numbers keep their English order, as the joining code passes them by position: result with
  // 7 and 11 gives "Počet neizomorfných stromov s 7 vrcholmi je 11."
  return CountTexts{
      .caption = "Zisťovanie počtu stromov",
      .vertexCountLabel = "Počet vrcholov stromu:",
      .countButton = "Nájsť počet neizomorfných stromov",
      .treesFound = "Nájdených neizomorfných stromov:",
      .treesFoundSoFar = "Nájdených neizomorfných stromov: ",
      .progress = {.before = "", .middle = " (", .after = "%)"},
      .savedIn = {.before = "(tabuľky všetkých stromov boli uložené do súboru: \"", .after = "\")"},
      .edit1Left = 144,
      .label4Left = 208,
      .tooFewVertices = "Strom musí mať aspoň dva vrcholy.",
      .tooManyVertices = {.before = "Príliš veľa vrcholov: ", .after = " (maximum je 20)."},
      .fileName = {.before = "tables(", .after = ").txt"},
      .fileHeader = {.before = "TABUĽKY VŠETKÝCH NEIZOMORFNÝCH STROMOV S ", .after = " VRCHOLMI"},
      .treeNumber = {.before = "STROM č. ", .after = ":"},
      .treeByEdges = {.before = "Prepis stromu č. ", .after = " po hranách:"},
      .result = {.before = "Počet neizomorfných stromov s ",
                 .middle = " vrcholmi je ",
                 .after = "."},
  };
}
