// graceful find against the finder window: for a table of memos, in both
// modes and both editions, the command line writes the bytes the window
// writes into tables.txt, or says on standard error what the window's box
// says; graph6 lines are handled as their typed edge lists.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "find/finder_form.h"
#include "lang/texts.h"
#include "tests/cli/run_graceful.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_dir.h"
#include "toolkit/message_box.h"

namespace {

// What the window did with a memo: its report, or the text of its box.
struct WindowResult {
  // True when no box appeared; tables and memo2 are filled only then.
  bool accepted = false;
  std::string tables;              // tables.txt
  std::vector<std::string> memo2;  // the labeling lines
  std::string box;                 // the rejection or the error report
};

// Runs the finder window inside the test process, so that its results can be compared with those
// of the command line run as a child. The window's report is read by a relative name, which ties
// the tests to the working folder.
class FindCommandLine : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    EnsureApplication();
    // Box texts go into box_, where Window picks them up. A second box during the same search
    // would replace the first text.
    SetMessageBoxSeam([this](BoxKind, const std::string& text) { box_ = text; });
  }
  void TearDown() override {
    // The installed function holds this, so it has to be taken out before the fixture is
    // destroyed.
    SetMessageBoxSeam({});
    InTempDir::TearDown();
  }

  // Plays one search through a new form: fills the memo, sets the check box, presses the button
  // and collects what came of it. The results are read right after click returns, so the search
  // must be finished by then.
  WindowResult Window(const std::string& memo, bool onlyOne, bool slovak) {
    // Traces of an earlier call have to go first: an old box text would make this memo look
    // rejected, and an old tables.txt could pass for its report.
    fs::remove("tables.txt");
    box_.clear();
    TForm1 form(slovak ? SlovakTexts().find : EnglishTexts().find);
    form.Memo1->setPlainText(QString::fromStdString(memo));
    form.CheckBox1->setChecked(onlyOne);
    form.Button1->click();
    WindowResult result;
    result.box = box_;
    result.accepted = box_.empty();
    if (result.accepted) {
      result.tables = ReadBytes("tables.txt");
      const QString lines = form.Memo2->toPlainText();
      // Skipping empty parts makes an empty memo give an empty list, not one empty string, so the
      // size of memo2 can serve as the number of labelings.
      for (const QString& line : lines.split('\n', Qt::SkipEmptyParts)) {
        result.memo2.push_back(line.toStdString());
      }
    }
    return result;
  }

 private:
  std::string box_;
};

// Builds the arguments that match Window's two switches, with more put at the end: (true, false,
// {"--graph6"}) gives find --edition en --one --graph6.
std::vector<std::string> FindArgs(bool onlyOne, bool slovak, std::vector<std::string> more = {}) {
  std::vector<std::string> args{"find", "--edition", slovak ? "sk" : "en"};
  if (onlyOne) args.push_back("--one");
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The memo lines of a JSON record's labelings: "k: (a)(b)...".
std::vector<std::string> LabelingLines(const nlohmann::json& record) {
  // Numbering starts at 1, so a first labeling [2,1,3] becomes "1: (2)(1)(3)", the form in which
  // the window's memo shows it.
  std::vector<std::string> lines;
  int k = 0;
  for (const auto& labels : record.at("labelings")) {
    std::string line = std::to_string(++k);
    line += ": ";
    for (int label : labels) {
      line += '(';
      line += std::to_string(label);
      line += ')';
    }
    lines.push_back(line);
  }
  return lines;
}

// Expects one complete record on each line. parse throws on anything else, an empty line included,
// which fails the calling test.
std::vector<nlohmann::json> JsonLines(const std::string& text) {
  std::vector<nlohmann::json> records;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) records.push_back(nlohmann::json::parse(line));
  return records;
}

std::string Lines(int count, const char* line) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::string(line) + "\n";
  return text;
}

TEST_F(FindCommandLine, MemosGiveTheWindowsReportOrItsMessage) {
  // The table does not say which memos are accepted or what they give: the window decides, and the
  // command line has to agree with it in both formats.
  struct Case {
    std::string memo;
    bool onlyOne;
    bool slovak;
  };
  const std::vector<Case> cases = {
      {"1 2\n2 3", false, false},
      {"1 2\n2 3", false, true},
      {"1 2\n1 3\n1 4", true, true},
      {"1 2\n2 3\n3 1\n4 5", true, false},  // no graceful labeling: the count summary with 0
      {"1 2\n2 3\n3 4\n4 5\n5 6\n6 7\n7 8\n8 9\n9 10", false, false},
      {"1 2\n1 3\n1 4\n1 5\n1 6\n1 7\n1 8\n1 9\n1 10\n1 11\n1 12\n1 13", true, true},
      {"3 9\n9 4\n4 1\n1 14\n14 2\n2 8\n8 5\n5 13\n13 6\n6 10\n10 7\n7 11\n11 12", true, false},
      {"1 2\n\n7 9", false, false},  // reading stops at the empty line
      {"1  2", false, true},
      // Rejections and conversion failures.
      {"1 2\n2 2", false, false},
      {"1 2\n2 1", true, true},
      {"1 2\n1 3\n1 4\n2 3", false, false},
      {"1 2\n1 3\n1 4\n2 3", false, true},
      {Lines(20, "1 2"), false, false},
      {"", false, false},
      {"1 2\n2 3 ", false, true},
      {"1\t2", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.memo + (c.onlyOne ? " (one)" : " (all)") + (c.slovak ? " sk" : " en"));
    const WindowResult window = Window(c.memo, c.onlyOne, c.slovak);
    const GracefulRun tables = RunGraceful(FindArgs(c.onlyOne, c.slovak), c.memo);
    const GracefulRun json =
        RunGraceful(FindArgs(c.onlyOne, c.slovak, {"--format", "json"}), c.memo);
    // A rejection must look the same whatever the format: status 2, nothing on standard output,
    // and the text of the box with a line end on standard error.
    if (!window.accepted) {
      for (const GracefulRun& run : {tables, json}) {
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, window.box + "\n");
      }
      continue;
    }
    EXPECT_EQ(tables.status, 0);
    EXPECT_EQ(tables.err, "");
    EXPECT_EQ(tables.out, window.tables);
    EXPECT_EQ(json.status, 0);
    const std::vector<nlohmann::json> records = JsonLines(json.out);
    // An assertion, because the lines below index the first record.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(LabelingLines(records[0]), window.memo2);
    EXPECT_EQ(records[0].at("count"), window.memo2.size());
  }
}

TEST_F(FindCommandLine, InputFromAFileWithWindowsLineEndsAndIntoAFile) {
  { std::ofstream("graph.txt", std::ios::binary) << "1 2\r\n2 3\r\n3 4\r\n"; }
  // The child inherits the working folder, so both relative names mean files of this test. The
  // window gets the same edges with plain line ends, so equal reports show that the carriage
  // returns made no difference.
  const GracefulRun run = RunGraceful({"find", "graph.txt", "-o", "report.txt"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(ReadBytes("report.txt"), Window("1 2\n2 3\n3 4", false, false).tables);
}

TEST_F(FindCommandLine, JsonRecordHoldsTheGraphAndItsLabelings) {
  const GracefulRun run = RunGraceful({"find", "--format", "json"}, "1 2\n2 3\n");
  // Comparing the raw text also fixes the order of the keys and the absence of blanks. Labels
  // stand in vertex order: [2,1,3] gives edge 1-2 the difference 1 and edge 2-3 the difference 2.
  EXPECT_EQ(run.out,
            "{\"n\":3,\"edges\":[[1,2],[2,3]],\"count\":4,"
            "\"labelings\":[[2,1,3],[3,1,2],[1,3,2],[2,3,1]]}\n");
}

// BW is the path 1-3-2, Cs the star on vertex 1, DwC a triangle and an edge.
TEST_F(FindCommandLine, Graph6LinesAreSearchedAsTheirTypedEdgeLists) {
  // The header shares a line with the first graph, and an empty line stands between the others;
  // neither may produce a record or change one.
  const std::string input = ">>graph6<<BW\nCs\n\nDwC\n";
  // The edges stand in graph6 bit order, by larger end and then by smaller. In DwC, w is 111000,
  // giving 1-2, 1-3 and 2-3, and C is 000100, whose fourth bit is 4-5.
  const std::vector<std::string> typed = {"1 3\n2 3", "1 2\n1 3\n1 4", "1 2\n1 3\n2 3\n4 5"};
  for (bool onlyOne : {false, true}) {
    for (bool slovak : {false, true}) {
      std::string reports;
      std::vector<std::vector<std::string>> memos;
      for (const std::string& memo : typed) {
        const WindowResult window = Window(memo, onlyOne, slovak);
        // The batch report is expected to be the single reports one after another, with nothing
        // between them.
        reports += window.tables;
        memos.push_back(window.memo2);
      }
      const GracefulRun tables = RunGraceful(FindArgs(onlyOne, slovak, {"--graph6"}), input);
      EXPECT_EQ(tables.status, 0);
      EXPECT_EQ(tables.out, reports);
      const GracefulRun json =
          RunGraceful(FindArgs(onlyOne, slovak, {"--graph6", "--format", "json"}), input);
      EXPECT_EQ(json.status, 0);
      const std::vector<nlohmann::json> records = JsonLines(json.out);
      ASSERT_EQ(records.size(), 3u);
      // The record repeats the string of its line without the header.
      const std::vector<std::string> strings = {"BW", "Cs", "DwC"};
      for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].at("graph6"), strings[i]);
        EXPECT_EQ(LabelingLines(records[i]), memos[i]);
      }
      EXPECT_EQ(records[0].at("n"), 3);
      EXPECT_EQ(records[0].at("edges"), nlohmann::json::parse("[[1,3],[2,3]]"));
    }
  }
}

// A bad line stops the batch: the graphs before it are reported, the line
// is named on standard error.
TEST_F(FindCommandLine, ABadGraph6LineStopsTheBatch) {
  struct Case {
    std::string input;
    bool slovak;
    int goodBefore;  // graphs reported before the bad line (BW each)
    std::string err;
  };
  const std::vector<Case> cases = {
      {"BW\nA\nBW\n", false, 1, "line 2: the graph6 string has the wrong length (vertices: 2)\n"},
      {"BW\nA\nBW\n", true, 1, "riadok 2: reťazec graph6 má nesprávnu dĺžku (počet vrcholov: 2)\n"},
      {"BW\n\nBw\n", false, 1, "line 3: Error: vertice 4 is not included in graph definition.\n"},
      {"1 2\n", true, 0, "riadok 1: nie je reťazec vo formáte graph6\n"},
      {"BW\nBW\n@\n", false, 2, "line 3: Too few vertices: 1 (minimum is 2).\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    std::string reports;
    // "1 3\n2 3" is BW typed as edges. The true here and in FindArgs below must stay alike, or the
    // two sides would search in different modes.
    for (int i = 0; i < c.goodBefore; ++i) reports += Window("1 3\n2 3", true, c.slovak).tables;
    const GracefulRun run = RunGraceful(FindArgs(true, c.slovak, {"--graph6"}), c.input);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, reports);
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
