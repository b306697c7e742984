/*
 * Supplies the Slovak wording of the command line, with the same fields as the English table but
 * pieces cut where Slovak word order needs them.
 */
#include "lang/command_texts.h"

// For example, labelCount with 0 and 3 reads "Počet čísel: 0 (má byť 3)."
CommandTexts SlovakCommandTexts() {
  // In timeLeft the word stands before the time, where English has it after; both pieces exist so
  // that the joining code need not know the language.
  return CommandTexts{
      .lineAt = {"riadok ", ": "},
      .notGraph6 = "nie je reťazec vo formáte graph6",
      .graph6Length = {"reťazec graph6 má nesprávnu dĺžku (počet vrcholov: ", ")"},
      .tooFewVertices = {"Príliš málo vrcholov: ", " (minimum je 2)."},
      .graceful = "Ohodnotenie je graciózne.",
      .notGraceful = "Ohodnotenie nie je graciózne.",
      .repeatedDifferences = "Opakujúce sa rozdiely: ",
      .missingDifferences = "Chýbajúce rozdiely: ",
      .labelCount = {"Počet čísel: ", " (má byť ", ")."},
      .classesSolved = {"vyriešených tried: ", " z ", ""},
      .treesWritten = {"zapísaných stromov: ", " z ", ""},
      .graphsDone = {"hotových grafov: ", ""},
      .graphsDoneOf = {"hotových grafov: ", " z ", ""},
      .labelingsFound = {"nájdených ohodnotení: ", ""},
      .timeLeft = {"zostáva ", ""},
  };
}
