#include "find/labeling_tables_file.h"

#include "find/labeling_format.h"

namespace {
// A block goes to the file in one write: the writer ends its last line, the
// lines inside end as the writer ends a line.
constexpr std::string_view kLineEnd = "\r\n";
}  // namespace

LabelingTablesFile::LabelingTablesFile(const FindTexts& texts, const TGraphDef& graph,
                                       std::string path)
    : texts_(texts),
      n_(graph.VertexCount),
      own_(std::in_place, std::move(path)),
      file_(*own_),
      table_(graph, kLineEnd) {
  WriteTitle();
}

LabelingTablesFile::LabelingTablesFile(const FindTexts& texts, const TGraphDef& graph,
                                       TextFileWriter& out)
    : texts_(texts), n_(graph.VertexCount), file_(out), table_(graph, kLineEnd) {
  WriteTitle();
}

void LabelingTablesFile::WriteTitle() {
  file_.WriteLine(texts_.tablesTitle);
  file_.WriteLine();
  // A file that takes not even these lines (a full disk) ends the click
  // before the search, not somewhere in it.
  file_.Flush();
}

void LabelingTablesFile::WriteLabeling(std::int32_t k, const TLabeling& labeling) {
  block_.assign(texts_.labelingLineStart);
  AppendNumber(block_, k);
  block_ += find_marks::kFileAfterCount;
  AppendLabelsInParentheses(block_, labeling, n_);
  block_ += find_marks::kFileLineEnd;
  block_ += kLineEnd;
  block_ += table_.Rows(labeling);
  file_.WriteLine(block_);  // its line end closes the empty line after the board
}

void LabelingTablesFile::WriteSummary(std::string_view summary) { file_.WriteLine(summary); }

void LabelingTablesFile::Close() {
  if (own_) {
    own_->Close();
  } else {
    file_.Flush();
  }
}
