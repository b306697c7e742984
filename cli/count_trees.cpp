/*
 * Passes the sink to one of two engines, chosen by n.
 */
#include "cli/count_trees.h"

#include "count/classes/class_engine.h"

std::int32_t CountAllTrees(int n, TTreeSink& sink) {
  return n <= kCandidateWalkLimit ? EnumerateTrees(n, sink) : EnumerateTreeClasses(n, sink);
}
