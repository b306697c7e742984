#include "count_texts.h"

CountTexts SlovakCountTexts() {
  return CountTexts{};
}
