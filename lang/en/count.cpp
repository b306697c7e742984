#include "lang/count_texts.h"

CountTexts EnglishCountTexts() {
  return CountTexts{
      .caption = "COUNT Trees",
      .vertexCountLabel = "Number of tree vertices:",
      .countButton = "Count all nonisomorphic trees",
      .treesFound = "Number of nonisomorphic trees:",
      .treesFoundSoFar = "Number of nonisomorphic trees: ",
      .progress = {"", " (", "%)"},
      .savedIn = {"(tables for all trees were saved in file: \"", "\")"},
      .edit1Left = 152,
      .label4Left = 192,
      .tooFewVertices = "Tree must have at least 2 vertices.",
      .tooManyVertices = {"Too many vertices: ", " (must be at most 20)."},
      .fileName = {"tables(", ").txt"},
      .fileHeader = {"TABLES OF ALL NONISOMORPHIC TREES WITH ", " VERTICES"},
      .treeNumber = {"TREE NO. ", ":"},
      .treeByEdges = {"Tree no. ", " written by edges:"},
      .result = {"Number of nonisomorphic trees with ", " vertices is ", "."},
  };
}
