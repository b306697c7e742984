#include "find_texts.h"

FindTexts SlovakFindTexts() {
  return FindTexts{
      SlovakReaderTexts(),
  };
}
