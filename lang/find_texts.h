// Texts of the find program.
#pragma once

#include "reader_texts.h"
#include "text_pieces.h"

struct FindTexts {
  ReaderTexts reader;
};

FindTexts EnglishFindTexts();
FindTexts SlovakFindTexts();
