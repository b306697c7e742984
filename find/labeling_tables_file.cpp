#include "find/labeling_tables_file.h"

#include "find/labeling_format.h"
#include "find/labeling_table.h"

LabelingTablesFile::LabelingTablesFile(const FindTexts& texts, std::string path)
    : texts_(texts), file_(std::move(path)) {
  file_.WriteLine(texts_.tablesTitle);
  file_.WriteLine();
  // A file that takes not even these lines (a full disk) ends the click
  // before the search, not somewhere in it.
  file_.Flush();
}

void LabelingTablesFile::WriteLabeling(const TGraphDef& graph, std::int32_t k,
                                       const TLabeling& labeling) {
  const int n = graph.VertexCount;
  file_.WriteLine(std::string(texts_.labelingLineStart) + std::to_string(k) +
                  std::string(find_marks::kFileAfterCount) + LabelsInParentheses(labeling, n) +
                  std::string(find_marks::kFileLineEnd));
  const LabelingTable table = BuildLabelingTable(graph, labeling);
  for (int r = 1; r <= n; ++r) file_.WriteLine(table.RowText(r));
  file_.WriteLine();
}

void LabelingTablesFile::WriteSummary(std::string_view summary) { file_.WriteLine(summary); }

void LabelingTablesFile::Close() { file_.Close(); }
