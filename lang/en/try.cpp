#include "try_texts.h"

TryTexts EnglishTryTexts() {
  return TryTexts{};
}
