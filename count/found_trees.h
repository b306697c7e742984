// The trees found so far in a count, and the decision whether a candidate
// tree is isomorphic to one of them. The tables grow as needed.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "count/candidate.h"
#include "count/tree_canon.h"

class TFoundTrees {
 public:
  explicit TFoundTrees(int n) : n_(n) {}

  // Stores the tree and returns true when it is isomorphic to no tree stored
  // before. The degree key filters: only a tree whose key was seen before
  // needs its canonical form.
  bool AddIfNew(TDegreeKey key, const TEdgeList& edges);

  std::int32_t TreeCount() const { return static_cast<std::int32_t>(FoundEdges.size()); }
  // Tree k (1-based).
  const TEdgeList& Edges(std::int32_t k) const { return FoundEdges[k - 1]; }

 private:
  struct TKeyClass {
    std::vector<std::int32_t> unformed;  // trees of this key whose form is not known yet
    std::unordered_set<TCanonicalForm> forms;
  };

  int n_;
  std::unordered_map<TDegreeKey, TKeyClass> FoundKeys;
  std::vector<TEdgeList> FoundEdges;
};
