#include "tests/find_engines/reference_walk.h"

#include <cstdlib>

ReferenceRun ReferenceWalk(const TGraphDef& graph, bool onlyOne) {
  ReferenceRun run;
  const int n = graph.VertexCount;
  int digits[101];
  for (int j = 1; j <= n; ++j) digits[j] = 1;
  digits[1] = 0;
  for (;;) {
    bool last = true;
    ++digits[1];
    for (int j = 1; j <= n; ++j) {
      if (digits[j] > n - j + 1) {
        ++digits[j + 1];
        for (int i = 1; i <= j; ++i) digits[i] = 1;
      }
      if (digits[j] != n - j + 1) last = false;
    }
    int pool[101];
    int poolSize = n;
    for (int i = 1; i <= n; ++i) pool[i] = i;
    TLabeling labeling;
    for (int j = 1; j <= n; ++j) {
      labeling.Labels[j] = static_cast<std::uint8_t>(pool[digits[j]]);
      for (int i = digits[j]; i < poolSize; ++i) pool[i] = pool[i + 1];
      --poolSize;
    }
    bool marks[101] = {};
    for (int e = 1; e <= n - 1; ++e) {
      marks[std::abs(labeling.Labels[graph.Edges[e].A] - labeling.Labels[graph.Edges[e].B])] = true;
    }
    bool graceful = true;
    for (int d = 1; d <= n - 1; ++d) graceful = graceful && marks[d];
    if (graceful) {
      run.found.push_back(labeling);
      if (onlyOne) {
        run.endedAtFirst = true;
        return run;
      }
    }
    ++run.pumpCalls;
    if (last) return run;
  }
}
