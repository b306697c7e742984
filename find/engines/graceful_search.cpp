#include "find/engines/graceful_search.h"

#include "find/engines/dispatch.h"

// The engines choose per graph how to go through the counter order; the
// labelings, their order and their numbers are those of the plain walk.
SearchResult SearchGraceful(const TGraphDef& graph, bool onlyOne, const LabelingReport& report,
                            StepPump& pump) {
  if (graph.VertexCount < 1 || graph.VertexCount > kMaxVertices) return {};
  return SearchWithEngines(graph, onlyOne, report, pump);
}
