// Confirmed workbench states for the logic tests.
#pragma once

#include <initializer_list>

#include "try/tree_confirm.h"
#include "try/workbench_state.h"

inline TWorkbenchState ConfirmedTree(int n, std::initializer_list<TEdgeDef> edges) {
  TGraphDef tree;
  tree.VertexCount = n;
  int j = 1;
  for (const TEdgeDef& edge : edges) tree.Edges[j++] = edge;
  TWorkbenchState state;
  ConfirmTree(state, tree);
  return state;
}

inline TWorkbenchState ConfirmedPath(int n) {
  TWorkbenchState state;
  TGraphDef path;
  path.VertexCount = n;
  for (int j = 1; j < n; ++j) {
    path.Edges[j] = {static_cast<std::uint8_t>(j), static_cast<std::uint8_t>(j + 1)};
  }
  ConfirmTree(state, path);
  return state;
}

inline TNumbers Numbers(std::initializer_list<int> values) {
  TNumbers numbers{};
  int v = 1;
  for (int value : values) numbers[v++] = static_cast<std::uint8_t>(value);
  return numbers;
}
