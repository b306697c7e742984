// One candidate of the count: the code LowEnd, where LowEnd[i] is the lower
// end of the edge of difference i, and what the count derives from it.
#pragma once

#include <array>
#include <cstdint>

#include "common/graph.h"
#include "count/classes/tree_tables.h"

// 1-based; one spare entry so that a carry out of the top digit stays inside.
using TLowEnd = std::array<std::uint8_t, kMaxVertices + 2>;

// The sorted degree sequence, packed exactly: for each degree 1, 2, ... in
// turn, one 1-bit per vertex of that degree, then a 0-bit. At most 2n - 1
// bits, so two trees have equal keys exactly when their sorted degree
// sequences are equal.
using TDegreeKey = std::uint64_t;

// Runs through the codes, digit 1 fastest, digit i taking 1..n-i, and tells
// which candidates are trees. The tree test is incremental: the components
// of the edges of digits i..n-1 are kept for every i and redone only for the
// digits that changed, so a candidate costs a few steps, not n - 1 unions.
class TCandidateWalk {
 public:
  explicit TCandidateWalk(int n);

  // Moves to the next candidate; the first call yields (1, 1, ..., 1).
  // Returns true when the new code is the last one, (n-1, n-2, ..., 1).
  bool Advance();
  // Whether the n - 1 edges form a tree (connected, equivalently acyclic).
  bool IsTree();
  const TLowEnd& LowEnd() const { return LowEnd_; }

 private:
  struct TLevel {
    std::array<std::uint8_t, kMaxVertices + 1> component;
    bool acyclic;
  };
  void Rebuild(int level);

  int n_;
  TLowEnd LowEnd_{};
  // levels_[i]: the components of the edges of digits i..n-1; levels_[n] has no edges.
  std::array<TLevel, kMaxVertices + 1> levels_;
  // levels_[i] is up to date for every i >= validFrom_.
  int validFrom_;
};

TDegreeKey DegreeKey(const TLowEnd& lowEnd, int n);

// The edges (lower, higher) in row-major order of the adjacency table.
TEdgeList CandEdges(const TLowEnd& lowEnd, int n);

// '=' on the diagonal, '*' for each edge, ' ' elsewhere; rows and columns 1..n.
TAdjTable AdjTable(const TEdgeList& edges, int n);
