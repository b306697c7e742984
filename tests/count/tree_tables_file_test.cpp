#include "count/tree_tables_file.h"

#include <gtest/gtest.h>

#include "count/candidate.h"
#include "count/classes/class_engine.h"
#include "count/count_trees.h"
#include "count/tree_enumeration.h"
#include "lang/count_texts.h"
#include "tests/count/expected_tables.h"
#include "tests/support/in_temp_dir.h"

namespace {

// Writes every tree of a count into its tables file, as the window does:
// block by block, or, when inBlocks is set, as blocks the class engine
// formats on its workers. Idle refuses once stopAfter trees are written,
// when that is set.
struct FileSink : TTreeSink, TTreeBlocks {
  TreeTablesFile& file;
  bool inBlocks = false;
  std::int32_t stopAfter = -1;
  std::int32_t written = 0;
  explicit FileSink(TreeTablesFile& f) : file(f) {}
  void BeginCandidate() override {}
  void NewTree(std::int32_t k, const TAdjTable&, const TEdgeList& edges) override {
    file.WriteTree(k, edges);
    written = k;
  }
  void ShowProgress(std::int32_t, std::int32_t) override {}
  bool Idle() override { return stopAfter < 0 || written < stopAfter; }
  TTreeBlocks* Blocks() override { return inBlocks ? this : nullptr; }
  void AppendBlock(std::string& out, std::int32_t k, const TEdgeList& edges) const override {
    file.AppendBlock(out, k, edges);
  }
  void WriteBlocks(std::int32_t lastK, std::string_view bytes) override {
    file.WriteBlocks(lastK, bytes);
    written = lastK;
  }
};

std::string WriteCount(int n, const CountTexts& texts) {
  TreeTablesFile file(n, texts);
  FileSink sink(file);
  file.Finish(EnumerateTrees(n, sink));
  return ReadBytes(file.Name());
}

// The class engine's count with threads workers.
std::string WriteClasses(int n, bool inBlocks, int threads,
                         const CountTexts& texts = EnglishCountTexts()) {
  TreeTablesFile file(n, texts);
  FileSink sink(file);
  sink.inBlocks = inBlocks;
  file.Finish(EnumerateTreeClasses(n, sink, nullptr, threads));
  return ReadBytes(file.Name());
}

using TablesFileTest = InTempDir;

TEST_F(TablesFileTest, ThreeVerticesByteForByteInBothEditions) {
  EXPECT_EQ(WriteCount(3, EnglishCountTexts()), kEnglishTables3);
  EXPECT_EQ(kEnglishTables3.size(), 209u);
  EXPECT_EQ(WriteCount(3, SlovakCountTexts()), kSlovakTables3);
  EXPECT_TRUE(fs::exists("tables(3).txt"));
}

TEST_F(TablesFileTest, FourVerticesEndWithThePathAndTheCount) {
  const std::string text = WriteCount(4, EnglishCountTexts());
  const std::string tail =
      "TREE NO. 2:\r\n"
      "1|=| |*|*|\r\n"
      "2| |=|*| |\r\n"
      "3|*|*|=| |\r\n"
      "4|*| | |=|\r\n"
      "  1 2 3 4 \r\n"
      "\r\n"
      "Tree no. 2 written by edges:\r\n"
      "1 3\r\n"
      "1 4\r\n"
      "2 3\r\n"
      "\r\n"
      "\r\n"
      "\r\n"
      "Number of nonisomorphic trees with 4 vertices is 2.\r\n";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_F(TablesFileTest, RowsAndColumnsFromTenOnAreLabelledByTheirLastDigit) {
  TEdgeList star;
  for (int v = 2; v <= 20; ++v) star.emplace_back(1, v);
  {
    TreeTablesFile file(20, EnglishCountTexts());
    file.WriteTree(1, star);
    file.Finish(1);
  }
  std::vector<std::string> lines;
  std::istringstream in(ReadBytes("tables(20).txt"));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 50u);
  // Header, two empty lines, "TREE NO. 1:", then rows 1..20.
  EXPECT_EQ(lines[4], "1|=|*|*|*|*|*|*|*|*|*|*|*|*|*|*|*|*|*|*|*|\r");
  EXPECT_EQ(lines[13], "0|*| | | | | | | | |=| | | | | | | | | | |\r");
  EXPECT_EQ(lines[16], "3|*| | | | | | | | | | | |=| | | | | | | |\r");
  EXPECT_EQ(lines[23], "0|*| | | | | | | | | | | | | | | | | | |=|\r");
  EXPECT_EQ(lines[24], "  1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 \r");
  // The edge lines give the whole numbers.
  EXPECT_EQ(lines[27], "1 2\r");
  EXPECT_EQ(lines[36], "1 11\r");
  EXPECT_EQ(lines[45], "1 20\r");
}

// The blocks the class engine formats on its workers and writes many at a
// time make the same file as writing tree by tree, whatever the number of
// workers: the candidate walk's where it runs, and block-by-block writing
// above.
TEST_F(TablesFileTest, BlocksFormattedOnTheWorkersMakeTheSameFile) {
  for (const int n : {2, 3, 4, 11}) {
    SCOPED_TRACE("n = " + std::to_string(n));
    const std::string walk = WriteCount(n, EnglishCountTexts());
    EXPECT_TRUE(WriteClasses(n, true, 2) == walk);
  }
  for (const auto& [n, texts] : {std::pair{12, SlovakCountTexts()}, {13, EnglishCountTexts()}}) {
    SCOPED_TRACE("n = " + std::to_string(n));
    const std::string byTree = WriteClasses(n, false, 1, texts);
    for (const int threads : {1, 2, 4}) {
      SCOPED_TRACE(std::to_string(threads) + " workers");
      EXPECT_TRUE(WriteClasses(n, true, threads, texts) == byTree);
    }
  }
}

// The blocks go out in large pieces: a count that stops, whether the file is
// closed or only dropped (a failure elsewhere), still leaves every block
// written before the stop, and nothing after it. Tree by tree it stops right
// after the tree Idle refused; in blocks after the piece that reached it.
TEST_F(TablesFileTest, AStoppedCountLeavesEveryBlockWrittenBeforeTheStop) {
  const int n = 14;  // some 2 MB, so the stop comes after a piece went out
  std::string whole;
  {
    TreeTablesFile file(n, EnglishCountTexts());
    FileSink sink(file);
    file.Finish(CountTrees(n, sink));
    whole = ReadBytes(file.Name());
  }
  for (const bool inBlocks : {false, true}) {
    for (const bool close : {true, false}) {
      SCOPED_TRACE(std::string(inBlocks ? "in blocks, " : "by tree, ") +
                   (close ? "closed" : "dropped"));
      std::int32_t written = 0;
      {
        TreeTablesFile file(n, EnglishCountTexts());
        FileSink sink(file);
        sink.inBlocks = inBlocks;
        sink.stopAfter = 2000;
        EXPECT_EQ(CountTrees(n, sink), sink.written);
        written = sink.written;
        if (close) file.Close();
      }
      if (inBlocks) {
        EXPECT_GE(written, 2000);
        EXPECT_LT(written, 3159);
      } else {
        EXPECT_EQ(written, 2000);
      }
      const std::size_t blockEnd = whole.find("TREE NO. " + std::to_string(written + 1) + ":");
      ASSERT_NE(blockEnd, std::string::npos);
      // Compared as a whole: a printed difference of megabytes helps nobody.
      const std::string text = ReadBytes(TablesFileName(n, EnglishCountTexts()));
      EXPECT_EQ(text.size(), blockEnd);
      EXPECT_TRUE(text == whole.substr(0, blockEnd));
    }
  }
}

}  // namespace
