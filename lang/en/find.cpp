#include "lang/find_texts.h"

FindTexts EnglishFindTexts() {
  return FindTexts{
      EnglishFindReaderTexts(),
      "FIND Graceful Labeling",
      "Find graceful labelings",
      "Find only one labeling",
      "Searching...",
      "GRACEFUL LABBELINGS OF GIVEN GRAPH",
      "LABELING ",
      {"There are ", " graceful labelings."},
      "There is a graceful labeling.",
  };
}
