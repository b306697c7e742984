#include "count_texts.h"

CountTexts EnglishCountTexts() {
  return CountTexts{};
}
