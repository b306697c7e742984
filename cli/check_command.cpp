#include "cli/check_command.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/input.h"
#include "cli/labeling_check.h"
#include "cli/output.h"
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

std::string Listed(std::string_view before, const std::vector<int>& differences) {
  std::string text(before);
  for (std::size_t i = 0; i < differences.size(); ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(differences[i]);
  }
  return text + ".";
}

void Reject(const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); }

}  // namespace

int RunCheck(const CheckOptions& options, const Edition& edition) {
  const std::vector<std::string> lines = ReadAllLines(options.input);
  const EdgeListResult read = ReadEdgeList(lines, edition.texts.find.reader);
  if (!read.accepted) {
    Reject(read.message);
    return kBadInput;
  }
  const int n = read.graph.VertexCount;
  const std::vector<std::string> labels = Tokens(LabelsLine(lines));
  if (static_cast<int>(labels.size()) != n) {
    Reject(edition.command.labelCount.With(static_cast<long long>(labels.size()), n));
    return kBadInput;
  }
  // The workbench's own reading of its boxes, with its messages.
  TWorkbenchState state;
  state.Tree = read.graph;
  TBoxTexts boxes;
  for (int v = 1; v <= n; ++v) boxes[v] = labels[v - 1];
  const TFillCheck fill = CheckFill(state, boxes, edition.texts.workbench);
  if (!fill.accepted) {
    Reject(fill.message);
    return kBadInput;
  }

  const DifferenceCheck check = CheckDifferences(read.graph, state.Fill);
  Output out("");
  const CommandTexts& texts = edition.command;
  out.WriteLine(check.Graceful() ? texts.graceful : texts.notGraceful);
  if (!check.repeated.empty()) out.WriteLine(Listed(texts.repeatedDifferences, check.repeated));
  if (!check.missing.empty()) out.WriteLine(Listed(texts.missingDifferences, check.missing));
  out.Close();
  return check.Graceful() ? 0 : kFailed;
}
