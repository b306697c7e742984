#include "find/labeling_tables_file.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "common/encoding.h"
#include "find/labeling_format.h"

namespace {
// A block goes to the file as one piece, its lines ended as the writer ends
// a line, the empty line after the board included.
constexpr std::string_view kLineEnd = "\r\n";
// The most digits of a labeling's number k.
constexpr std::size_t kNumberRoom = 10;

char* Put(char* out, std::string_view bytes) {
  std::memcpy(out, bytes.data(), bytes.size());
  return out + bytes.size();
}

// The bytes of the title and the empty line, which the blocks follow.
std::size_t TitleBytes(const FindTexts& texts) {
  return ToWindows1250(texts.tablesTitle).size() + 2 * kLineEnd.size();
}
}  // namespace

LabelingTablesFile::LabelingTablesFile(const FindTexts& texts, const TGraphDef& graph,
                                       std::string path, std::size_t bufferSize)
    : texts_(texts),
      n_(graph.VertexCount),
      own_(std::in_place, std::move(path)),
      file_(*own_),
      table_(graph, kLineEnd),
      lineStart_(ToWindows1250(texts.labelingLineStart)),
      blocks_([this](std::string_view bytes) { file_.WriteThrough(bytes); }, TitleBytes(texts),
              bufferSize) {
  SetUp();
}

LabelingTablesFile::LabelingTablesFile(const FindTexts& texts, const TGraphDef& graph,
                                       TextFileWriter& out)
    : texts_(texts),
      n_(graph.VertexCount),
      file_(out),
      table_(graph, kLineEnd),
      lineStart_(ToWindows1250(texts.labelingLineStart)),
      blocks_([this](std::string_view bytes) { file_.WriteThrough(bytes); }, TitleBytes(texts)) {
  SetUp();
}

void LabelingTablesFile::SetUp() {
  std::size_t labelsRoom = 0;
  for (int label = 0; label <= n_; ++label) {
    AppendLabelInParentheses(labelTexts_[label], label);
    labelsRoom = std::max(labelsRoom, labelTexts_[label].size());
  }
  blockRoom_ = lineStart_.size() + kNumberRoom + find_marks::kFileAfterCount.size() +
               n_ * labelsRoom + find_marks::kFileLineEnd.size() + kLineEnd.size() + table_.Size() +
               kLineEnd.size();
  file_.WriteLine(texts_.tablesTitle);
  file_.WriteLine();
  // A file that takes not even these lines (a full disk) ends the click
  // before the search, not somewhere in it.
  file_.Flush();
}

void LabelingTablesFile::WriteLabeling(std::int32_t k, const TLabeling& labeling) {
  // Only the text before k can be other than ASCII, and it was converted
  // once: the block is made in the file's bytes where it is written from.
  char* const start = blocks_.Room(blockRoom_);
  char* out = Put(start, lineStart_);
  out = std::to_chars(out, out + kNumberRoom, k).ptr;
  out = Put(out, find_marks::kFileAfterCount);
  for (int v = 1; v <= n_; ++v) out = Put(out, labelTexts_[labeling.Labels[v]]);
  out = Put(out, find_marks::kFileLineEnd);
  out = Put(out, kLineEnd);
  out = table_.WriteRows(labeling, out);
  out = Put(out, kLineEnd);  // the empty line after the board
  blocks_.Add(static_cast<std::size_t>(out - start));
}

void LabelingTablesFile::WriteSummary(std::string_view summary) {
  blocks_.Append(ToWindows1250(summary));
  blocks_.Append(kLineEnd);
}

void LabelingTablesFile::Close() {
  blocks_.Finish();
  CloseFile();
}

void LabelingTablesFile::Close(StepPump& pump) {
  blocks_.Finish([&pump] { pump.Flush(); });
  CloseFile();
}

void LabelingTablesFile::CloseFile() {
  if (own_) {
    own_->Close();
  } else {
    file_.Flush();
  }
}
