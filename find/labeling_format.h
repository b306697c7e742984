// The texts that find joins from a labeling or a search result.
#pragma once

#include <cstdint>
#include <string>

#include "common/graph.h"
#include "find/engines/graceful_search.h"
#include "lang/find_texts.h"

// Appends "(" label ")".
void AppendLabelInParentheses(std::string& text, int label);
// Appends "(" Labels[v] ")" for v = 1..n.
void AppendLabelsInParentheses(std::string& text, const TLabeling& labeling, int n);

// Appends the Memo2 line of the k-th labeling, e.g. "3: (1)(3)(2)". A search
// that lists many labelings reuses one string for all of them.
void AppendLabelingLine(std::string& text, std::int32_t k, const TLabeling& labeling, int n);
std::string FormatLabelingLine(std::int32_t k, const TLabeling& labeling, int n);

// Appends k in decimal.
void AppendNumber(std::string& text, std::int32_t k);

// The closing line for Label1 and tables.txt.
std::string SummaryText(const SearchResult& result, const FindTexts& texts);
