// The launchers on the PATH: which window of which edition they start, in which
// working folder, and how they refuse wrong arguments. The installed launcher
// really starts the window; the test reads the program and the working folder of
// the process it became from /proc, then ends it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/install/child_process.h"
#include "tests/install/installed_prefix.h"

namespace {

using Launcher = InstalledPrefix;
using namespace std::chrono_literals;

// Waits until the child, a copy of this test until it runs the launcher's shell, has
// become another program (the window), or has ended.
fs::path ProgramAfterExec(pid_t pid) {
  // The /proc link names the real file, so /bin/sh is resolved through its links before the two
  // are compared.
  const fs::path test = fs::read_symlink("/proc/self/exe");
  const fs::path shell = fs::canonical("/bin/sh");
  // On a timeout the caller gets whatever runs then, so its comparison fails with that program's
  // path instead of hanging.
  const auto give_up = std::chrono::steady_clock::now() + 20s;
  while (std::chrono::steady_clock::now() < give_up) {
    const fs::path program = ChildProgram(pid);
    // A child that has ended gives an empty path, which differs from both programs and so ends the
    // wait at once.
    if (program != test && program != shell) return program;
    std::this_thread::sleep_for(5ms);
  }
  return ChildProgram(pid);
}

struct Started {
  fs::path program;  // what the launcher's process runs after exec, empty if it ended
  fs::path folder;
};

// The order matters. Waiting for the window first means the launcher has already chosen its folder
// when that is read, and both links must be read before StopChild, because they go with the
// process.
Started StartAndEnd(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                    const fs::path& folder) {
  const pid_t pid = StartChild(argv, env, folder);
  Started started;
  started.program = ProgramAfterExec(pid);
  started.folder = ChildFolder(pid);
  StopChild(pid);
  return started;
}

// One start and its expected outcome: `locale` is added to the user environment, and `edition` and
// `window` are the last two parts of the installed program's path.
struct EditionCase {
  const char* what;
  std::vector<std::string> argv;
  std::vector<std::string> locale;
  const char* edition;
  const char* window;
};

// The cases fix the precedence: --edition first, then LC_ALL, LC_MESSAGES and LANG, where an empty
// LC_ALL is passed over but "C" counts as a choice and gives English. Slovenian and Czech make
// sure that only Slovak selects "sk", and every other language falls back to "en".
TEST_F(Launcher, StartsTheWindowOfTheEditionFromTheOptionOrTheLanguage) {
  const std::vector<EditionCase> cases = {
      {"no language set", {"graceful-find"}, {}, "en", "find"},
      {"Slovak LANG", {"graceful-find"}, {"LANG=sk_SK.UTF-8"}, "sk", "find"},
      {"bare sk", {"graceful-find"}, {"LANG=sk"}, "sk", "find"},
      {"Slovenian is not Slovak", {"graceful-find"}, {"LANG=sl_SI.UTF-8"}, "en", "find"},
      {"Czech", {"graceful-find"}, {"LANG=cs_CZ.UTF-8"}, "en", "find"},
      {"LC_MESSAGES over LANG",
       {"graceful-find"},
       {"LC_MESSAGES=sk_SK", "LANG=en_GB"},
       "sk",
       "find"},
      {"LC_ALL over the rest",
       {"graceful-find"},
       {"LC_ALL=sk_SK.UTF-8", "LANG=en_US"},
       "sk",
       "find"},
      {"LC_ALL=C over a Slovak LANG", {"graceful-find"}, {"LC_ALL=C", "LANG=sk_SK"}, "en", "find"},
      {"empty LC_ALL counts as unset",
       {"graceful-find"},
       {"LC_ALL=", "LANG=sk_SK.UTF-8"},
       "sk",
       "find"},
      {"--edition sk over English",
       {"graceful-find", "--edition", "sk"},
       {"LANG=en_US"},
       "sk",
       "find"},
      {"--edition en over Slovak",
       {"graceful-find", "--edition", "en"},
       {"LANG=sk_SK"},
       "en",
       "find"},
      {"--edition=sk", {"graceful-find", "--edition=sk"}, {}, "sk", "find"},
      {"workbench", {"graceful-try"}, {"LANG=sk_SK.UTF-8"}, "sk", "try_"},
      {"counter", {"graceful-count", "--edition", "en"}, {"LANG=sk_SK"}, "en", "count"},
  };
  for (const EditionCase& c : cases) {
    // UserEnvironment sets no language itself, so the case's entries are the only ones the
    // launcher sees.
    const Started started = StartAndEnd(c.argv, UserEnvironment(c.locale), work_);
    EXPECT_EQ(started.program, prefix_ / "lib/graceful" / c.edition / c.window) << c.what;
    // The window writes its files into the folder the user started it in.
    EXPECT_EQ(started.folder, work_) << c.what;
  }
}

// The link lies outside the prefix, so a launcher that looked for lib/graceful relative to the
// link's own folder would find nothing there. The path has a slash, so it is started as given,
// without a PATH search.
TEST_F(Launcher, FindsTheWindowsThroughALinkToIt) {
  const fs::path links = work_ / "links";
  fs::create_directories(links);
  fs::create_symlink(prefix_ / "bin/graceful-count", links / "graceful-count");
  const Started started = StartAndEnd({(links / "graceful-count").string(), "--edition", "sk"},
                                      UserEnvironment(), work_);
  EXPECT_EQ(started.program, prefix_ / "lib/graceful/sk/count");
}

// The child is started in work_, so finding it in home_ shows that the launcher itself changed the
// folder.
TEST_F(Launcher, StartsInTheHomeFolderWhenAsked) {
  const Started started = StartAndEnd({"graceful-find", "--home"}, UserEnvironment(), work_);
  EXPECT_EQ(started.program, prefix_ / "lib/graceful/en/find");
  EXPECT_EQ(started.folder, home_);
}

// Starts all six windows first, three launchers in two editions, so that one pause serves them
// all. A window that crashes or quits during that pause fails the test.
TEST_F(Launcher, EveryWindowKeepsRunningOnceStarted) {
  std::vector<std::pair<pid_t, std::string>> children;
  for (const char* launcher : {"graceful-try", "graceful-find", "graceful-count"})
    for (const char* edition : {"en", "sk"})
      children.emplace_back(StartChild({launcher, "--edition", edition}, UserEnvironment(), work_),
                            std::string(launcher) + " " + edition);
  std::this_thread::sleep_for(1500ms);
  for (const auto& [pid, what] : children) {
    // The check does not reap, so StopChild is right for a child that has ended as well as for a
    // running one.
    EXPECT_TRUE(ChildRunning(pid)) << what << " ended by itself";
    StopChild(pid);
  }
}

TEST_F(Launcher, RefusesWrongArgumentsAndAnswersHelpAndVersion) {
  struct Case {
    std::vector<std::string> argv;
    int status;
    const char* says;
  };
  // Refusals end with 2, answers with 0. "--edition" as the last argument lacks a value, while
  // "--edition=" has an empty one, so the two get different messages.
  const std::vector<Case> cases = {
      {{"graceful-find", "--edition", "de"}, 2, "graceful-find: no edition 'de' (en or sk)"},
      {{"graceful-find", "--edition"}, 2, "graceful-find: --edition needs en or sk"},
      {{"graceful-find", "--edition="}, 2, "graceful-find: no edition '' (en or sk)"},
      {{"graceful-try", "tree.txt"}, 2, "graceful-try: unknown argument: tree.txt"},
      {{"graceful-count", "--help"}, 0, "Usage: graceful-count [--edition en|sk] [--home]"},
      {{"graceful-count", "--version"}, 0, "graceful-count " GRACEFUL_VERSION "\n"},
  };
  for (const Case& c : cases) {
    // RunChild waits for the end of the output, so a launcher that opened a window here instead of
    // refusing would hold the test until that window closed.
    const ChildRun run = RunChild(c.argv, UserEnvironment(), work_);
    EXPECT_EQ(run.status, c.status) << c.argv.back() << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.argv.back() << "\n" << run.output;
  }
}

}  // namespace
