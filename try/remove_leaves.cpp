/*
 * Strips the outer layer of a tree by vertex degree and packs the surviving edges to the front of
 * RemainingEdges. An edge with A = 0 is empty, and the first such edge ends the list, so the
 * packing must be kept.
 */
#include "try/remove_leaves.h"

namespace {
using TDegrees = std::array<std::uint8_t, kMaxVertices + 1>;  // entry 0 unused

TDegrees Degrees(const TWorkbenchState& state) {
  TDegrees degrees{};
  for (int j = 1; j <= state.n() - 1; ++j) {
    const TEdgeDef edge = state.RemainingEdges[j];
    if (edge.A == 0) continue;
    ++degrees[edge.A];
    ++degrees[edge.B];
  }
  return degrees;
}

int EdgesInList(const TWorkbenchState& state) {
  int m = 0;
  while (m + 1 <= kEdgeRoom && state.RemainingEdges[m + 1].A != 0) ++m;
  return m;
}
}  // namespace

TVertexSet RemoveLeaves(TWorkbenchState& state) {
  const int n = state.n();
  TDegrees degrees = Degrees(state);
  const int m = EdgesInList(state);
  int loneCentre = 0;
  // A vertex that touches all m edges is a star's centre. For a single edge both ends qualify and
  // the higher number wins.
  for (int v = 1; v <= n; ++v) {
    if (degrees[v] == m) loneCentre = v;
  }
  TEdgeTable survivors{};
  int kept = 0;
  for (int j = 1; j <= n - 1; ++j) {
    const TEdgeDef edge = state.RemainingEdges[j];
    if (edge.A == 0) continue;
    // The degrees date from before the removal, so only one layer goes: the path 1-2-3-4 keeps
    // just 2-3.
    if (degrees[edge.A] >= 2 && degrees[edge.B] >= 2) survivors[++kept] = edge;
  }
  for (int j = 1; j <= kept; ++j) state.RemainingEdges[j] = survivors[j];
  for (int j = kept + 1; j <= n - 1; ++j) state.RemainingEdges[j].A = 0;

  degrees = Degrees(state);
  if (loneCentre != 0) degrees[loneCentre] = 1;
  TVertexSet present{};
  for (int v = 1; v <= n; ++v) present[v] = degrees[v] >= 1;
  return present;
}

bool FewerThanTwoEdges(const TWorkbenchState& state) {
  return state.RemainingEdges[1].A == 0 || state.RemainingEdges[2].A == 0;
}
