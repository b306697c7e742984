/*
 * Installs the build into a temporary folder once per suite and shares the resulting paths with
 * its tests through static members. SetUpTestSuite only records whether the install worked and
 * what it printed; SetUp then fails each test with that log, so no test body runs against a broken
 * prefix.
 */
#include "tests/install/installed_prefix.h"

#include <stdlib.h>

#include "tests/install/child_process.h"

fs::path InstalledPrefix::prefix_;
fs::path InstalledPrefix::home_;
fs::path InstalledPrefix::work_;
fs::path InstalledPrefix::root_;
std::string InstalledPrefix::install_log_;
bool InstalledPrefix::installed_ = false;

void InstalledPrefix::SetUpTestSuite() {
  char name[] = "/tmp/graceful_install_XXXXXX";
  if (mkdtemp(name) == nullptr) {
    install_log_ = "no temporary folder";
    return;
  }
  root_ = fs::canonical(name);
  prefix_ = root_ / "prefix";
  home_ = root_ / "home";
  work_ = root_ / "work";
  fs::create_directories(home_);
  fs::create_directories(work_);
  const ChildRun run =
      RunChild({GRACEFUL_CMAKE, "--install", GRACEFUL_BUILD_DIR, "--prefix", prefix_.string()},
               {"PATH=/usr/bin:/bin"}, root_);
  install_log_ = run.output;
  installed_ = run.status == 0;
}

void InstalledPrefix::TearDownTestSuite() {
  // The root stays empty when no temporary folder could be made, and then there is nothing to
  // remove.
  if (!root_.empty()) fs::remove_all(root_);
}

void InstalledPrefix::SetUp() {
  ASSERT_TRUE(installed_) << "cmake --install into a temporary prefix failed:\n" << install_log_;
}

std::vector<std::string> InstalledPrefix::UserEnvironment(const std::vector<std::string>& extra) {
  // The test's own language settings never enter here, so a test sets the language through
  // `extra`.
  std::vector<std::string> environment = {"PATH=" + (prefix_ / "bin").string() + ":/usr/bin:/bin",
                                          "HOME=" + home_.string(), "QT_QPA_PLATFORM=offscreen"};
  environment.insert(environment.end(), extra.begin(), extra.end());
  return environment;
}
