// The graceful-labeling search: every labeling of the graph's vertices with
// 1..n, in the counter order, each graceful one reported as it is found.
#pragma once

#include "common/graph.h"
#include "common/step_pump.h"
#include "find/engines/search_result.h"

SearchResult SearchGraceful(const TGraphDef& graph, bool onlyOne, const LabelingReport& report,
                            StepPump& pump);
