// Prints seeded random trees as graph6 lines, the input of the command
// line's batch benchmark: graph6_trees N COUNT [FIRST_SEED] [--header].
// The trees are those of the engine benchmarks (RandomTree), so the command
// line's rate compares with the engines' own.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tests/find_engines/test_graphs.h"

namespace {

// N(n) for n <= 62, then the upper triangle column by column, six bits a
// character.
std::string Graph6(const TGraphDef& graph) {
  const int n = graph.VertexCount;
  std::vector<bool> adjacent(static_cast<std::size_t>(n * n), false);
  for (int e = 1; e <= graph.EdgeCount(); ++e) {
    const int a = graph.Edges[e].A - 1;
    const int b = graph.Edges[e].B - 1;
    adjacent[a * n + b] = adjacent[b * n + a] = true;
  }
  std::string text(1, static_cast<char>(63 + n));
  int bits = 0;
  int value = 0;
  for (int j = 1; j < n; ++j) {
    for (int i = 0; i < j; ++i) {
      value = value * 2 + (adjacent[i * n + j] ? 1 : 0);
      if (++bits == 6) {
        text += static_cast<char>(63 + value);
        bits = value = 0;
      }
    }
  }
  if (bits > 0) text += static_cast<char>(63 + (value << (6 - bits)));
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  bool header = false;
  std::vector<long> numbers;
  for (std::string_view arg : args) {
    if (arg == "--header") {
      header = true;
    } else {
      numbers.push_back(std::strtol(std::string(arg).c_str(), nullptr, 10));
    }
  }
  if (numbers.size() < 2 || numbers[0] < 2 || numbers[0] > 20) {
    std::fprintf(stderr, "usage: graph6_trees N COUNT [FIRST_SEED] [--header]  (N = 2..20)\n");
    return 2;
  }
  const int n = static_cast<int>(numbers[0]);
  const long count = numbers[1];
  const long first = numbers.size() > 2 ? numbers[2] : 1;
  for (long seed = first; seed < first + count; ++seed) {
    const std::string line = Graph6(RandomTree(n, static_cast<std::uint32_t>(seed)));
    std::printf("%s%s\n", header && seed == first ? ">>graph6<<" : "", line.c_str());
  }
  return 0;
}
