#include "cli/graph6_reader.h"

#include <string>
#include <vector>

#include "cli/graph6.h"

namespace {

EdgeListResult Reject(std::string message) {
  EdgeListResult result;
  result.message = std::move(message);
  return result;
}

}  // namespace

EdgeListResult ReadGraph6Line(std::string_view line, const ReaderTexts& reader,
                              const CommandTexts& texts) {
  const Graph6Graph graph = DecodeGraph6(line);
  switch (graph.fault) {
    case Graph6Fault::NotGraph6:
      return Reject(std::string(texts.notGraph6));
    case Graph6Fault::WrongLength:
      return Reject(texts.graph6Length.With(graph.n));
    case Graph6Fault::None:
      break;
  }
  if (graph.n < 2) return Reject(texts.tooFewVertices.With(graph.n));
  // A typed list of this many lines is rejected for its count before
  // anything else is looked at.
  if (graph.edgeCount + 1 > kMaxVertices)
    return Reject(reader.tooManyVertices.With(graph.edgeCount + 1));
  if (graph.edgeCount == 0) return Reject(reader.vertexNotIncluded.With(1));

  std::vector<std::string> lines;
  for (const auto& [a, b] : graph.edges)
    lines.push_back(std::to_string(a) + " " + std::to_string(b));
  EdgeListResult typed = ReadEdgeList(lines, reader);
  // Accepted, the edges cover 1..m exactly (m = edges + 1); graph6 may
  // still promise more vertices, the first of them bare.
  if (typed.accepted && typed.graph.VertexCount != graph.n) {
    return Reject(reader.vertexNotIncluded.With(typed.graph.VertexCount + 1));
  }
  return typed;
}
