/*
 * Works out position, colour and text of the mark on each tree edge. ComputeEdgeMarks first counts
 * the differences and the edges through the circle's centre, because a mark's colour and place
 * depend on the whole tree. A second pass then fills one mark per edge in table order. A number of
 * 0 means the vertex has none, and such an edge keeps the default colour and no text.
 */
#include "try/edge_marks.h"

#include <cstdlib>

#include "try/layout.h"

namespace {
// Doubling avoids a rounded n / 2: for n = 8 vertices 1 and 5 match, while for an odd n no pair
// does.
bool Opposite(const TEdgeDef& edge, int n) { return 2 * std::abs(edge.A - edge.B) == n; }

std::string DifferenceText(int d) {
  const std::string digits = std::to_string(d);
  return digits.size() == 1 ? " " + digits + " " : digits;
}
}  // namespace

TDifferenceUses DifferenceUses(const TGraphDef& graph, const TNumbers& numbers) {
  TDifferenceUses uses{};
  for (int j = 1; j <= graph.EdgeCount(); ++j) {
    const int a = numbers[graph.Edges[j].A];
    const int b = numbers[graph.Edges[j].B];
    if (a != 0 && b != 0) ++uses[std::abs(a - b)];
  }
  return uses;
}

TEdgeMarks ComputeEdgeMarks(const TWorkbenchState& state, const TNumbers& numbers) {
  const int n = state.n();
  const TEdgeTable& edges = state.Tree.Edges;
  const TDifferenceUses differenceCount = DifferenceUses(state.Tree, numbers);
  int oppositeCount = 0;
  for (int j = 1; j <= n - 1; ++j) {
    if (Opposite(edges[j], n)) ++oppositeCount;
  }
  TEdgeMarks marks;
  for (int j = 1; j <= n - 1; ++j) {
    const TEdgeDef edge = edges[j];
    const TPointF p = VertexPoint(state, edge.A);
    const TPointF q = VertexPoint(state, edge.B);
    // Two or more such edges would share their midpoint, the centre. With ends at x = 0 and 80 the
    // mark moves from 40 to 20.
    const bool quarter = Opposite(edge, n) && oppositeCount >= 2;
    const long double x = quarter ? (3 * p.x + q.x) / 4 : (p.x + q.x) / 2;
    const long double y = quarter ? (3 * p.y + q.y) / 4 : (p.y + q.y) / 2;
    TEdgeMark& mark = marks.Marks[marks.Count++];
    mark.X = Nearest(x);
    mark.Y = Nearest(y);
    mark.Quarter = quarter;
    const int a = numbers[edge.A];
    const int b = numbers[edge.B];
    if (a != 0 && b != 0) {
      const int d = std::abs(a - b);
      mark.Colour = differenceCount[d] == 1 ? TMarkColour::Green : TMarkColour::Red;
      mark.Text = DifferenceText(d);
      mark.TextX = Nearest(x - 7);
      mark.TextY = Nearest(y - 7);
    }
  }
  return marks;
}
