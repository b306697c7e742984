/*
 * Supplies the English wording of the command line as one table of constant pieces. The caller
 * puts numbers or a formatted time between the pieces, so the blanks and punctuation at the joins
 * belong to the texts here.
 */
#include "lang/command_texts.h"

// For example, labelCount with 2 and 3 reads "Number of labels: 2 (must be 3)."
CommandTexts EnglishCommandTexts() {
  // The initializers must keep the order of the struct's fields. A text left out still compiles
  // and is simply empty.
  return CommandTexts{
      .lineAt = {"line ", ": "},
      .notGraph6 = "not a graph6 string",
      .graph6Length = {"the graph6 string has the wrong length (vertices: ", ")"},
      .tooFewVertices = {"Too few vertices: ", " (minimum is 2)."},
      .graceful = "The labeling is graceful.",
      .notGraceful = "The labeling is not graceful.",
      .repeatedDifferences = "Repeated differences: ",
      .missingDifferences = "Missing differences: ",
      .labelCount = {"Number of labels: ", " (must be ", ")."},
      .classesSolved = {"classes solved: ", " of ", ""},
      .treesWritten = {"trees written: ", " of ", ""},
      .graphsDone = {"graphs done: ", ""},
      .graphsDoneOf = {"graphs done: ", " of ", ""},
      .labelingsFound = {"labelings found: ", ""},
      .timeLeft = {"", " left"},
  };
}
