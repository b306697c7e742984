/*
 * Steps a candidate walk through its codes and passes to the sink each tree that is isomorphic to
 * no earlier one.
 */
#include "count/tree_enumeration.h"

#include "count/candidate.h"
#include "count/found_trees.h"
#include "count/percent.h"

std::int32_t EnumerateTrees(int n, TTreeSink& sink) {
  TCandidateWalk walk(n);
  const TLowEnd& LowEnd = walk.LowEnd();
  TFoundTrees found(n);
  std::int32_t Percent = n <= 6 ? 100 : 0;
  for (;;) {
    sink.BeginCandidate();
    // The result is only acted on at the end of the pass, so the last candidate is still examined.
    // LowEnd refers into the walk and shows the new code from here on.
    const bool last = walk.Advance();
    if (walk.IsTree()) {
      if (found.AddIfNew(DegreeKey(LowEnd, n), CandEdges(LowEnd, n))) {
        const std::int32_t k = found.TreeCount();
        const TEdgeList& edges = found.Edges(k);
        sink.NewTree(k, AdjTable(edges, n), edges);
      }
    }
    if (n > 6 && LowEnd[n - 6] == 1) Percent = PercentOfCode(LowEnd, n);
    if (n >= 6 && LowEnd[n - 5] == 1) sink.ShowProgress(found.TreeCount(), Percent);
    if (!sink.Idle() || last) break;
  }
  return found.TreeCount();
}
