#include "find/labeling_tables_file.h"

#include "common/encoding.h"
#include "find/labeling_format.h"

namespace {
// A block goes to the file in one write, its lines ended as the writer ends
// a line, the empty line after the board included.
constexpr std::string_view kLineEnd = "\r\n";
}  // namespace

LabelingTablesFile::LabelingTablesFile(const FindTexts& texts, const TGraphDef& graph,
                                       std::string path)
    : texts_(texts),
      n_(graph.VertexCount),
      own_(std::in_place, std::move(path)),
      file_(*own_),
      table_(graph, kLineEnd),
      lineStart_(ToWindows1250(texts.labelingLineStart)) {
  WriteTitle();
}

LabelingTablesFile::LabelingTablesFile(const FindTexts& texts, const TGraphDef& graph,
                                       TextFileWriter& out)
    : texts_(texts),
      n_(graph.VertexCount),
      file_(out),
      table_(graph, kLineEnd),
      lineStart_(ToWindows1250(texts.labelingLineStart)) {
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
  // Only the text before k can be other than ASCII, and it was converted
  // once: the block is made in the file's bytes and written as it is.
  block_.assign(lineStart_);
  AppendNumber(block_, k);
  block_ += find_marks::kFileAfterCount;
  AppendLabelsInParentheses(block_, labeling, n_);
  block_ += find_marks::kFileLineEnd;
  block_ += kLineEnd;
  block_ += table_.Rows(labeling);
  block_ += kLineEnd;  // the empty line after the board
  file_.WriteBytes(block_);
}

void LabelingTablesFile::WriteSummary(std::string_view summary) { file_.WriteLine(summary); }

void LabelingTablesFile::Close() {
  if (own_) {
    own_->Close();
  } else {
    file_.Flush();
  }
}
