// tables.txt: the title and an empty line, a block for every labeling found
// (labeling line, board rows, empty line) and the summary line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/graph.h"
#include "common/text_file.h"
#include "find/labeling_table.h"
#include "lang/find_texts.h"

class LabelingTablesFile {
 public:
  // Creates or replaces the file for the labelings of `graph` and writes the
  // title and an empty line through to it. Throws FileError.
  LabelingTablesFile(const FindTexts& texts, const TGraphDef& graph,
                     std::string path = std::string(find_marks::kTablesFile));
  // Writes the report into `out` instead, which several reports may follow
  // each other in; Close then only flushes it.
  LabelingTablesFile(const FindTexts& texts, const TGraphDef& graph, TextFileWriter& out);

  void WriteLabeling(std::int32_t k, const TLabeling& labeling);
  void WriteSummary(std::string_view summary);
  // Flushes and closes; the destructor closes too, keeping what was written.
  void Close();

 private:
  void WriteTitle();

  const FindTexts& texts_;
  int n_;
  std::optional<TextFileWriter> own_;  // the file, when the report made it
  TextFileWriter& file_;
  LabelingTable table_;
  std::string lineStart_;  // texts_.labelingLineStart in the file's code page
  std::string block_;      // reused for every labeling
};
