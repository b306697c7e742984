// Texts of the find program.
#pragma once

#include <string_view>

#include "lang/reader_texts.h"
#include "lang/text_pieces.h"

struct FindTexts {
  ReaderTexts reader;
  std::string_view windowTitle;
  std::string_view button1;
  std::string_view checkBox1;
  std::string_view searching;           // Label1 while the search runs
  std::string_view tablesTitle;         // first line of tables.txt
  std::string_view labelingLineStart;   // before k in a labeling line of tables.txt
  TextWithNumber countSummary;          // k
  std::string_view oneLabelingSummary;  // the only-one mode stopped at a labeling
};

FindTexts EnglishFindTexts();
FindTexts SlovakFindTexts();

// The pieces of find's output that are the same in both editions.
namespace find_marks {
inline constexpr std::string_view kTablesFile = "tables.txt";
inline constexpr std::string_view kAfterCount = ": ";  // memo line: k, ": ", labels
inline constexpr std::string_view kFileAfterCount =
    ": (";  // file line: start, k, ": (", labels, ")"
inline constexpr std::string_view kFileLineEnd = ")";
inline constexpr std::string_view kLabelOpen = "(";
inline constexpr std::string_view kLabelClose = ")";
inline constexpr char kBar = '|';
inline constexpr char kDiagonal = '=';
inline constexpr char kEdge = '*';
inline constexpr char kEmpty = ' ';
}  // namespace find_marks
