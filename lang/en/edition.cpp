/*
 * Makes English the edition of the program it is linked into; the Slovak edition file defines the
 * same function, so only one of them can be linked.
 */
#include "texts.h"

const Texts& EditionTexts() { return EnglishTexts(); }
