/*
 * Pairs the window texts and command texts of one language.
 */
#include "cli/edition.h"

Edition EditionNamed(std::string_view name) {
  // Edition holds only a reference to these, so they must outlive the call.
  static const CommandTexts english = EnglishCommandTexts();
  static const CommandTexts slovak = SlovakCommandTexts();
  if (name == kSlovakEdition) return {SlovakTexts(), slovak};
  return {EnglishTexts(), english};
}
