// tables.txt: the title and an empty line, a block for every labeling found
// (labeling line, board rows, empty line) and the summary line.
//
// The blocks are made in the file's bytes straight into large buffers that a
// second thread writes while the search goes on (WriteBehind). A failure to
// write surfaces as FileError from a later WriteLabeling, WriteSummary or
// Close, at most one buffer later.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/graph.h"
#include "common/step_pump.h"
#include "common/text_file.h"
#include "common/write_behind.h"
#include "find/labeling_table.h"
#include "lang/find_texts.h"

class LabelingTablesFile {
 public:
  // Creates or replaces the file for the labelings of `graph` and writes the
  // title and an empty line through to it. Throws FileError.
  LabelingTablesFile(const FindTexts& texts, const TGraphDef& graph,
                     std::string path = std::string(find_marks::kTablesFile),
                     std::size_t bufferSize = WriteBehind::kBufferSize);
  // Writes the report into `out` instead, which several reports may follow
  // each other in; Close then only flushes it.
  LabelingTablesFile(const FindTexts& texts, const TGraphDef& graph, TextFileWriter& out);

  void WriteLabeling(std::int32_t k, const TLabeling& labeling);
  void WriteSummary(std::string_view summary);
  // Writes what is left, waits until it is written and closes the file; the
  // destructor does so too, keeping what was written. While Close waits,
  // `pump` lets a window handle its events.
  void Close();
  void Close(StepPump& pump);

 private:
  void SetUp();
  void CloseFile();

  const FindTexts& texts_;
  int n_;
  std::optional<TextFileWriter> own_;  // the file, when the report made it
  TextFileWriter& file_;
  LabelingTable table_;
  std::string lineStart_;  // texts_.labelingLineStart in the file's code page
  // "(label)" for every label, as the labeling line shows it.
  std::array<std::string, kMaxVertices + 1> labelTexts_;
  std::size_t blockRoom_;  // the most bytes a block takes
  WriteBehind blocks_;     // last: written out before the file closes
};
