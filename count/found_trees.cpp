#include "count/found_trees.h"

#include "count/tree_canon.h"

bool TFoundTrees::AddIfNew(TDegreeKey key, const TEdgeList& edges) {
  auto [entry, keyIsNew] = FoundKeys.try_emplace(key);
  TKeyClass& found = entry->second;
  if (keyIsNew) {
    // The first tree of a degree sequence: its form waits until another
    // tree with that sequence comes.
    FoundEdges.push_back(edges);
    found.unformed.push_back(TreeCount());
    return true;
  }
  for (std::int32_t k : found.unformed) found.forms.insert(CanonicalForm(Edges(k), n_));
  found.unformed.clear();
  if (!found.forms.insert(CanonicalForm(edges, n_)).second) return false;
  FoundEdges.push_back(edges);
  return true;
}
