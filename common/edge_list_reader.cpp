/*
 * Turns typed lines into a checked graph in two passes: first all lines are converted to integer
 * pairs, then the pairs are tested and copied. Conversion comes first, so a token that is no
 * integer throws before any rejection is considered. The vertex count is not typed but derived
 * from the number of edges. The first failed test decides the message.
 */
#include "common/edge_list_reader.h"

#include <cstdint>

#include "common/str_to_int.h"

namespace {

struct RawEdge {
  std::int32_t a = 0;
  std::int32_t b = 0;
};

// Split at the first blank; no blank leaves the first token empty.
RawEdge ConvertLine(const std::string& line) {
  const auto blank = line.find(' ');
  const std::string first = blank == std::string::npos ? std::string() : line.substr(0, blank);
  const std::string second = blank == std::string::npos ? line : line.substr(blank + 1);
  RawEdge edge;
  // The first token is converted before the second, so it is the one reported when both are bad.
  edge.a = StrToInt(first);
  edge.b = StrToInt(second);
  return edge;
}

// Every line up to the first empty one; the first line is read even if empty.
std::vector<RawEdge> ConvertLines(const std::vector<std::string>& lines) {
  std::vector<RawEdge> edges;
  std::size_t j = 0;
  do {
    edges.push_back(ConvertLine(j < lines.size() ? lines[j] : std::string()));
    ++j;
  } while (j < lines.size() && !lines[j].empty());
  return edges;
}

// Edges have no direction: "1 2" and "2 1" are the same pair.
bool SamePair(const RawEdge& x, const RawEdge& y) {
  return (x.a == y.a && x.b == y.b) || (x.a == y.b && x.b == y.a);
}

EdgeListResult Reject(std::string message) {
  EdgeListResult result;
  result.message = std::move(message);
  return result;
}

}  // namespace

EdgeListResult ReadEdgeList(const std::vector<std::string>& lines, const ReaderTexts& texts) {
  const std::vector<RawEdge> edges = ConvertLines(lines);
  // Two lines mean three vertices. The limit is tested next, before n bounds any index into the
  // fixed arrays.
  const int n = static_cast<int>(edges.size()) + 1;
  if (n > kMaxVertices) return Reject(texts.tooManyVertices.With(n));

  bool occurs[kMaxVertices + 1] = {};
  for (int j = 1; j <= n - 1; ++j) {
    const RawEdge& e = edges[j - 1];
    // Must precede the marking in occurs, which uses both ends as indices.
    if (e.a < 1 || e.a > n || e.b < 1 || e.b > n) return Reject(texts.wrongNumber.With(j));
    if (e.a == e.b) return Reject(texts.badEdge.With(j));
    for (int k = 1; k <= n - 1; ++k) {
      // The smallest j with a twin is reported, so j < k: lines "1 2" and "2 1" give (1, 2).
      if (k != j && SamePair(e, edges[k - 1])) return Reject(texts.linesEqual.With(j, k));
    }
    occurs[e.a] = occurs[e.b] = true;
  }
  for (int v = 1; v <= n; ++v) {
    // "1 2", "2 3", "1 3" pass the tests above, but three lines mean n = 4 and vertex 4 is
    // reported.
    if (!occurs[v]) return Reject(texts.vertexNotIncluded.With(v));
  }

  EdgeListResult result;
  result.accepted = true;
  result.graph.VertexCount = n;
  for (int j = 1; j <= n - 1; ++j) {
    // The narrowing follows the range test, so the ends lie in 1..n here.
    result.graph.Edges[j] = {static_cast<std::uint8_t>(edges[j - 1].a),
                             static_cast<std::uint8_t>(edges[j - 1].b)};
  }
  return result;
}
