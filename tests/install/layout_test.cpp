// What `cmake --install` puts into a prefix, and that the installed programs run
// from there with nothing from the build tree.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/install/child_process.h"
#include "tests/install/installed_prefix.h"

namespace {

using InstallLayout = InstalledPrefix;

const std::vector<std::string> kLaunchers = {"graceful-try", "graceful-find", "graceful-count"};
const std::vector<std::string> kWindows = {"try_", "find", "count"};

// Seven compiled programs: three windows in each of two editions, and the command line. The
// launchers are left out because they run through the shell, and the library check below needs
// files that readelf can read.
std::vector<fs::path> Programs(const fs::path& prefix) {
  std::vector<fs::path> programs;
  for (const char* edition : {"en", "sk"})
    for (const std::string& window : kWindows)
      programs.push_back(prefix / "lib/graceful" / edition / window);
  programs.push_back(prefix / "bin/graceful");
  return programs;
}

// stat follows links, so a link to a program counts. The bit tested is the one for other users: a
// file that only its owner could execute fails, even if the test itself could run it.
bool Executable(const fs::path& file) {
  struct stat info {};
  return stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IXOTH);
}

TEST_F(InstallLayout, PutsEveryFileWhereUsersAndTheDesktopLookForIt) {
  // Seven programs and the three launchers make ten files to check.
  std::vector<fs::path> executables = Programs(prefix_);  // graceful among them
  for (const std::string& launcher : kLaunchers) executables.push_back(prefix_ / "bin" / launcher);
  for (const fs::path& file : executables) EXPECT_TRUE(Executable(file)) << file;

  std::vector<std::string> files = {"share/icons/hicolor/scalable/apps/graceful.svg",
                                    "share/man/man1/graceful.1.gz", "share/doc/graceful/README.md",
                                    "share/doc/graceful/docs/try_window.png"};
  for (const std::string& launcher : kLaunchers) {
    files.push_back("share/applications/" + launcher + ".desktop");
    files.push_back("share/man/man1/" + launcher + ".1.gz");
  }
  for (const std::string& file : files) EXPECT_TRUE(fs::is_regular_file(prefix_ / file)) << file;
}

// rfind with position 0 can match only at the start of the name: "graceful-find" gives 0, while
// "find" gives npos and fails.
TEST_F(InstallLayout, PutsOnlyGracefulProgramsOnThePath) {
  // A `find` or `count` on the PATH would shadow the system's own programs.
  for (const auto& entry : fs::directory_iterator(prefix_ / "bin"))
    EXPECT_EQ(entry.path().filename().string().rfind("graceful", 0), 0u) << entry.path();
  EXPECT_FALSE(fs::exists(prefix_ / "bin/find"));
  EXPECT_FALSE(fs::exists(prefix_ / "bin/count"));
}

TEST_F(InstallLayout, ProgramsSearchNoLibraryFolderOfTheBuildOrSourceTree) {
  for (const fs::path& program : Programs(prefix_)) {
    const ChildRun run =
        RunChild({"readelf", "--dynamic", program.string()}, {"PATH=/usr/bin:/bin"}, work_);
    ASSERT_EQ(run.status, 0) << program << "\n" << run.output;
    // Shows that readelf really listed a dynamic section. Without this, output with no tags at all
    // would pass the search below unnoticed.
    ASSERT_NE(run.output.find("(NEEDED)"), std::string::npos) << program << "\n" << run.output;
    for (const char* tree : {GRACEFUL_BUILD_DIR, GRACEFUL_SOURCE_DIR}) {
      for (const char* tag : {"(RPATH)", "(RUNPATH)"}) {
        const size_t at = run.output.find(tag);
        // A program without the tag has no such search path, which is fine.
        if (at == std::string::npos) continue;
        // Cuts out the text from the tag to the end of its line, so a tree's path elsewhere in the
        // output does not count.
        const std::string line = run.output.substr(at, run.output.find('\n', at) - at);
        EXPECT_EQ(line.find(tree), std::string::npos) << program << ": " << line;
      }
    }
  }
}

TEST_F(InstallLayout, CommandLineRunsFromThePrefixAsFromTheBuildTree) {
  const std::vector<std::string> env = UserEnvironment();
  const ChildRun version = RunChild({"graceful", "--version"}, env, work_);
  EXPECT_EQ(version.status, 0) << version.output;
  EXPECT_NE(version.output.find(GRACEFUL_VERSION), std::string::npos) << version.output;

  // A path on three vertices has four graceful labelings.
  for (const char* edition : {"en", "sk"}) {
    // With three consecutive labels the differences must be 1 and 2, so the middle vertex takes
    // the smallest or the largest label. The two ends can then be swapped, which gives 2 x 2 = 4.
    const std::string memo = "1 2\n2 3\n";
    const ChildRun installed =
        RunChild({"graceful", "find", "--edition", edition}, env, work_, memo);
    // Named by its full path, so the PATH with the prefix's bin in front plays no part.
    // Environment, folder and memo are the same as for the installed program, leaving the
    // program's place as the difference.
    const ChildRun built = RunChild(
        {GRACEFUL_BUILD_DIR "/bin/graceful", "find", "--edition", edition}, env, work_, memo);
    EXPECT_EQ(installed.status, 0) << installed.output;
    // Two programs that both printed nothing would pass the comparison below.
    EXPECT_FALSE(installed.output.empty());
    EXPECT_EQ(installed.output, built.output) << edition;
    // The conversion to std::string compares the characters; two plain pointers would compare
    // addresses. The Slovak output is checked only against the build tree's.
    if (edition == std::string("en")) {
      EXPECT_NE(installed.output.find("There are 4 graceful labelings."), std::string::npos)
          << installed.output;
    }
  }
}

TEST_F(InstallLayout, ManualPagesAreFoundByName) {
  // The RunChild call below searches /usr/bin first, so this is the man it will find.
  if (!Executable("/usr/bin/man")) GTEST_SKIP() << "man is not installed (Debian package man-db)";
  // Each page's NAME line: the launchers share one page.
  const std::vector<std::pair<std::string, std::string>> pages = {
      {"graceful", "graceful - graceful labelings of trees on the command line"},
      {"graceful-try", "graceful-try, graceful-find, graceful-count - start"},
      {"graceful-find", "graceful-try, graceful-find, graceful-count - start"},
      {"graceful-count", "graceful-try, graceful-find, graceful-count - start"}};
  for (const auto& [page, name_line] : pages) {
    // MANPATH leads man to the prefix's pages instead of the system's. The wide MANWIDTH keeps
    // each NAME text on one line, since a wrapped one would not match the search, and the fixed
    // locale keeps the result independent of the machine's language.
    const ChildRun run =
        RunChild({"man", page},
                 {"PATH=/usr/bin:/bin", "MANPATH=" + (prefix_ / "share/man").string(),
                  "MANWIDTH=200", "LC_ALL=C.UTF-8"},
                 work_);
    EXPECT_EQ(run.status, 0) << page << "\n" << run.output;
    EXPECT_NE(run.output.find(name_line), std::string::npos) << page << "\n" << run.output;
  }
}

}  // namespace
