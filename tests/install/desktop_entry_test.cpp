// The menu entries: valid for the desktop, in English and Slovak, starting the
// installed launchers in the home folder, with the installed icon.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "tests/install/child_process.h"
#include "tests/install/installed_prefix.h"

namespace {

using DesktopEntry = InstalledPrefix;

// Splits at the first '=', so a value may itself contain one, and a localized key such as
// "Name[sk]" keeps its brackets. Lines without '=', such as group headers, are skipped, and a
// repeated key keeps its last value whichever group it stands in. A file that cannot be opened
// gives an empty map.
std::map<std::string, std::string> Keys(const fs::path& file) {
  std::map<std::string, std::string> keys;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const size_t equals = line.find('=');
    if (equals != std::string::npos) keys[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return keys;
}

TEST_F(DesktopEntry, EachWindowHasOneThatStartsItsLauncherInTheHomeFolder) {
  for (const char* launcher : {"graceful-try", "graceful-find", "graceful-count"}) {
    const fs::path file = prefix_ / "share/applications" / (std::string(launcher) + ".desktop");
    std::map<std::string, std::string> keys = Keys(file);
    const std::string program = (prefix_ / "bin" / launcher).string();
    EXPECT_EQ(keys["Exec"], program + " --home") << file;
    EXPECT_EQ(keys["TryExec"], program) << file;
    EXPECT_EQ(keys["Categories"], "Education;Science;Math;") << file;
    EXPECT_EQ(keys["Icon"], "graceful") << file;
    // Looking up an absent key yields an empty string, so a missing key and an empty one fail
    // alike.
    for (const char* key : {"Name", "Name[sk]", "Comment", "Comment[sk]"})
      EXPECT_FALSE(keys[key].empty()) << file << " has no " << key;
    // Catches a Slovak name that is only a copy of the English one.
    EXPECT_NE(keys["Name"], keys["Name[sk]"]) << file;
  }
  EXPECT_EQ(Keys(prefix_ / "share/applications/graceful-try.desktop")["Name"],
            "Graceful workbench");
}

TEST_F(DesktopEntry, EveryFilePassesDesktopFileValidate) {
  // RunChild reports 127 when the command is not on the PATH, which tells a missing tool from a
  // failing one.
  const ChildRun probe =
      RunChild({"desktop-file-validate", "--help"}, {"PATH=/usr/bin:/bin"}, work_);
  if (probe.status == 127)
    GTEST_SKIP() << "desktop-file-validate is not installed (Debian package desktop-file-utils, "
                    "which scripts/setup installs): the menu entries were not validated";
  int files = 0;
  for (const auto& entry : fs::directory_iterator(prefix_ / "share/applications")) {
    ++files;
    const ChildRun run =
        RunChild({"desktop-file-validate", entry.path().string()}, {"PATH=/usr/bin:/bin"}, work_);
    EXPECT_EQ(run.status, 0) << entry.path() << "\n" << run.output;
    // The categories the menu asks for name two main ones, which the tool only hints at.
    EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("warning:"), std::string::npos) << run.output;
  }
  // Without the count an empty folder would pass, since the loop would have checked nothing. A new
  // menu entry has to raise this number.
  EXPECT_EQ(files, 3);
}

}  // namespace
