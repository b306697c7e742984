#include "find_texts.h"

FindTexts EnglishFindTexts() {
  return FindTexts{
      EnglishFindReaderTexts(),
  };
}
