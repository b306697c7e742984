/*
 * Builds the output as bytes in memory: a tree's block is a copy of a table template with its
 * stars, numbers and edges filled in, and blocks gather in pending_ until there is enough to send.
 * AppendBlock changes only the string it is given, so blocks can also be built elsewhere and
 * handed to WriteBlocks, which sends pending_ first to keep the order. Finish or Close sends the
 * remainder.
 */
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
    for (int c = 1; c <= n; ++c) {
      text += r == c ? '=' : ' ';
      text += '|';
    }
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

// A long long takes at most 20 characters with its sign, so to_chars cannot run out of room and
// its error code is not checked.
void AppendNumber(std::string& out, long long x) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, x).ptr;
  out.append(digits, end);
}

void AppendLine(std::string& out, std::string_view windows1250) {
  out += windows1250;
  out += kLineEnd;
}

}  // namespace

std::string TablesFileName(int n, const CountTexts& texts) { return texts.fileName.With(n); }

TreeTablesFile::TreeTablesFile(int n, const CountTexts& texts)
    : TreeTablesFile(n, texts, nullptr) {}

TreeTablesFile::TreeTablesFile(int n, const CountTexts& texts, TextFileWriter& out)
    : TreeTablesFile(n, texts, &out) {}

// The other two constructors end up here. own_ must be initialised before file_, which refers to
// *own_ when out is null.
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
      header_(ToWindows1250(texts.fileHeader.With(n)) + std::string(kLineEnd) +
              std::string(kLineEnd) + std::string(kLineEnd)),
      tableTemplate_(TableTemplate(n)) {
  // The extra room lets the block that crosses kSendSize fit, up to 4096 bytes, before the buffer
  // has to grow.
  pending_.reserve(kSendSize + 4096);
}

TreeTablesFile::~TreeTablesFile() {
  // After a successful Close pending_ is empty, so this returns at once.
  if (pending_.empty() || !file_.IsOpen()) return;
  try {
    Send();
  } catch (...) {
    // A failure here has nobody to tell; Close and Finish report theirs.
  }
}

void TreeTablesFile::WriteTree(std::int32_t k, const TEdgeList& edges) {
  AppendBlock(pending_, k, edges);
  SendIfFull();
}

void TreeTablesFile::AppendBlock(std::string& out, std::int32_t k, const TEdgeList& edges) const {
  if (k == 1) out += header_;
  out += encodedTreeNumber_[0];
  AppendNumber(out, k);
  AppendLine(out, encodedTreeNumber_[1]);
  const std::size_t start = out.size();
  out += tableTemplate_;
  const auto rowBytes = static_cast<std::size_t>(RowBytes(n_));
  // Taken only after the template is appended, since appending may move the buffer; nothing may be
  // appended while it is in use.
  char* table = out.data() + start;
  for (const auto& [a, b] : edges) {
    // An edge marks both symmetric cells. With n = 4 a row has 12 bytes, so edge (1, 3) puts stars
    // at offsets 6 and 26.
    table[(a - 1) * rowBytes + 2 * b] = '*';
    table[(b - 1) * rowBytes + 2 * a] = '*';
  }
  out += encodedTreeByEdges_[0];
  AppendNumber(out, k);
  AppendLine(out, encodedTreeByEdges_[1]);
  for (const auto& [a, b] : edges) {
    AppendNumber(out, a);
    out += ' ';
    AppendNumber(out, b);
    out += kLineEnd;
  }
  out += kLineEnd;
  out += kLineEnd;
}

void TreeTablesFile::WriteBlocks(std::int32_t, std::string_view bytes) {
  if (!pending_.empty()) Send();
  file_.WriteBytes(bytes);
}

void TreeTablesFile::SendIfFull() {
  if (pending_.size() >= kSendSize) Send();
}

// pending_ is cleared only once the write has returned: if it throws, the bytes stay for a later
// attempt.
void TreeTablesFile::Send() {
  file_.WriteBytes(pending_);
  pending_.clear();
}

void TreeTablesFile::Finish(std::int32_t treeCount) {
  AppendLine(pending_, {});
  AppendLine(pending_, ToWindows1250(texts_.result.With(n_, treeCount)));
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
