#include "lang/reader_texts.h"

namespace {
ReaderTexts EnglishReaderTexts(std::string_view vertexNotIncludedBefore) {
  return ReaderTexts{
      {"Too many vertices: ", " (maximum is 20)."},
      {"Error in line ", " (wrong number)."},
      {"Error in line ", " (incorrectly defined edge)."},
      {"Error: lines ", " and ", " are equal."},
      {vertexNotIncludedBefore, " is not included in graph definition."},
  };
}
}  // namespace

ReaderTexts EnglishFindReaderTexts() { return EnglishReaderTexts("Error: vertice "); }
ReaderTexts EnglishTryReaderTexts() { return EnglishReaderTexts("Error: vertex "); }
