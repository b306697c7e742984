#include "count/tree_tables_file.h"

#include <charconv>

#include "common/encoding.h"

namespace {

// Rows and columns are labelled by their last decimal digit (10 and 20 by 0).
char LastDigit(int x) { return static_cast<char>('0' + x % 10); }

constexpr std::string_view kLineEnd = "\r\n";
// Bytes gathered before they go to the file.
constexpr std::size_t kSendSize = std::size_t{1} << 20;

// Table row r (1-based) starts at (r - 1) * rowBytes; its cell c at 2 * c.
int RowBytes(int n) { return 2 * n + 2 + static_cast<int>(kLineEnd.size()); }

std::string TableTemplate(int n) {
  std::string text;
  for (int r = 1; r <= n; ++r) {
    text += LastDigit(r);
    text += '|';
    for (int c = 1; c <= n; ++c) text += "?|";
    text += kLineEnd;
  }
  text += "  ";
  for (int c = 1; c <= n; ++c) {
    text += LastDigit(c);
    text += ' ';
  }
  text += kLineEnd;
  text += kLineEnd;
  return text;
}

void AppendNumber(std::string& out, long long x) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, x).ptr;
  out.append(digits, end);
}

}  // namespace

std::string TablesFileName(int n, const CountTexts& texts) { return texts.fileName.With(n); }

TreeTablesFile::TreeTablesFile(int n, const CountTexts& texts)
    : TreeTablesFile(n, texts, nullptr) {}

TreeTablesFile::TreeTablesFile(int n, const CountTexts& texts, TextFileWriter& out)
    : TreeTablesFile(n, texts, &out) {}

TreeTablesFile::TreeTablesFile(int n, const CountTexts& texts, TextFileWriter* out)
    : n_(n),
      texts_(texts),
      name_(TablesFileName(n, texts)),
      own_(out ? nullptr : std::make_unique<TextFileWriter>(name_)),
      file_(out ? *out : *own_),
      encodedTreeNumber_{ToWindows1250(texts.treeNumber.before),
                         ToWindows1250(texts.treeNumber.after)},
      encodedTreeByEdges_{ToWindows1250(texts.treeByEdges.before),
                          ToWindows1250(texts.treeByEdges.after)},
      tableTemplate_(TableTemplate(n)) {
  pending_.reserve(kSendSize + 4096);
}

TreeTablesFile::~TreeTablesFile() {
  if (pending_.empty() || !file_.IsOpen()) return;
  try {
    Send();
  } catch (...) {
    // A failure here has nobody to tell; Close and Finish report theirs.
  }
}

void TreeTablesFile::Line(std::string_view windows1250) {
  pending_ += windows1250;
  pending_ += kLineEnd;
}

void TreeTablesFile::WriteTree(std::int32_t k, const TAdjTable& table, const TEdgeList& edges) {
  if (k == 1) {
    Line(ToWindows1250(texts_.fileHeader.With(n_)));
    Line({});
    Line({});
  }
  pending_ += encodedTreeNumber_[0];
  AppendNumber(pending_, k);
  Line(encodedTreeNumber_[1]);
  const std::size_t start = pending_.size();
  pending_ += tableTemplate_;
  const int rowBytes = RowBytes(n_);
  for (int r = 1; r <= n_; ++r) {
    char* row = pending_.data() + start + static_cast<std::size_t>((r - 1) * rowBytes);
    for (int c = 1; c <= n_; ++c) row[2 * c] = table[r][c];
  }
  pending_ += encodedTreeByEdges_[0];
  AppendNumber(pending_, k);
  Line(encodedTreeByEdges_[1]);
  for (const auto& [a, b] : edges) {
    AppendNumber(pending_, a);
    pending_ += ' ';
    AppendNumber(pending_, b);
    pending_ += kLineEnd;
  }
  pending_ += kLineEnd;
  pending_ += kLineEnd;
  SendIfFull();
}

void TreeTablesFile::SendIfFull() {
  if (pending_.size() >= kSendSize) Send();
}

void TreeTablesFile::Send() {
  file_.WriteBytes(pending_);
  pending_.clear();
}

void TreeTablesFile::Finish(std::int32_t treeCount) {
  Line({});
  Line(ToWindows1250(texts_.result.With(n_, treeCount)));
  Close();
}

void TreeTablesFile::Close() {
  if (!pending_.empty()) Send();
  if (own_) {
    own_->Close();
  } else {
    file_.Flush();
  }
}
