// The text table of one edition. Every text the programs show or write lives
// in lang/en or lang/sk; code only joins the pieces with numbers.
#pragma once

#include "lang/count_texts.h"
#include "lang/find_texts.h"
#include "lang/platform_texts.h"
#include "lang/reader_texts.h"
#include "lang/try_texts.h"

struct Texts {
  FindTexts find;
  CountTexts count;
  TryTexts workbench;
};

const Texts& EnglishTexts();
const Texts& SlovakTexts();
// The edition this program was built with (edition_en or edition_sk).
const Texts& EditionTexts();
