#include "find/labeling_tables_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "find/engines/graceful_search.h"
#include "find/labeling_format.h"
#include "find/labeling_table.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/graphs.h"
#include "tests/support/temp_dir.h"
#include "common/errors.h"
#include "lang/texts.h"

namespace {

namespace fs = std::filesystem;

// What the window does with one search, without the window.
std::string WriteReport(const FindTexts& texts, const TGraphDef& graph, bool onlyOne) {
  const TempDir folder("labeling_tables_file_test");
  const fs::path path = folder.Folder() / "tables.txt";
  LabelingTablesFile report(texts, graph, path.string());
  StepPump pump;
  const SearchResult result = SearchGraceful(
      graph, onlyOne,
      [&](std::int32_t k, const TLabeling& labeling) { report.WriteLabeling(k, labeling); }, pump);
  report.WriteSummary(SummaryText(result, texts));
  report.Close();
  return ReadBytes(path);
}

const char* const kPathOf3Blocks =
    "LABELING 1: ((2)(1)(3))\r\n"
    "1|=|*|*|\r\n2|*|=| |\r\n3|*| |=|\r\n\r\n"
    "LABELING 2: ((3)(1)(2))\r\n"
    "1|=|*|*|\r\n2|*|=| |\r\n3|*| |=|\r\n\r\n"
    "LABELING 3: ((1)(3)(2))\r\n"
    "1|=| |*|\r\n2| |=|*|\r\n3|*|*|=|\r\n\r\n"
    "LABELING 4: ((2)(3)(1))\r\n"
    "1|=| |*|\r\n2| |=|*|\r\n3|*|*|=|\r\n\r\n";

TEST(LabelingTablesFile, PathOf3InEnglishByteForByte) {
  EXPECT_EQ(WriteReport(EnglishTexts().find, Path(3), false),
            std::string("GRACEFUL LABBELINGS OF GIVEN GRAPH\r\n\r\n") + kPathOf3Blocks +
                "There are 4 graceful labelings.\r\n");
}

TEST(LabelingTablesFile, PathOf3InSlovakIsTheWindows1250Twin) {
  std::string blocks = kPathOf3Blocks;
  for (std::size_t at; (at = blocks.find("LABELING ")) != std::string::npos;) {
    blocks.replace(at, 9, "OHODNOTENIE ");
  }
  EXPECT_EQ(WriteReport(SlovakTexts().find, Path(3), false),
            "GRACI\xD3ZNE OHODNOTENIA DAN\xC9HO GRAFU\r\n\r\n" + blocks +
                "Existuje 4 ohodnoten\xED.\r\n");
}

TEST(LabelingTablesFile, OnlyOneModeWritesOneBlockAndTheOneLabelingSummary) {
  EXPECT_EQ(WriteReport(EnglishTexts().find, Path(3), true),
            "GRACEFUL LABBELINGS OF GIVEN GRAPH\r\n\r\n"
            "LABELING 1: ((2)(1)(3))\r\n1|=|*|*|\r\n2|*|=| |\r\n3|*| |=|\r\n\r\n"
            "There is a graceful labeling.\r\n");
  // Nothing found: the count summary with 0, in the only-one mode too.
  EXPECT_EQ(WriteReport(SlovakTexts().find, GraphOf(5, {{1, 2}, {2, 3}, {3, 1}, {4, 5}}), true),
            "GRACI\xD3ZNE OHODNOTENIA DAN\xC9HO GRAFU\r\n\r\nExistuje 0 ohodnoten\xED.\r\n");
}

// A labeling's board in a string of its own.
std::string BoardRows(const LabelingTable& table, const TLabeling& labeling) {
  std::string rows(table.Size(), '\0');
  table.WriteRows(labeling, rows.data());
  return rows;
}

// The star of 8's report (10,080 blocks, 1.9 MB) made block by block in
// strings, from the labeling line's pieces and the board's rows.
std::string StarOf8Report() {
  const TGraphDef star = Star(8, 1);
  LabelingTable table(star, "\r\n");
  std::string report = "GRACEFUL LABBELINGS OF GIVEN GRAPH\r\n\r\n";
  StepPump pump;
  SearchGraceful(
      star, false,
      [&](std::int32_t k, const TLabeling& labeling) {
        report += "LABELING " + std::to_string(k) + ": (";
        AppendLabelsInParentheses(report, labeling, 8);
        report += ")\r\n";
        report += BoardRows(table, labeling);
        report += "\r\n";
      },
      pump);
  return report + "There are 10080 graceful labelings.\r\n";
}

// Written through buffers of every size, small ones handed over thousands of
// times with blocks cut across them, the file is the same.
TEST(LabelingTablesFile, StarOf8IsTheSameThroughBuffersOfAnySize) {
  const std::string expected = StarOf8Report();
  for (const std::size_t bufferSize :
       {std::size_t{1000}, std::size_t{4096}, WriteBehind::kBufferSize}) {
    const TempDir folder("labeling_tables_file_test");
    const fs::path path = folder.Folder() / "tables.txt";
    {
      LabelingTablesFile report(EnglishTexts().find, Star(8, 1), path.string(), bufferSize);
      StepPump pump;
      const SearchResult result = SearchGraceful(
          Star(8, 1), false,
          [&](std::int32_t k, const TLabeling& labeling) { report.WriteLabeling(k, labeling); },
          pump);
      report.WriteSummary(SummaryText(result, EnglishTexts().find));
      report.Close();
    }
    EXPECT_TRUE(ReadBytes(path) == expected) << bufferSize;
  }
}

// A disk that fills up in the middle of the search: the failure is thrown
// from a later labeling, long before the search ends, and the file holds
// the report's bytes up to where the disk was full, in order.
TEST(LabelingTablesFile, WriteFailureInTheSearchKeepsWhatReachedTheFile) {
  const std::string expected = StarOf8Report();
  constexpr std::size_t kRoom = 300000;
  const TempDir folder("labeling_tables_file_test");
  const fs::path path = folder.Folder() / "tables.txt";
  std::int32_t last = 0;
  try {
    const FileSizeLimit limit(kRoom);
    LabelingTablesFile report(EnglishTexts().find, Star(8, 1), path.string(), 65536);
    StepPump pump;
    SearchGraceful(
        Star(8, 1), false,
        [&](std::int32_t k, const TLabeling& labeling) {
          report.WriteLabeling(k, labeling);
          last = k;
        },
        pump);
    report.Close();
    ADD_FAILURE() << "no failure";
  } catch (const FileError& error) {
    EXPECT_NE(std::string(error.what()).find("File too large"), std::string::npos) << error.what();
  }
  // 300,000 bytes hold about 1,600 blocks; one buffer more about 350.
  EXPECT_LT(last, 2500) << "the failure surfaced late";
  EXPECT_TRUE(ReadBytes(path) == expected.substr(0, kRoom));
}

TEST(LabelingTable, RowsOfTenAndMoreStartWithTheLastDigit) {
  const TGraphDef path = Path(11);
  TLabeling labeling;
  // A graceful path: 1, 11, 2, 10, 3, 9, ...
  const int labels[] = {1, 11, 2, 10, 3, 9, 4, 8, 5, 7, 6};
  for (int v = 1; v <= 11; ++v) labeling.Labels[v] = static_cast<std::uint8_t>(labels[v - 1]);
  LabelingTable table(path, "\n");
  std::vector<std::string> rows;
  std::istringstream text{BoardRows(table, labeling)};
  for (std::string row; std::getline(text, row);) rows.push_back(row);
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0], "1|=| | | | | | | | | |*|");
  EXPECT_EQ(rows[9], "0| |*|*| | | | | | |=| |");
  EXPECT_EQ(rows[10], "1|*|*| | | | | | | | |=|");
  EXPECT_EQ(FormatLabelingLine(12, labeling, 11), "12: (1)(11)(2)(10)(3)(9)(4)(8)(5)(7)(6)");
}

}  // namespace
