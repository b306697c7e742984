// graceful draw: the workbench's picture of a tree typed as an edge list,
// with its labels and edge marks when a labels' line follows, or the
// chessboard of the labeling, as SVG, PNG or (the tree) TikZ.
#pragma once

#include "cli/edition.h"
#include "cli/options.h"

// 0 when drawn, kBadInput for input the workbench would reject. Throws
// InputError, ConversionError, FileError. Only SVG and PNG start Qt.
int RunDraw(const DrawOptions& options, const Edition& edition);
