/*
 * Makes Slovak the edition of the program it is linked into, in place of the English definition of
 * the same function.
 */
#include "lang/texts.h"

const Texts& EditionTexts() { return SlovakTexts(); }
