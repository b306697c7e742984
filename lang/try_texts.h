// Texts of the try_ workbench.
#pragma once

#include <string_view>

#include "lang/reader_texts.h"
#include "lang/text_pieces.h"

// The context menu of the pictures and what it reports.
struct PictureTexts {
  std::string_view savePng;
  std::string_view saveSvg;
  std::string_view copy;
  std::string_view saveTitle;  // the file dialog's title
  // A file that cannot be written: before + file + middle + reason + after.
  std::string_view notSavedBefore;
  std::string_view notSavedMiddle;
  std::string_view notSavedAfter;
  std::string NotSaved(std::string_view file, std::string_view reason) const {
    return std::string(notSavedBefore) + std::string(file) + std::string(notSavedMiddle) +
           std::string(reason) + std::string(notSavedAfter);
  }
};

struct TryTexts {
  ReaderTexts reader;

  // Window and controls.
  std::string_view caption;
  std::string_view graphEdges;        // Label3
  std::string_view confirm;           // Button1
  std::string_view removeLeaves;      // Button7
  int removeLeavesFontHeight;         // Button7's Arial in pixels; 0 = the window's font
  std::string_view back;              // Button8
  std::string_view forward;           // Button9
  std::string_view enter;             // Button2
  std::string_view findAndRecommend;  // Button3 before the search
  std::string_view recommend;         // Button3 after it
  std::string_view fillFromSolution;  // Button5
  std::string_view showSolution;      // Button4
  std::string_view clearNumbers;      // Button6

  // Confirm.
  std::string_view prompt;             // Label5
  std::string_view vertexCountBefore;  // Label2: before + n + form
  NumberForms vertexCountForms;
  TextWithNumber boxHint;  // hint of box k

  // The fill check.
  TextWithTwoNumbers wrongNumber;   // vertex, number
  TextWithThreeNumbers sameNumber;  // vertex, other vertex, number

  // The search.
  TextWithNumber searchProgress;    // percent
  std::string_view searchingOne;    // Label1, more than 10 vertices
  std::string_view searchingHours;  // Label6, likewise

  // The recommendation.
  std::string_view countBefore;  // Label1: before + N + form + after
  NumberForms labelingForms;
  std::string_view countAfter;
  std::string_view foundOne;         // Label1, more than 10 vertices
  TextWithNumber recommendProgress;  // Label6: percent
  std::string_view fromWhich;
  std::string_view noneCorrespond;
  std::string_view allCorrespond;
  NumberForms correspondForms;  // after K
  std::string_view oneDoesNotCorrespond;
  std::string_view oneDoesCorrespond;
  TextWithNumber listItem;  // " (" + number + ")"
  std::string_view listEndCompletion;
  std::string_view listEndDiffering;
  std::string_view recommendToUse;     // Label4, a completion
  std::string_view recommendSolution;  // Label4, otherwise
  std::string_view which;              // Label8: which + difference phrase
  std::string_view differsInAll;
  std::string_view differsInOne;
  TextWithNumber differsInMany;  // m

  PictureTexts pictures;  // the context menu of the pictures
};

TryTexts EnglishTryTexts();
TryTexts SlovakTryTexts();
