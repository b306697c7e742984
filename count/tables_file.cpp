/*
 * Writes the trees of a count as text, line by line, through one writer reference bound either to
 * a file the object opens itself or to a writer passed in. Blocks are expected from k = 1 upwards,
 * because the header goes out with the first one, and Finish or Close ends the output.
 */
#include "count/tables_file.h"

namespace {
// Rows and columns are labelled by their last decimal digit (10 and 20 by 0).
char LastDigit(int x) { return static_cast<char>('0' + x % 10); }
}  // namespace

std::string TablesFileName(int n, const CountTexts& texts) { return texts.fileName.With(n); }

// Members are initialised in declaration order: name_ must stay ahead of own_, and own_ ahead of
// file_, which refers into it.
TTablesFile::TTablesFile(int n, const CountTexts& texts)
    : n_(n),
      texts_(texts),
      name_(TablesFileName(n, texts)),
      own_(std::in_place, name_),
      file_(*own_) {}

// own_ stays empty here, which is how Close tells the two cases apart; out must outlive this
// object.
TTablesFile::TTablesFile(int n, const CountTexts& texts, TextFileWriter& out)
    : n_(n), texts_(texts), name_(TablesFileName(n, texts)), file_(out) {}

void TTablesFile::WriteTree(std::int32_t k, const TAdjTable& table, const TEdgeList& edges) {
  if (k == 1) {
    file_.WriteLine(texts_.fileHeader.With(n_));
    file_.WriteLine();
    file_.WriteLine();
  }
  file_.WriteLine(texts_.treeNumber.With(k));
  std::string line;
  for (int r = 1; r <= n_; ++r) {
    line.assign(1, LastDigit(r));
    line += '|';
    for (int c = 1; c <= n_; ++c) {
      line += table[r][c];
      line += '|';
    }
    file_.WriteLine(line);
  }
  // The two spaces take the place of a row's label and bar, so digit c lands under cell c.
  line = "  ";
  for (int c = 1; c <= n_; ++c) {
    line += LastDigit(c);
    line += ' ';
  }
  file_.WriteLine(line);
  file_.WriteLine();
  file_.WriteLine(texts_.treeByEdges.With(k));
  for (const auto& [a, b] : edges) file_.WriteLine(std::to_string(a) + " " + std::to_string(b));
  file_.WriteLine();
  file_.WriteLine();
}

void TTablesFile::Finish(std::int32_t treeCount) {
  file_.WriteLine();
  file_.WriteLine(texts_.result.With(n_, treeCount));
  Close();
}

void TTablesFile::Close() {
  if (own_) {
    own_->Close();
  } else {
    file_.Flush();
  }
}
