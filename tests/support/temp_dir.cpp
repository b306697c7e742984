#include "tests/support/temp_dir.h"

#include <stdlib.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

TempDir::TempDir(const std::string& prefix) {
  const std::string pattern = (fs::temp_directory_path() / (prefix + "_XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
  }
  folder_ = name.data();
}

// A destructor must not throw: a folder that cannot be removed stays behind.
TempDir::~TempDir() {
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

TempWorkDir::TempWorkDir(const std::string& prefix) : previous_(fs::current_path()), dir_(prefix) {
  fs::current_path(dir_.Folder());
}

// Back out first: the folder is removed after this body, with dir_.
TempWorkDir::~TempWorkDir() {
  std::error_code ignored;
  fs::current_path(previous_, ignored);
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}
