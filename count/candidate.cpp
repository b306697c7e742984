/*
 * Steps through edge codes and tests each for being a tree, with helpers that derive the degree
 * key, edge list and table from a code or its edges. Advance only records in validFrom_ which
 * levels went stale; IsTree rebuilds them from the top down, since each level starts as a copy of
 * the one above. Candidates may therefore be skipped without a call to IsTree.
 */
#include "count/candidate.h"

#include <algorithm>
#include <numeric>

TCandidateWalk::TCandidateWalk(int n) : n_(n), validFrom_(n) {
  for (int i = 1; i <= n - 1; ++i) LowEnd_[i] = 1;
  // One below its first value, so that the first Advance yields all 1s.
  LowEnd_[1] = 0;
  TLevel& none = levels_[n];
  std::iota(none.component.begin(), none.component.end(), std::uint8_t{0});
  none.acyclic = true;
}

bool TCandidateWalk::Advance() {
  ++LowEnd_[1];
  int changed = 1;  // the highest digit that changed
  // Carries like an odometer: for n = 4, digits (3, 1, 1) become (4, 1, 1), then (1, 2, 1) with
  // changed = 2.
  for (int i = 1; i <= n_ - 1 && LowEnd_[i] > n_ - i; ++i) {
    ++LowEnd_[i + 1];
    std::fill(LowEnd_.begin() + 1, LowEnd_.begin() + i + 1, std::uint8_t{1});
    changed = i + 1;
  }
  // Levels up to `changed` include a changed digit. The maximum keeps levels that were already
  // stale from an earlier call marked as such.
  validFrom_ = std::max(validFrom_, changed + 1);
  for (int i = 1; i <= n_ - 1; ++i) {
    if (LowEnd_[i] != n_ - i) return false;
  }
  return true;
}

void TCandidateWalk::Rebuild(int level) {
  TLevel& here = levels_[level];
  here = levels_[level + 1];
  // A cycle among the higher digits stays whatever edge is added, so the components need no more
  // care.
  if (!here.acyclic) return;
  const std::uint8_t a = here.component[LowEnd_[level]];
  const std::uint8_t b = here.component[LowEnd_[level] + level];
  if (a == b) {
    here.acyclic = false;
    return;
  }
  for (int v = 1; v <= n_; ++v) {
    if (here.component[v] == b) here.component[v] = a;
  }
}

bool TCandidateWalk::IsTree() {
  // Digit 1 changes with every candidate: test its edge against level 2
  // without storing level 1.
  while (validFrom_ > 2) Rebuild(--validFrom_);
  const TLevel& rest = levels_[2];
  return rest.acyclic && rest.component[LowEnd_[1]] != rest.component[LowEnd_[1] + 1];
}

TDegreeKey DegreeKey(const TLowEnd& lowEnd, int n) {
  std::array<std::uint8_t, kMaxVertices + 1> degree{};
  for (int i = 1; i <= n - 1; ++i) {
    ++degree[lowEnd[i]];
    ++degree[lowEnd[i] + i];
  }
  std::array<std::uint8_t, kMaxVertices + 1> verticesOfDegree{};
  for (int v = 1; v <= n; ++v) ++verticesOfDegree[degree[v]];
  // A path on 3 vertices has degrees 1, 1, 2: degree 1 gives 110, degree 2 appends 10, and the key
  // is 11010 in binary.
  TDegreeKey key = 0;
  for (int d = 1; d <= n - 1; ++d) {
    const int count = verticesOfDegree[d];
    key = (key << count) | ((TDegreeKey{1} << count) - 1);  // one 1-bit per vertex
    key <<= 1;                                              // then the 0-bit
  }
  return key;
}

TEdgeList CandEdges(const TLowEnd& lowEnd, int n) {
  TEdgeList edges;
  edges.reserve(n - 1);
  for (int i = 1; i <= n - 1; ++i) {
    edges.emplace_back(lowEnd[i], static_cast<std::uint8_t>(lowEnd[i] + i));
  }
  std::sort(edges.begin(), edges.end());
  return edges;
}

TAdjTable AdjTable(const TEdgeList& edges, int n) {
  TAdjTable table;
  for (auto& row : table) row.fill(' ');
  for (int v = 1; v <= n; ++v) table[v][v] = '=';
  for (const auto& [a, b] : edges) table[a][b] = table[b][a] = '*';
  return table;
}
