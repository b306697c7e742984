// The tables file of a count, "tables(n).txt" in the current directory: a
// header, one block per tree (its adjacency table and its edges) and the
// final count. Write failures throw FileError.
#pragma once

#include <cstdint>
#include <string>

#include "lang/count_texts.h"
#include "common/text_file.h"
#include "count/tree_enumeration.h"

std::string TablesFileName(int n, const CountTexts& texts);

class TreeTablesFile {
 public:
  // Creates or replaces the file.
  TreeTablesFile(int n, const CountTexts& texts);

  // Block k; the header goes before block 1.
  void WriteTree(std::int32_t k, const TAdjTable& table, const TEdgeList& edges);
  // The final count, then closes the file.
  void Finish(std::int32_t treeCount);
  // Closes what has been written (a count that was stopped gets no trailer).
  void Close() { file_.Close(); }
  const std::string& Name() const { return name_; }

 private:
  int n_;
  CountTexts texts_;
  std::string name_;
  TextFileWriter file_;
};
