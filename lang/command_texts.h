// Texts of the command line that the windows have no use for: graph6 input,
// the labeling check and the progress line.
#pragma once

#include <string_view>

#include "lang/count_texts.h"  // AroundText
#include "lang/text_pieces.h"

struct CommandTexts {
  // A rejected graph6 line: lineAt.With(K) + what is wrong.
  Around lineAt;  // K
  std::string_view notGraph6;
  Around graph6Length;    // n
  Around tooFewVertices;  // n

  // The labeling check.
  std::string_view graceful;
  std::string_view notGraceful;
  std::string_view repeatedDifferences;  // before the list
  std::string_view missingDifferences;   // before the list
  Around2 labelCount;                    // labels given, n

  // The progress line.
  Around2 classesSolved;  // solved, total
  Around2 treesWritten;   // k, total
  Around graphsDone;      // graphs
  Around2 graphsDoneOf;   // graphs, total
  Around labelingsFound;  // k
  AroundText timeLeft;    // the time, already formatted
};

CommandTexts EnglishCommandTexts();
CommandTexts SlovakCommandTexts();
