/*
 * Gathers the English tables of the three programs into one object that callers share by
 * reference.
 */
#include "lang/texts.h"

const Texts& EnglishTexts() {
  // Built on the first call and kept until the program exits, so references to it may be stored.
  static const Texts texts{
      .find = EnglishFindTexts(), .count = EnglishCountTexts(), .workbench = EnglishTryTexts()};
  return texts;
}
