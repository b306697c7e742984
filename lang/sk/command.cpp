#include "lang/command_texts.h"

CommandTexts SlovakCommandTexts() {
  return CommandTexts{
      .lineAt = {.before = "riadok ", .after = ": "},
      .notGraph6 = "nie je reťazec vo formáte graph6",
      .graph6Length = {.before = "reťazec graph6 má nesprávnu dĺžku (počet vrcholov: ",
                       .after = ")"},
      .tooFewVertices = {.before = "Príliš málo vrcholov: ", .after = " (minimum je 2)."},
      .graceful = "Ohodnotenie je graciózne.",
      .notGraceful = "Ohodnotenie nie je graciózne.",
      .repeatedDifferences = "Opakujúce sa rozdiely: ",
      .missingDifferences = "Chýbajúce rozdiely: ",
      .labelCount = {.before = "Počet čísel: ", .middle = " (má byť ", .after = ")."},
      .classesSolved = {.before = "vyriešených tried: ", .middle = " z ", .after = ""},
      .treesWritten = {.before = "zapísaných stromov: ", .middle = " z ", .after = ""},
      .graphsDone = {.before = "hotových grafov: ", .after = ""},
      .graphsDoneOf = {.before = "hotových grafov: ", .middle = " z ", .after = ""},
      .labelingsFound = {.before = "nájdených ohodnotení: ", .after = ""},
      .timeLeft = {.before = "zostáva ", .after = ""},
  };
}
