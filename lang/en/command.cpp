#include "lang/command_texts.h"

CommandTexts EnglishCommandTexts() {
  return CommandTexts{
      .lineAt = {.before = "line ", .after = ": "},
      .notGraph6 = "not a graph6 string",
      .graph6Length = {.before = "the graph6 string has the wrong length (vertices: ",
                       .after = ")"},
      .tooFewVertices = {.before = "Too few vertices: ", .after = " (minimum is 2)."},
      .graceful = "The labeling is graceful.",
      .notGraceful = "The labeling is not graceful.",
      .repeatedDifferences = "Repeated differences: ",
      .missingDifferences = "Missing differences: ",
      .labelCount = {.before = "Number of labels: ", .middle = " (must be ", .after = ")."},
      .classesSolved = {.before = "classes solved: ", .middle = " of ", .after = ""},
      .treesWritten = {.before = "trees written: ", .middle = " of ", .after = ""},
      .graphsDone = {.before = "graphs done: ", .after = ""},
      .graphsDoneOf = {.before = "graphs done: ", .middle = " of ", .after = ""},
      .labelingsFound = {.before = "labelings found: ", .after = ""},
      .timeLeft = {.before = "", .after = " left"},
  };
}
