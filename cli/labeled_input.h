// The input of check and draw: an edge list, then after an empty line the
// labels of vertices 1..n on one line, read as the workbench reads its boxes.
#pragma once

#include <string>

#include "cli/edition.h"
#include "try/workbench_state.h"

struct LabeledTree {
  bool accepted = false;
  std::string message;  // the rejection, in the edition's words
  TGraphDef tree;
  TNumbers numbers{};    // 1-based, 0 = unlabelled
  bool labeled = false;  // a labels' line was there
};

// With `labelsRequired` false a missing labels' line leaves the tree
// unlabelled; a line with the wrong count is rejected either way. Throws
// InputError, ConversionError.
LabeledTree ReadLabeledTree(const std::string& input, const Edition& edition, bool labelsRequired);
