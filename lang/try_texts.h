// Texts of the try program.
#pragma once

#include "reader_texts.h"
#include "text_pieces.h"

struct TryTexts {
};

TryTexts EnglishTryTexts();
TryTexts SlovakTryTexts();
