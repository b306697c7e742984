// tables.txt: the title and an empty line, a block for every labeling found
// (labeling line, board rows, empty line) and the summary line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lang/find_texts.h"
#include "common/graph.h"
#include "common/text_file.h"

class LabelingTablesFile {
 public:
  // Creates or replaces the file and writes the title and an empty line
  // through to it. Throws FileError.
  explicit LabelingTablesFile(const FindTexts& texts,
                              std::string path = std::string(find_marks::kTablesFile));

  void WriteLabeling(const TGraphDef& graph, std::int32_t k, const TLabeling& labeling);
  void WriteSummary(std::string_view summary);
  // Flushes and closes; the destructor closes too, keeping what was written.
  void Close();

 private:
  const FindTexts& texts_;
  TextFileWriter file_;
};
