// A constraint solver for graceful labelings of one graph: label domains
// and edge-difference domains as bit masks, propagated to a fixpoint, with
// optional "label of a < label of b" constraints. Depth-first search,
// branching on the difference with the fewest placements (on a vertex's
// domain only when every difference has too many, or, in a second search
// run side by side, when the domain is smaller); restarts with a randomised
// probe. The pump is called once per search node.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "common/graph.h"
#include "common/step_pump.h"

class GracefulSolver {
 public:
  enum class Outcome { Found, None, Complete, Stopped, Aborted };

  GracefulSolver(const TGraphDef& graph, StepPump& pump);

  // Constraints on the order of labels; they stay until cleared.
  void AddLess(int smaller, int larger) { less_.emplace_back(smaller, larger); }
  void ClearLess() { less_.clear(); }

  // One graceful labeling meeting the constraints, if any.
  Outcome FindOne(TLabeling& out);
  // Every graceful labeling meeting the constraints, each exactly once, in
  // no particular order; the sink returns false to abort (Aborted).
  Outcome Enumerate(const std::function<bool(const TLabeling&)>& sink);

  // Two parts of the graph that may trade labels: graceful labelings map
  // onto graceful labelings. Requiring label of a < label of b keeps one of
  // each pair, as long as no other constraint touches the vertices involved
  // (all of them are at most `highest`).
  struct Symmetry {
    int a;
    int b;
    int highest;
  };
  // Vertices with the same neighbours, and equal pendant paths at one vertex.
  std::vector<Symmetry> Symmetries() const;
  // The same as classes of interchangeable blocks: each block lists its
  // vertices in matching order (a single vertex, or a pendant path from the
  // centre outwards); any permutation of the blocks of a class, applied to a
  // graceful labeling, gives a graceful labeling. Blocks are disjoint.
  using SymmetryClass = std::vector<std::vector<int>>;
  std::vector<SymmetryClass> SymmetryClasses() const;

  // Order constraints that keep one labeling of each orbit under the
  // symmetries of the cycle and path components (rotations and reflections
  // of each cycle, reversals of each path, swaps of components alike);
  // together with Symmetries(), valid only when no other order constraint is
  // set. Four-cycles and paths of 3 are left out: twins cover them.
  std::vector<std::pair<int, int>> ComponentSymmetries() const;

  // A vertex that none of the symmetries above moves (0 if there is none):
  // with them broken, it may still keep to the lower half of the labels,
  // since the complement of a graceful labeling is graceful.
  int ComplementPivot() const;

  // Keeps the labels of vertex v within `labels` (bit l for label l).
  void RestrictLabels(int v, std::uint32_t labels) { restrict_[v] = labels; }

  std::int64_t Nodes() const { return nodes_; }

 private:
  using Mask = std::uint32_t;
  // The vertices connected to start, as a bit set.
  Mask ComponentOf(int start) const;
  struct State {
    std::array<Mask, kMaxVertices + 1> dom;  // bit l: the vertex may get label l
    std::array<Mask, kMaxVertices> diffs;    // bit d: the edge may get difference d
  };
  // One child of a node: vertex u gets label a; for a difference branch
  // also vertex v gets label b and edge e the difference |a - b|.
  struct Move {
    std::uint8_t u, a, v, b, e;
    bool difference;
  };
  static constexpr int kMaxMoves = kMaxVertices + 1;
  struct Frame {
    State state;
    std::array<Move, kMaxMoves> moves;
    int count = 0;
    int next = 0;
  };
  // A depth-first search that can be paused after a number of nodes and
  // resumed where it stopped.
  // What a node branches on: the places of the difference with the fewest
  // of them; or, the other way to a proof, a vertex's labels when its
  // domain is smaller still.
  enum class Branching { Difference, SmallerDomain };
  struct Walk {
    std::vector<Frame> stack;
    bool started = false;
    Branching branching = Branching::Difference;
  };
  enum class Run { Found, Exhausted, Paused, Stop };

  // What changed since the state was last at a fixpoint: vertex domains
  // (bit v) and edge difference domains (bit e).
  struct Dirty {
    Mask vertices = 0;
    Mask edges = 0;
  };
  bool Propagate(State& s, Dirty dirty) const;
  bool EdgePass(State& s, Dirty& dirty) const;
  bool LabelPass(State& s, Dirty& dirty) const;
  bool DiffPass(State& s, Dirty& dirty) const;
  bool OrderPass(State& s, Dirty& dirty) const;
  bool ParityPass(State& s, Dirty& dirty) const;
  // The differences sum to 1 + ... + m: fails when even the most that the
  // labels and edge directions left open can give falls short. Little slack
  // is left on paths and trees like them, where this settles at once what
  // the other passes take millions of nodes to refute.
  bool SumPass(const State& s) const;
  bool Solved(const State& s) const;
  void Expand(Frame& frame, bool randomised, Branching branching);
  // The children of a node: each label of the vertex; each place of difference d.
  void AddVertexMoves(Frame& frame, int vertex) const;
  void AddDifferenceMoves(Frame& frame, int d) const;
  // The unsettled difference with the fewest placements (and their number),
  // 0 if every one has more than a frame holds; the vertex with the smallest
  // open domain.
  int BranchDifference(const State& s, bool randomised, int& placements);
  int BranchVertex(const State& s, bool randomised);
  // Visits a propagated state: a solution, or a frame pushed for its children.
  Run Visit(Walk& walk, const State& s, bool randomised);
  Run Resume(Walk& walk, std::int64_t budget, bool randomised);
  std::uint32_t Random();
  TLabeling LabelingOf(const State& s) const;
  State Root() const;
  // Orients the edges whose end order the constraints imply.
  void OrientEdges();

  int n_;
  int m_;
  std::array<int, kMaxVertices> eu_{};
  std::array<int, kMaxVertices> ev_{};
  std::array<Mask, kMaxVertices> ends_{};  // bits of the two end vertices
  // Per edge, what the order constraints imply: 1 if label of eu_ < label of
  // ev_, 2 if above, 0 if nothing.
  std::array<std::uint8_t, kMaxVertices> orient_{};
  std::vector<int> oddVertices_;
  int parity_ = 0;  // parity that the labels of the odd-degree vertices must sum to
  Mask fullLabels_;
  Mask fullDiffs_;
  std::vector<std::pair<int, int>> less_;
  std::array<Mask, kMaxVertices + 1> neighbours_{};
  std::array<int, kMaxVertices + 1> degree_{};
  std::array<Mask, kMaxVertices + 1> restrict_{};
  StepPump& pump_;
  std::function<bool(const TLabeling&)> sink_;
  bool firstOnly_ = false;
  TLabeling found_;
  std::int64_t nodes_ = 0;
  bool aborted_ = false;
  std::uint64_t random_ = 0x9E3779B97F4A7C15ull;
};
