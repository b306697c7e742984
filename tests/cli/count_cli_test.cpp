// graceful count against the counter window: the same tables file byte for
// byte, its classes as JSON Lines, the usage errors, the file faults, the
// progress line and the interruption of a long count.
#include <gtest/gtest.h>
#include <signal.h>

#include <QLineEdit>
#include <QPushButton>
#include <chrono>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "count/count_window.h"
#include "lang/count_texts.h"
#include "tests/cli/run_graceful.h"
#include "tests/count/recording_sink.h"
#include "tests/support/qt_application.h"
#include "tests/support/in_temp_dir.h"
#include "tests/support/message_box_recorder.h"
#include "toolkit/message_box.h"

namespace {

class CountCommandLine : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    EnsureApplication();
  }

  // The tables file the window writes for n.
  static std::string Window(int n, bool slovak) {
    const CountTexts texts = slovak ? SlovakCountTexts() : EnglishCountTexts();
    fs::create_directories("window");
    fs::current_path("window");
    // A box would wait for an answer no one gives: a count that fails says
    // so here instead.
    MessageBoxRecorder boxes;
    TForm1 form(texts);
    form.Edit1->setText(QString::number(n));
    form.Button1->click();
    EXPECT_EQ(boxes.boxes, std::vector<Box>{});
    std::string bytes = ReadBytes(TablesFileName(n, texts));
    fs::current_path("..");
    return bytes;
  }
};

std::vector<std::string> CountArgs(int n, bool slovak, std::vector<std::string> more = {}) {
  std::vector<std::string> args{"count", std::to_string(n), "--edition", slovak ? "sk" : "en"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST_F(CountCommandLine, WritesTheWindowsTablesFile) {
  struct Case {
    int n;
    bool slovak;
  };
  // The candidate walk up to 11, the class engine above.
  for (const Case c :
       {Case{2, false}, Case{8, true}, Case{11, false}, Case{12, true}, Case{13, false}}) {
    SCOPED_TRACE(std::to_string(c.n) + (c.slovak ? " sk" : " en"));
    const std::string window = Window(c.n, c.slovak);
    const std::string name = "tables(" + std::to_string(c.n) + ").txt";
    const GracefulRun run = RunGraceful(CountArgs(c.n, c.slovak, {"-o", name}));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReadBytes(name), window);
  }
  const GracefulRun toStandardOutput = RunGraceful(CountArgs(7, true));
  EXPECT_EQ(toStandardOutput.status, 0);
  EXPECT_EQ(toStandardOutput.out, Window(7, true));
}

TEST_F(CountCommandLine, JsonLinesListEveryClassAndTheTotal) {
  TRecordingSink sink;
  const std::int32_t total = EnumerateTrees(8, sink);
  const GracefulRun run = RunGraceful({"count", "8", "--format", "json"});
  EXPECT_EQ(run.status, 0);
  std::istringstream in(run.out);
  std::vector<nlohmann::json> records;
  for (std::string line; std::getline(in, line);) records.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(records.size(), sink.trees.size() + 1);
  for (std::size_t i = 0; i < sink.trees.size(); ++i) {
    nlohmann::json edges = nlohmann::json::array();
    for (const auto& [a, b] : sink.trees[i].edges) edges.push_back({a, b});
    EXPECT_EQ(records[i], (nlohmann::json{{"n", 8}, {"k", sink.trees[i].k}, {"edges", edges}}));
  }
  EXPECT_EQ(records.back(), (nlohmann::json{{"n", 8}, {"total", total}}));
}

TEST_F(CountCommandLine, UsageErrorsAreOneLineWithStatus2) {
  struct Case {
    std::vector<std::string> args;
    std::string says;  // part of the line
  };
  const std::vector<Case> cases = {
      {{}, "subcommand"},
      {{"count"}, "N"},
      {{"count", "21"}, "Too many vertices: 21 (must be at most 20)."},
      {{"count", "1", "--edition", "sk"}, "Strom musí mať aspoň dva vrcholy."},
      {{"count", "x"}, "'x' is not a valid integer value."},
      {{"count", "5", "--bogus"}, "--bogus"},
      {{"count", "5", "--edition", "de"}, "de"},
      {{"find", "--format", "xml"}, "xml"},
  };
  for (const Case& c : cases) {
    const GracefulRun run = RunGraceful(c.args);
    SCOPED_TRACE(run.err);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.says), std::string::npos);
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1);
  }
}

TEST_F(CountCommandLine, FileFaultsNameTheFileAndStopWithStatus1) {
  fs::create_directories("folder");
  struct Case {
    std::string path;
    std::string err;
  };
  const std::vector<Case> cases = {
      {"missing/tables.txt",
       "Cannot create file \"missing/tables.txt\". No such file or directory.\n"},
      {"folder", "Cannot create file \"folder\". Is a directory.\n"},
      {"/dev/full", "Cannot write to file \"/dev/full\". No space left on device.\n"},
  };
  for (const Case& c : cases) {
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"count", "12"}, std::vector<std::string>{"find"}}) {
      std::vector<std::string> args = command;
      args.insert(args.end(), {"-o", c.path});
      const GracefulRun run = RunGraceful(args, "1 2\n2 3\n");
      SCOPED_TRACE(args[0] + " -o " + c.path);
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, c.err);
    }
  }
  const GracefulRun full = RunGraceful({"count", "9"}, GracefulStreams{"", "/dev/full"});
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "Cannot write to file \"/dev/stdout\". No space left on device.\n");
}

// The progress line shows on a terminal only, once a count has run for half
// a second: a count of 19 solves for seconds, well past that.
TEST_F(CountCommandLine, ProgressOnlyOnATerminal) {
  const GracefulRun piped = RunGraceful({"count", "17", "-o", "tables.txt"});
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(piped.err, "");
  const std::string terminal = StandardErrorOnTerminal({"count", "19", "-o", "tables.txt"});
  EXPECT_NE(terminal.find("classes solved: "), std::string::npos) << terminal;
  EXPECT_NE(terminal.find(" of 317955"), std::string::npos) << terminal;
  EXPECT_EQ(StandardErrorOnTerminal({"count", "17", "-q", "-o", "tables.txt"}), "");
}

// SIGINT and SIGTERM stop a count of 20 in its long solve: the first block
// is written whole and flushed, no final count follows.
TEST_F(CountCommandLine, AnInterruptedCountEndsAfterAWholeBlock) {
  struct Case {
    int signal;
    int status;
    const char* format;
  };
  for (const Case c : {Case{SIGINT, 130, "tables"}, Case{SIGTERM, 143, "json"}}) {
    SCOPED_TRACE(c.format);
    fs::remove("out");
    const pid_t pid = StartGraceful({"count", "20", "--format", c.format, "-o", "out"});
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists("out") && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::kill(pid, c.signal);
    EXPECT_EQ(WaitForExit(pid, std::chrono::seconds(30)), c.status);
    const std::string text = ReadBytes("out");
    if (std::string(c.format) == "tables") {
      EXPECT_EQ(text.rfind("TABLES OF ALL NONISOMORPHIC TREES WITH 20 VERTICES\r\n", 0), 0u);
      EXPECT_NE(text.find("TREE NO. 1:\r\n"), std::string::npos);
      // The last block is whole: all 19 edges of its tree, then the two
      // empty lines that close a block, and nothing after them.
      const std::size_t edgesAt = text.rfind(" written by edges:\r\n");
      ASSERT_NE(edgesAt, std::string::npos);
      const std::string tail = text.substr(text.find('\n', edgesAt) + 1);
      EXPECT_TRUE(std::regex_match(tail, std::regex("([0-9]+ [0-9]+\r\n){19}\r\n\r\n"))) << tail;
      EXPECT_EQ(text.find("Number of nonisomorphic trees"), std::string::npos);
    } else {
      ASSERT_FALSE(text.empty());
      EXPECT_EQ(text.back(), '\n');
      std::istringstream in(text);
      for (std::string line; std::getline(in, line);) {
        const nlohmann::json record = nlohmann::json::parse(line);
        EXPECT_FALSE(record.contains("total"));
      }
    }
  }
}

// graceful runs where there is no display: while it works it has neither Qt
// nor an X library loaded (only graceful draw's painter has).
TEST_F(CountCommandLine, LoadsNeitherQtNorAnXLibrary) {
  const pid_t pid = StartGraceful({"count", "20", "-o", "out"});
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!fs::exists("out") && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const std::string maps = ReadBytes("/proc/" + std::to_string(pid) + "/maps");
  ::kill(pid, SIGINT);
  EXPECT_EQ(WaitForExit(pid, std::chrono::seconds(30)), 130);
  ASSERT_NE(maps.find("libstdc++"), std::string::npos);  // the maps were read
  EXPECT_EQ(maps.find("libQt6"), std::string::npos);
  EXPECT_EQ(maps.find("libX11"), std::string::npos);
}

}  // namespace
