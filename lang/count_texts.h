// Texts of the count program: its window, its messages and its tables file.
#pragma once

#include <string_view>

#include "lang/text_pieces.h"

struct CountTexts {
  // The window.
  std::string_view caption;           // Form1
  std::string_view vertexCountLabel;  // Label2
  std::string_view countButton;       // Button1
  std::string_view treesFound;        // Label1 before the first count
  std::string_view treesFoundSoFar;   // Label1 during a count (trailing blank)
  TextWithTwoNumbers progress;        // Label4: count, percent
  TextWithName savedIn;               // Label3 around the file name
  // The editions place two controls differently; the widths of their texts differ.
  int edit1Left;
  int label4Left;

  // Messages about n.
  std::string_view tooFewVertices;
  TextWithNumber tooManyVertices;  // n

  // The tables file.
  TextWithNumber fileName;     // n
  TextWithNumber fileHeader;   // n
  TextWithNumber treeNumber;   // k
  TextWithNumber treeByEdges;  // k
  TextWithTwoNumbers result;   // n, N; also Label1 after a count
};

CountTexts EnglishCountTexts();
CountTexts SlovakCountTexts();
