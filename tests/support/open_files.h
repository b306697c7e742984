// What this process holds open, read from /proc/self/fd: code that writes a
// file must close it again, on a failure as well.
#pragma once

#include <filesystem>
#include <functional>

// Whether a descriptor of this process is open on a file that `which` picks
// (it is given the file the descriptor names).
bool HoldsOpenAny(const std::function<bool(const std::filesystem::path&)>& which);

// Whether a descriptor of this process is open on `file`.
bool HoldsOpen(const std::filesystem::path& file);
