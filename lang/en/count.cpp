/*
 * Supplies the English wording of the count program, for its window and its tables file alike,
 * together with the two control positions that depend on the width of the texts.
 */
#include "lang/count_texts.h"

// The limits 2 and 20 are spelled out inside the messages, so a change of either limit has to be
// made here and in the Slovak table too.
CountTexts EnglishCountTexts() {
  // Examples of the joined pieces: progress with 5 and 40 gives "5 (40%)", fileName with 12 gives
  // "tables(12).txt", and result with 7 and 11 gives "Number of nonisomorphic trees with 7
  // vertices is 11."
  return CountTexts{
      .caption = "COUNT Trees",
      .vertexCountLabel = "Number of tree vertices:",
      .countButton = "Count all nonisomorphic trees",
      .treesFound = "Number of nonisomorphic trees:",
      .treesFoundSoFar = "Number of nonisomorphic trees: ",
      .progress = {.before = "", .middle = " (", .after = "%)"},
      .savedIn = {.before = "(tables for all trees were saved in file: \"", .after = "\")"},
      .edit1Left = 152,
      .label4Left = 192,
      .tooFewVertices = "Tree must have at least 2 vertices.",
      .tooManyVertices = {.before = "Too many vertices: ", .after = " (must be at most 20)."},
      .fileName = {.before = "tables(", .after = ").txt"},
      .fileHeader = {.before = "TABLES OF ALL NONISOMORPHIC TREES WITH ", .after = " VERTICES"},
      .treeNumber = {.before = "TREE NO. ", .after = ":"},
      .treeByEdges = {.before = "Tree no. ", .after = " written by edges:"},
      .result = {.before = "Number of nonisomorphic trees with ",
                 .middle = " vertices is ",
                 .after = "."},
  };
}
