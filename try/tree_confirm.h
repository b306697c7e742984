// What Confirm does to the workbench state once the edge list is accepted.
#pragma once

#include <string>

#include "lang/try_texts.h"
#include "try/workbench_state.h"

// Takes the accepted tree: the remaining edges become the whole tree, the
// layout is centred on the picture, the history starts over at entry 0.
void ConfirmTree(TWorkbenchState& state, const TGraphDef& tree);

// Label2 after Confirm: "Graph has 5 vertices." and its Slovak forms.
std::string VertexCountLine(const TryTexts& texts, int n);

// Every vertex 1..n of the confirmed tree.
TVertexSet AllVertices(int n);
