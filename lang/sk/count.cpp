#include "lang/count_texts.h"

CountTexts SlovakCountTexts() {
  return CountTexts{
      .caption = "Zisťovanie počtu stromov",
      .vertexCountLabel = "Počet vrcholov stromu:",
      .countButton = "Nájsť počet neizomorfných stromov",
      .treesFound = "Nájdených neizomorfných stromov:",
      .treesFoundSoFar = "Nájdených neizomorfných stromov: ",
      .progress = {"", " (", "%)"},
      .savedIn = {"(tabuľky všetkých stromov boli uložené do súboru: \"", "\")"},
      .edit1Left = 144,
      .label4Left = 208,
      .tooFewVertices = "Strom musí mať aspoň dva vrcholy.",
      .tooManyVertices = {"Príliš veľa vrcholov: ", " (maximum je 20)."},
      .fileName = {"tables(", ").txt"},
      .fileHeader = {"TABUĽKY VŠETKÝCH NEIZOMORFNÝCH STROMOV S ", " VRCHOLMI"},
      .treeNumber = {"STROM č. ", ":"},
      .treeByEdges = {"Prepis stromu č. ", " po hranách:"},
      .result = {"Počet neizomorfných stromov s ", " vrcholmi je ", "."},
  };
}
