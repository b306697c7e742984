// graceful's draw: the painting needs Qt, which graceful never loads (it
// runs where no display or X library is). So graceful checks the command
// line, then becomes graceful-draw, the same command line with the painting
// linked in, with its own arguments unchanged.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/draw_command.h"

namespace {

namespace fs = std::filesystem;

// The painter beside graceful (the build), else where an install puts it.
fs::path Painter() {
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path beside = folder / "graceful-draw";
  if (fs::exists(beside)) return beside;
  return (folder / GRACEFUL_DRAW_FROM_BIN).lexically_normal();
}

// This process's arguments as it was started, the program's name first.
std::vector<std::string> OwnArguments() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::string> arguments;
  for (std::size_t at = 0; at < all.size();) {
    const std::size_t end = all.find('\0', at);
    arguments.push_back(all.substr(at, end - at));
    at = end == std::string::npos ? all.size() : end + 1;
  }
  return arguments;
}

}  // namespace

int RunDraw(const DrawOptions&, const Edition&) {
  const fs::path painter = Painter();
  std::vector<std::string> arguments = OwnArguments();
  arguments.at(0) = painter.string();
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  ::execv(argv[0], argv.data());
  std::cerr << "graceful: cannot start " << painter.string() << ": " << std::strerror(errno)
            << '\n';
  return kFailed;
}
