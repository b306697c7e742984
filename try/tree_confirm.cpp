/*
 * Turns an accepted edge list into fresh workbench state and supplies the count line and vertex
 * set shown with it.
 */
#include "try/tree_confirm.h"

#include "try/layout.h"

void ConfirmTree(TWorkbenchState& state, const TGraphDef& tree) {
  state.Tree = tree;
  const int n = tree.VertexCount;
  // For n = 5, entries 1 to 4 take edges and the blanks after them end the list.
  for (int j = 1; j <= kEdgeRoom; ++j) {
    state.RemainingEdges[j] = j <= n - 1 ? tree.Edges[j] : TEdgeDef{};
  }
  state.CenterX = kPictureSize / 2;
  state.CenterY = kPictureSize / 2;
  state.Radius = kVertexRadius;
  state.HistoryPos = 0;
}

std::string VertexCountLine(const TryTexts& texts, int n) {
  return std::string(texts.vertexCountBefore) + texts.vertexCountForms.With(n);
}

TVertexSet AllVertices(int n) {
  TVertexSet set{};
  for (int v = 1; v <= n; ++v) set[v] = true;
  return set;
}
