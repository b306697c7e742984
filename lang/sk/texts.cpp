/*
 * Gathers the Slovak tables of the three programs into one shared object.
 */
#include "lang/texts.h"

const Texts& SlovakTexts() {
  // Built once, on the first call; later calls return the same object.
  static const Texts texts{
      .find = SlovakFindTexts(), .count = SlovakCountTexts(), .workbench = SlovakTryTexts()};
  return texts;
}
