// graph6, the one-line graph format of the common graph generators: N(n),
// then the upper triangle of the adjacency matrix column by column (for
// j = 1 .. n - 1, for i = 0 .. j - 1), six bits a character, each character
// 63 + its bits.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

enum class Graph6Fault { None, NotGraph6, WrongLength };

struct Graph6Graph {
  Graph6Fault fault = Graph6Fault::None;
  std::int64_t n = 0;
  // The edges "i + 1, j + 1" in graph6's bit order, the first kKeptEdges of them.
  std::vector<std::pair<std::int64_t, std::int64_t>> edges;
  std::int64_t edgeCount = 0;  // all edges, kept or not
};

// No accepted graph has this many edges; past them only the count matters.
inline constexpr std::int64_t kKeptEdges = 100;

// The optional header ">>graph6<<" before a graph, removed.
std::string_view WithoutGraph6Header(std::string_view line);

Graph6Graph DecodeGraph6(std::string_view line);
