// The tables file of a count, "tables(n).txt" in the current directory: a
// header, one block per tree (its adjacency table and its edges) and the
// final count. Write failures throw FileError.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "lang/count_texts.h"
#include "common/text_file.h"
#include "count/tree_enumeration.h"

std::string TablesFileName(int n, const CountTexts& texts);

class TTablesFile {
 public:
  // Creates or replaces the file.
  TTablesFile(int n, const CountTexts& texts);
  // Writes into `out` instead (the command line's output); Finish and Close
  // then only flush it.
  TTablesFile(int n, const CountTexts& texts, TextFileWriter& out);

  // Block k; the header goes before block 1.
  void WriteTree(std::int32_t k, const TAdjTable& table, const TEdgeList& edges);
  // The final count, then closes the file.
  void Finish(std::int32_t treeCount);
  // Closes what has been written (a count that was stopped gets no trailer).
  void Close();
  const std::string& Name() const { return name_; }

 private:
  int n_;
  CountTexts texts_;
  std::string name_;
  std::optional<TextFileWriter> own_;
  TextFileWriter& file_;
};
