/*
 * Writes the report of a search through one writer reference, file_, which stands either for a
 * writer the report owns or for one the caller lends. The title goes out in the constructor, then
 * come the labelings in the order of the calls, the summary and Close.
 */
#include "find/tables_report.h"

#include "find/labeling_format.h"
#include "find/labeling_table.h"

// file_ binds to *own_, which works because own_ is declared first in the class and so is
// constructed first. Swapping the two declarations would break this.
TablesReport::TablesReport(const FindTexts& texts, std::string path)
    : texts_(texts), own_(std::in_place, std::move(path)), file_(*own_) {
  WriteTitle();
}

// own_ stays empty here. Both arguments are kept by reference, so the texts and the writer must
// outlive the report.
TablesReport::TablesReport(const FindTexts& texts, TextFileWriter& out)
    : texts_(texts), file_(out) {
  WriteTitle();
}

void TablesReport::WriteTitle() {
  file_.WriteLine(texts_.tablesTitle);
  file_.WriteLine();
  // A file that takes not even these lines (a full disk) ends the click
  // before the search, not somewhere in it.
  file_.Flush();
}

void TablesReport::WriteLabeling(const TGraphDef& graph, std::int32_t k,
                                 const TLabeling& labeling) {
  const int n = graph.VertexCount;
  // With k = 3 the English line begins "LABELING 3: (" and the closing mark supplies its last
  // parenthesis.
  file_.WriteLine(std::string(texts_.labelingLineStart) + std::to_string(k) +
                  std::string(find_marks::kFileAfterCount) + LabelsInParentheses(labeling, n) +
                  std::string(find_marks::kFileLineEnd));
  const LabelingTable table = BuildLabelingTable(graph, labeling);
  // Table rows are numbered from 1, as vertices are.
  for (int r = 1; r <= n; ++r) file_.WriteLine(table.RowText(r));
  file_.WriteLine();
}

void TablesReport::WriteSummary(std::string_view summary) { file_.WriteLine(summary); }

void TablesReport::Close() {
  // A lent writer must stay open for whatever its owner writes next.
  if (own_) {
    own_->Close();
  } else {
    file_.Flush();
  }
}
