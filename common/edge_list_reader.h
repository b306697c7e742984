// Reads and checks the edge list typed into Memo1.
#pragma once

#include <string>
#include <vector>

#include "common/graph.h"
#include "lang/reader_texts.h"

struct EdgeListResult {
  bool accepted = false;
  TGraphDef graph;      // valid when accepted
  std::string message;  // the rejection, when not accepted
};

// lines: the memo's lines by index; an index past the end reads as empty.
// A token that is no integer throws ConversionError.
EdgeListResult ReadEdgeList(const std::vector<std::string>& lines, const ReaderTexts& texts);
