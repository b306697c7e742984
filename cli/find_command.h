// graceful find: the finder's search and report for the memo's text, or for
// every graph6 line of the input.
#pragma once

#include "cli/edition.h"
#include "cli/options.h"

// Returns the exit status. Throws FileError, InputError, ConversionError.
int RunFind(const FindOptions& options, const Edition& edition);
