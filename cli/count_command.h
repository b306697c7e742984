// graceful count N: the counter window's tables file for n, or its classes
// as JSON Lines.
#pragma once

#include "cli/edition.h"
#include "cli/options.h"

// Returns the exit status. Throws FileError.
int RunCount(const CountOptions& options, const Edition& edition);
