/*
 * Builds the texts for labelings and results by appending to the caller's string, the single-line
 * formatter and the summary returning a new one.
 */
#include "find/labeling_format.h"

#include <charconv>

void AppendNumber(std::string& text, std::int32_t k) {
  // The longest std::int32_t, -2147483648, takes 11 characters, so the conversion cannot run out
  // of room.
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, k).ptr;
  text.append(digits, end);
}

void AppendLabelInParentheses(std::string& text, int label) {
  text += find_marks::kLabelOpen;
  AppendNumber(text, label);
  text += find_marks::kLabelClose;
}

void AppendLabelsInParentheses(std::string& text, const TLabeling& labeling, int n) {
  for (int v = 1; v <= n; ++v) AppendLabelInParentheses(text, labeling.Labels[v]);
}

void AppendLabelingLine(std::string& text, std::int32_t k, const TLabeling& labeling, int n) {
  AppendNumber(text, k);
  text += find_marks::kAfterCount;
  AppendLabelsInParentheses(text, labeling, n);
}

std::string FormatLabelingLine(std::int32_t k, const TLabeling& labeling, int n) {
  std::string text;
  AppendLabelingLine(text, k, labeling, n);
  return text;
}

std::string SummaryText(const SearchResult& result, const FindTexts& texts) {
  // A search that did not end at its first labeling gets the count text, even when the count is 0.
  if (result.endedAtFirst) return std::string(texts.oneLabelingSummary);
  return texts.countSummary.With(result.count);
}
