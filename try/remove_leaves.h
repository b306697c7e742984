// Stripping one layer of leaves from the drawn tree.
#pragma once

#include "try/workbench_state.h"

// Removes every remaining edge with a leaf at an end, keeping the others in
// their order, and returns the vertices still present: the ends of the
// surviving edges, and the lone centre when the edges were a star, a single
// edge or none.
TVertexSet RemoveLeaves(TWorkbenchState& state);

// Fewer than two edges remain: nothing left worth a further click.
bool FewerThanTwoEdges(const TWorkbenchState& state);
