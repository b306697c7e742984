/*
 * Supplies the reader's English rejection messages in two variants, both built by one helper so
 * that the shared wording exists once.
 */
#include "lang/reader_texts.h"

namespace {
// The argument is stored as a view, not copied, so its characters must outlive the table. Both
// callers pass string literals, which last for the whole run.
ReaderTexts EnglishReaderTexts(std::string_view vertexNotIncludedBefore) {
  return ReaderTexts{
      .tooManyVertices = {.before = "Too many vertices: ", .after = " (maximum is 20)."},
      .wrongNumber = {.before = "Error in line ", .after = " (wrong number)."},
      .badEdge = {.before = "Error in line ", .after = " (incorrectly defined edge)."},
      .linesEqual = {.before = "Error: lines ", .middle = " and ", .after = " are equal."},
      .vertexNotIncluded = {.before = vertexNotIncludedBefore,
                            .after = " is not included in graph definition."},
  };
}
}  // namespace

// With vertex 4 the two variants begin "Error: vertice 4" and "Error: vertex 4".
ReaderTexts EnglishFindReaderTexts() { return EnglishReaderTexts("Error: vertice "); }
ReaderTexts EnglishTryReaderTexts() { return EnglishReaderTexts("Error: vertex "); }
