// Texts of the command line that the windows have no use for: graph6 input,
// the labeling check and the progress line.
#pragma once

#include <string_view>

#include "lang/text_pieces.h"

struct CommandTexts {
  // A rejected graph6 line: lineAt.With(K) + what is wrong.
  TextWithNumber lineAt;  // K
  std::string_view notGraph6;
  TextWithNumber graph6Length;    // n
  TextWithNumber tooFewVertices;  // n

  // The labeling check.
  std::string_view graceful;
  std::string_view notGraceful;
  std::string_view repeatedDifferences;  // before the list
  std::string_view missingDifferences;   // before the list
  TextWithTwoNumbers labelCount;         // labels given, n

  // The progress line.
  TextWithTwoNumbers classesSolved;  // solved, total
  TextWithTwoNumbers treesWritten;   // k, total
  TextWithNumber graphsDone;         // graphs
  TextWithTwoNumbers graphsDoneOf;   // graphs, total
  TextWithNumber labelingsFound;     // k
  TextWithName timeLeft;             // the time, already formatted
};

CommandTexts EnglishCommandTexts();
CommandTexts SlovakCommandTexts();
