// graceful check: an edge list, an empty line, then the labels of vertices
// 1..n on one line. Says whether the labeling is graceful and, if not,
// which differences repeat and which are missing.
#pragma once

#include "cli/edition.h"
#include "cli/options.h"

// 0 when graceful, kFailed when not, kBadInput for input the finder or the
// workbench would reject. Throws InputError, ConversionError, FileError.
int RunCheck(const CheckOptions& options, const Edition& edition);
