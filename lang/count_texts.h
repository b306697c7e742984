// Texts of the count program.
#pragma once

#include "reader_texts.h"
#include "text_pieces.h"

struct CountTexts {
};

CountTexts EnglishCountTexts();
CountTexts SlovakCountTexts();
