#include "tests/find_engines/reference_walk.h"

#include "tests/support/labelings.h"

ReferenceRun ReferenceWalk(const TGraphDef& graph, bool onlyOne) {
  ReferenceRun run;
  const int n = graph.VertexCount;
  WalkLiteralOrder(n, [&](const TLabeling& labeling) {
    if (LiterallyGraceful(graph, LabelsOf(labeling, n))) {
      run.found.push_back(labeling);
      if (onlyOne) {
        run.endedAtFirst = true;
        return false;
      }
    }
    ++run.pumpCalls;  // after every labeling tried, unless an only-one search ended at it
    return true;
  });
  return run;
}
