// The command line carries both editions and picks one per run (--edition),
// where each window links the one it was built with.
#pragma once

#include <string_view>

#include "lang/command_texts.h"
#include "lang/texts.h"

struct Edition {
  const Texts& texts;
  const CommandTexts& command;
};

inline constexpr std::string_view kEnglishEdition = "en";
inline constexpr std::string_view kSlovakEdition = "sk";

// name is kEnglishEdition or kSlovakEdition (the option's validator sees to it).
Edition EditionNamed(std::string_view name);
