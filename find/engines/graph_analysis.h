// What the engines learn from the shape of the graph before they search:
// the parts that may trade labels (twins, equal pendant paths, cycle and
// path components) and the order constraints that keep one labeling of each
// orbit, a vertex that no symmetry moves, whether the graph is a tree, and
// a lower bound on the number of labelings. The solver only searches; the
// engines put these constraints on it.
//
// The constraints are lex-leader symmetry breaking: one order constraint
// per pair of parts that may trade labels keeps the least labeling of each
// orbit. Hooks: BreakEverySymmetry for questions of existence; the
// classes themselves where an engine must list every image (all_labelings).
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/graph.h"

class GracefulSolver;

// Two parts of the graph that may trade labels: graceful labelings map onto
// graceful labelings. Requiring label of a < label of b keeps one of each
// pair, as long as no other constraint touches the vertices involved (all of
// them are at most `highest`).
struct Symmetry {
  int a;
  int b;
  int highest;
};

// Interchangeable blocks: each block lists its vertices in matching order (a
// single vertex, or a pendant path from the centre outwards); any
// permutation of the blocks of a class, applied to a graceful labeling, gives
// a graceful labeling. Blocks are disjoint.
using SymmetryClass = std::vector<std::vector<int>>;

class GraphAnalysis {
 public:
  explicit GraphAnalysis(const TGraphDef& graph);

  int VertexCount() const { return n_; }

  // Vertices with the same neighbours (apart from each other, if adjacent),
  // and equal pendant paths at one vertex.
  std::vector<SymmetryClass> SymmetryClasses() const;
  // The same as pairs of neighbouring blocks of each class.
  std::vector<Symmetry> Symmetries() const;

  // Order constraints that keep one labeling of each orbit under the
  // symmetries of the cycle and path components (rotations and reflections
  // of each cycle, reversals of each path, swaps of components alike);
  // together with Symmetries(), valid only when no other order constraint is
  // set. Four-cycles and paths of 3 are left out: twins cover them.
  std::vector<Symmetry> ComponentSymmetries() const;

  // A vertex that none of the symmetries above moves (0 if there is none):
  // with them broken, it may still keep to the lower half of the labels,
  // since the complement of a graceful labeling is graceful.
  int ComplementPivot() const;

  // Order constraints from the automorphisms of the whole graph, taken down
  // a chain of stabilisers: for k = n, n - 1, ..., 1, vertex k takes a
  // label below that of every vertex to which an automorphism fixing
  // k + 1..n maps it. The constraints with `highest` at most j use only
  // automorphisms that fix j + 1..n, so they may join any constraints on
  // those vertices that a lower label of j cannot break. Automorphisms that
  // a bounded search does not find are left out, which keeps every
  // constraint valid.
  std::vector<Symmetry> StabiliserChain() const;

  // With n - 1 edges, connected is a tree.
  bool IsTree() const;

  // A lower bound on the number of graceful labelings if there are any:
  // vertices with the same neighbours can trade labels freely.
  double TwinBound() const;

 private:
  using Mask = std::uint32_t;
  // The vertices connected to start, as a bit set.
  Mask ComponentOf(int start) const;
  // Whether an automorphism that fixes the vertices 1..n above `from` maps
  // `from` to `to`; false also when the search runs out of steps.
  bool MapsTo(int from, int to) const;

  int n_;
  Mask vertices_;  // bits 1..n
  std::array<Mask, kMaxVertices + 1> neighbours_{};
  std::array<int, kMaxVertices + 1> degree_{};
};

// The labels 1 .. (n + 1) / 2, to which a vertex that no symmetry moves may
// keep: a labeling or its complement (n + 1 - each label) has it there.
std::uint32_t LowerHalfLabels(int n);

// Puts on the solver every symmetry constraint above, for a question that
// asks only whether some labeling exists: twins and pendant paths, cycle and
// path components, and the lower half for the complement pivot. Returns the
// pivot (0 if none), whose restriction the caller lifts afterwards.
int BreakEverySymmetry(GracefulSolver& solver, const GraphAnalysis& analysis);
