/*
 * Checks one labeled tree and prints a verdict, then the repeated and the missing differences
 * where there are any.
 */
#include "cli/check_command.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/labeled_input.h"
#include "cli/labeling_check.h"
#include "cli/output.h"

namespace {

// Differences 2 and 5 come out as the text of before, then "2, 5."; callers leave out empty lists,
// which would give a bare period.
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
  const LabeledTree read = ReadLabeledTree(options.input, edition, true);
  if (!read.accepted) {
    Reject(read.message);
    return kBadInput;
  }

  // The verdict line and the exit status both come from check.Graceful(), so they cannot disagree.
  const DifferenceCheck check = CheckDifferences(read.tree, read.numbers);
  Output out("");
  const CommandTexts& texts = edition.command;
  out.WriteLine(check.Graceful() ? texts.graceful : texts.notGraceful);
  if (!check.repeated.empty()) out.WriteLine(Listed(texts.repeatedDifferences, check.repeated));
  if (!check.missing.empty()) out.WriteLine(Listed(texts.missingDifferences, check.missing));
  out.Close();
  return check.Graceful() ? 0 : kFailed;
}
