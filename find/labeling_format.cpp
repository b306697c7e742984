#include "find/labeling_format.h"

std::string LabelsInParentheses(const TLabeling& labeling, int n) {
  std::string text;
  for (int v = 1; v <= n; ++v) {
    text += find_marks::kLabelOpen;
    text += std::to_string(labeling.Labels[v]);
    text += find_marks::kLabelClose;
  }
  return text;
}

std::string FormatLabelingLine(std::int32_t k, const TLabeling& labeling, int n) {
  return std::to_string(k) + std::string(find_marks::kAfterCount) +
         LabelsInParentheses(labeling, n);
}

std::string SummaryText(const SearchResult& result, const FindTexts& texts) {
  if (result.endedAtFirst) return std::string(texts.oneLabelingSummary);
  return texts.countSummary.With(result.count);
}
