#include "try_texts.h"

TryTexts SlovakTryTexts() {
  return TryTexts{};
}
