// Fresh folders for tests and benchmarks that write files, removed with all
// they hold when their owner goes.
#pragma once

#include <filesystem>
#include <string>

// A new empty folder under the system's temporary folder, its name starting
// with `prefix`; every instance gets a folder of its own.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

// A TempDir that is the current directory while this object lives, for code
// that writes its files where the program runs.
class TempWorkDir {
 public:
  explicit TempWorkDir(const std::string& prefix);
  ~TempWorkDir();
  TempWorkDir(const TempWorkDir&) = delete;
  TempWorkDir& operator=(const TempWorkDir&) = delete;

  const std::filesystem::path& Folder() const { return dir_.Folder(); }

 private:
  std::filesystem::path previous_;
  TempDir dir_;
};

// The whole content of a file, byte for byte.
std::string ReadBytes(const std::filesystem::path& path);
