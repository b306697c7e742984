// The tables file of a count, "tables(n).txt" in the current directory: a
// header, one block per tree (its adjacency table and its edges) and the
// final count. Write failures throw FileError.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/text_file.h"
#include "count/classes/tree_sink.h"
#include "count/classes/tree_tables.h"
#include "lang/count_texts.h"

std::string TablesFileName(int n, const CountTexts& texts);

class TreeTablesFile : public TTreeBlocks {
 public:
  // Creates or replaces the file.
  TreeTablesFile(int n, const CountTexts& texts);
  // Writes into `out` instead (the command line's output); Finish and Close
  // then only flush it.
  TreeTablesFile(int n, const CountTexts& texts, TextFileWriter& out);
  // Hands over what is still buffered (errors are left to Close and Finish).
  ~TreeTablesFile() override;
  TreeTablesFile(const TreeTablesFile&) = delete;
  TreeTablesFile& operator=(const TreeTablesFile&) = delete;

  // Block k of the tree with these edges (row-major order); its table is
  // drawn from them. The header goes before block 1.
  void WriteTree(std::int32_t k, const TEdgeList& edges);
  // The same block appended to out; safe from several threads at once.
  void AppendBlock(std::string& out, std::int32_t k, const TEdgeList& edges) const override;
  // Blocks made by AppendBlock, after those written so far.
  void WriteBlocks(std::int32_t lastK, std::string_view bytes) override;
  // The final count, then closes the file.
  void Finish(std::int32_t treeCount);
  // Closes what has been written (a count that was stopped gets no trailer).
  void Close();
  const std::string& Name() const { return name_; }

 private:
  // Writes into *out, or into a file of its own when out is null.
  TreeTablesFile(int n, const CountTexts& texts, TextFileWriter* out);
  void SendIfFull();
  void Send();

  int n_;
  CountTexts texts_;
  std::string name_;
  std::unique_ptr<TextFileWriter> own_;  // the file, when this made it
  TextFileWriter& file_;
  // A count at 20 vertices writes 0.9 GB in some 800,000 blocks: each block
  // is copied from a template made once per count, its stars and numbers
  // filled in, and the bytes go out in large pieces.
  std::string encodedTreeNumber_[2];  // the text around k, in Windows-1250
  std::string encodedTreeByEdges_[2];
  std::string header_;         // the header with its empty lines, in Windows-1250
  std::string tableTemplate_;  // the table of a tree without edges, column line and empty line
  std::string pending_;
};
