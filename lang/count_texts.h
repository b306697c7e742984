// Texts of the count program: its window, its messages and its tables file.
#pragma once

#include <string>
#include <string_view>

#include "lang/text_pieces.h"

// before + text + after
struct AroundText {
  std::string_view before;
  std::string_view after;
  std::string With(std::string_view text) const {
    return std::string(before) + std::string(text) + std::string(after);
  }
};

struct CountTexts {
  // The window.
  std::string_view caption;           // Form1
  std::string_view vertexCountLabel;  // Label2
  std::string_view countButton;       // Button1
  std::string_view treesFound;        // Label1 as designed
  std::string_view treesFoundSoFar;   // Label1 during a count (trailing blank)
  Around2 progress;                   // Label4: count, percent
  AroundText savedIn;                 // Label3 around the file name
  // The editions place two controls differently; the widths of their texts differ.
  int edit1Left;
  int label4Left;

  // Messages about n.
  std::string_view tooFewVertices;
  Around tooManyVertices;  // n

  // The tables file.
  Around fileName;     // n
  Around fileHeader;   // n
  Around treeNumber;   // k
  Around treeByEdges;  // k
  Around2 result;      // n, N; also Label1 after a count
};

CountTexts EnglishCountTexts();
CountTexts SlovakCountTexts();
