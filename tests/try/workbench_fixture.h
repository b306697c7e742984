// Confirmed workbench states for the logic tests.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "try/tree_confirm.h"
#include "try/workbench_state.h"
#include "tests/support/graphs.h"

inline TWorkbenchState Confirmed(const TGraphDef& tree) {
  TWorkbenchState state;
  ConfirmTree(state, tree);
  return state;
}

inline TWorkbenchState ConfirmedTree(int n, const std::vector<std::pair<int, int>>& edges) {
  return Confirmed(GraphOf(n, edges));
}

inline TWorkbenchState ConfirmedPath(int n) { return Confirmed(Path(n)); }

// Values go to vertices 1, 2, 3 and on; index 0 and vertices left out stay 0, which means empty.
// Numbers({1, 2}) leaves vertex 3 empty. The list must fit into TNumbers.
inline TNumbers Numbers(std::initializer_list<int> values) {
  TNumbers numbers{};
  int v = 1;
  for (int value : values) numbers[v++] = static_cast<std::uint8_t>(value);
  return numbers;
}
