#include "cli/labeled_input.h"

#include <string_view>
#include <vector>

#include "cli/input.h"
#include "common/edge_list_reader.h"
#include "try/fill_check.h"

namespace {

// The labels' line: the first line with text after the empty line that ends
// the edge list (the reader stops there; its first line is always read).
std::string LabelsLine(const std::vector<std::string>& lines) {
  std::size_t j = 1;
  while (j < lines.size() && !lines[j].empty()) ++j;
  while (j < lines.size() && lines[j].empty()) ++j;
  return j < lines.size() ? lines[j] : std::string();
}

// The labels split at blanks and tabs.
std::vector<std::string> Tokens(std::string_view line) {
  std::vector<std::string> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t end = i;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    if (end > i) tokens.emplace_back(line.substr(i, end - i));
    i = end;
  }
  return tokens;
}

LabeledTree Rejected(std::string message) {
  LabeledTree result;
  result.message = std::move(message);
  return result;
}

}  // namespace

LabeledTree ReadLabeledTree(const std::string& input, const Edition& edition, bool labelsRequired) {
  const std::vector<std::string> lines = ReadAllLines(input);
  const EdgeListResult read = ReadEdgeList(lines, edition.texts.find.reader);
  if (!read.accepted) return Rejected(read.message);
  LabeledTree result;
  result.tree = read.graph;
  const int n = read.graph.VertexCount;
  const std::vector<std::string> labels = Tokens(LabelsLine(lines));
  if (labels.empty() && !labelsRequired) {
    result.accepted = true;
    return result;
  }
  if (static_cast<int>(labels.size()) != n) {
    return Rejected(edition.command.labelCount.With(static_cast<long long>(labels.size()), n));
  }
  // The workbench's own reading of its boxes, with its messages.
  TWorkbenchState state;
  state.Tree = read.graph;
  TBoxTexts boxes;
  for (int v = 1; v <= n; ++v) boxes[v] = labels[v - 1];
  const TFillCheck fill = CheckFill(state, boxes, edition.texts.workbench);
  if (!fill.accepted) return Rejected(fill.message);
  result.accepted = true;
  result.labeled = true;
  result.numbers = state.Fill;
  return result;
}
