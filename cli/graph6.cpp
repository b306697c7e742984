#include "cli/graph6.h"

namespace {

constexpr std::string_view kHeader = ">>graph6<<";
constexpr int kBias = 63;
constexpr int kLargest = 126;  // 63 + 63: the widest character, and the long-size marker

bool IsGraph6Character(char c) {
  const int value = static_cast<unsigned char>(c);
  return value >= kBias && value <= kLargest;
}

// Reads `count` characters of 6 bits each as one big-endian number.
std::int64_t ReadSize(std::string_view text, std::size_t count) {
  std::int64_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value = value * 64 + (text[i] - kBias);
  return value;
}

}  // namespace

std::string_view WithoutGraph6Header(std::string_view line) {
  if (line.substr(0, kHeader.size()) == kHeader) line.remove_prefix(kHeader.size());
  return line;
}

Graph6Graph DecodeGraph6(std::string_view line) {
  Graph6Graph graph;
  for (char c : line) {
    if (!IsGraph6Character(c)) {
      graph.fault = Graph6Fault::NotGraph6;
      return graph;
    }
  }
  // N(n): one character up to 62; 126 and three characters up to 258047;
  // 126, 126 and six characters beyond.
  std::size_t sizeLength = 1;
  if (line.empty()) {
    graph.fault = Graph6Fault::NotGraph6;
    return graph;
  }
  if (line[0] != kLargest) {
    graph.n = line[0] - kBias;
  } else if (line.size() >= 2 && line[1] != kLargest) {
    sizeLength = 4;
  } else {
    sizeLength = 8;
  }
  if (sizeLength > 1) {
    const std::size_t skip = sizeLength == 4 ? 1 : 2;
    if (line.size() < sizeLength) {
      graph.fault = Graph6Fault::NotGraph6;
      return graph;
    }
    graph.n = ReadSize(line.substr(skip), sizeLength - skip);
  }
  const std::string_view bits = line.substr(sizeLength);
  const std::int64_t n = graph.n;
  // No line holds the 2^61 bits of a larger graph (and its size would overflow).
  if (n > (std::int64_t{1} << 31)) {
    graph.fault = Graph6Fault::WrongLength;
    return graph;
  }
  const std::int64_t bitCount = n * (n - 1) / 2;
  if (static_cast<std::int64_t>(bits.size()) != (bitCount + 5) / 6) {
    graph.fault = Graph6Fault::WrongLength;
    return graph;
  }
  std::int64_t i = 0;
  std::int64_t j = 1;
  for (std::int64_t k = 0; k < bitCount; ++k) {
    const int character = bits[static_cast<std::size_t>(k / 6)] - kBias;
    if (character & (1 << (5 - k % 6))) {
      if (graph.edgeCount < kKeptEdges) graph.edges.emplace_back(i + 1, j + 1);
      ++graph.edgeCount;
    }
    if (++i == j) {
      i = 0;
      ++j;
    }
  }
  return graph;
}
