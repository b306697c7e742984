// tables.txt: the title and an empty line, a block for every labeling found
// (labeling line, board rows, empty line) and the summary line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lang/find_texts.h"
#include "common/graph.h"
#include "common/text_file.h"

class TablesReport {
 public:
  // Creates or replaces the file and writes the title and an empty line
  // through to it. Throws FileError.
  explicit TablesReport(const FindTexts& texts,
                        std::string path = std::string(find_marks::kTablesFile));
  // Writes the report into `out`, which several reports may follow each
  // other in; Close then only flushes it.
  TablesReport(const FindTexts& texts, TextFileWriter& out);

  void WriteLabeling(const TGraphDef& graph, std::int32_t k, const TLabeling& labeling);
  void WriteSummary(std::string_view summary);
  // Flushes and closes; the destructor closes too, keeping what was written.
  void Close();

 private:
  void WriteTitle();

  const FindTexts& texts_;
  std::optional<TextFileWriter> own_;
  TextFileWriter& file_;
};
