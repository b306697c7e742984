#include "texts.h"

const Texts& EditionTexts() { return SlovakTexts(); }
