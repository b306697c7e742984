// The fixture of tests whose code writes into the current folder: each test
// runs in a fresh folder of its own (dir_), removed after the test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

class InTempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.emplace("graceful_test");
    dir_ = folder_->Folder();
  }
  void TearDown() override { folder_.reset(); }

  fs::path dir_;

 private:
  std::optional<TempWorkDir> folder_;
};
