/*
 * Runs through the links in /proc/self/fd until the predicate accepts a target; links that cannot
 * be read are passed over.
 */
#include "tests/support/open_files.h"

#include <system_error>

namespace fs = std::filesystem;

bool HoldsOpenAny(const std::function<bool(const fs::path&)>& which) {
  for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const fs::path target = fs::read_symlink(fd.path(), error);
    if (!error && which(target)) return true;
  }
  return false;
}

bool HoldsOpen(const fs::path& file) {
  // The links hold absolute, resolved paths, so `file` must take that form before comparing.
  const fs::path wanted = fs::weakly_canonical(file);
  return HoldsOpenAny([&](const fs::path& target) { return target == wanted; });
}
