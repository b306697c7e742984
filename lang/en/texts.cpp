#include "lang/texts.h"

const Texts& EnglishTexts() {
  static const Texts texts{EnglishFindTexts(), EnglishCountTexts(), EnglishTryTexts()};
  return texts;
}
