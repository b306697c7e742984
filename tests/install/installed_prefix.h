// A fixture that installs the build (`cmake --install --prefix`) into a fresh
// temporary prefix once per test suite and removes it afterwards, as a user would
// install it anywhere.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

class InstalledPrefix : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;

  // An environment with nothing of the test's own: the prefix's bin first on the
  // PATH, a home folder of its own, the windows on Qt's offscreen platform.
  static std::vector<std::string> UserEnvironment(const std::vector<std::string>& extra = {});

  static fs::path prefix_;  // canonical, so it compares with /proc's links
  static fs::path home_;    // the user's home folder, inside the temporary folder
  static fs::path work_;    // a working folder to start programs in

 private:
  static fs::path root_;
  static std::string install_log_;
  static bool installed_;
};
