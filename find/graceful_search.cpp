#include "graceful_search.h"

#include <array>
#include <cstdint>

#include "labeling_walk.h"

namespace {

// The edges as plain vertex arrays, read once per search.
struct EdgeEnds {
  int count = 0;
  std::array<std::uint8_t, kMaxVertices> a{};
  std::array<std::uint8_t, kMaxVertices> b{};
};

EdgeEnds ReadEdges(const TGraphDef& graph) {
  EdgeEnds ends;
  ends.count = graph.EdgeCount();
  for (int e = 1; e <= ends.count; ++e) {
    ends.a[e - 1] = graph.Edges[e].A;
    ends.b[e - 1] = graph.Edges[e].B;
  }
  return ends;
}

// n - 1 differences, each in 1..n - 1, are all of 1..n - 1 exactly when no
// two are equal, so the first repeat ends the test.
bool IsGraceful(const EdgeEnds& edges, const TLabeling& labeling) {
  std::uint32_t marks = 0;
  for (int e = 0; e < edges.count; ++e) {
    const int x = labeling.Labels[edges.a[e]];
    const int y = labeling.Labels[edges.b[e]];
    const std::uint32_t mark = 1u << (x > y ? x - y : y - x);
    if (marks & mark) return false;
    marks |= mark;
  }
  return true;
}

}  // namespace

SearchResult SearchGraceful(const TGraphDef& graph, bool onlyOne, const LabelingReport& report,
                            StepPump& pump) {
  SearchResult result;
  const int n = graph.VertexCount;
  if (n < 1 || n > kMaxVertices) return result;

  const EdgeEnds edges = ReadEdges(graph);
  LabelingWalk walk(n);
  for (;;) {
    if (IsGraceful(edges, walk.Labeling())) {
      ++result.count;
      report(result.count, walk.Labeling());
      if (onlyOne) {
        result.endedAtFirst = true;
        return result;
      }
    }
    if (!pump()) {
      result.stopped = true;
      return result;
    }
    if (walk.IsLast()) return result;
    walk.Next();
  }
}
