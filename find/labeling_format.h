// The texts that find joins from a labeling or a search result.
#pragma once

#include <cstdint>
#include <string>

#include "lang/find_texts.h"
#include "find/graceful_search.h"
#include "common/graph.h"

// "(" Labels[v] ")" for v = 1..n.
std::string LabelsInParentheses(const TLabeling& labeling, int n);

// The Memo2 line of the k-th labeling, e.g. "3: (1)(3)(2)".
std::string FormatLabelingLine(std::int32_t k, const TLabeling& labeling, int n);

// The closing line for Label1 and tables.txt.
std::string SummaryText(const SearchResult& result, const FindTexts& texts);
