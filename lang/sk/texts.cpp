#include "lang/texts.h"

const Texts& SlovakTexts() {
  static const Texts texts{SlovakFindTexts(), SlovakCountTexts(), SlovakTryTexts()};
  return texts;
}
