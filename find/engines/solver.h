// A constraint solver for graceful labelings of one graph: label domains
// and edge-difference domains as bit masks, propagated to a fixpoint, with
// optional "label of a < label of b" constraints. Depth-first search,
// branching on the difference with the fewest placements (on a vertex's
// domain only when every difference has too many, or, in a second search
// run side by side, when the domain is smaller); restarts with a randomised
// probe. Across the questions of one solver, the systematic search that
// ended the last ones gets the larger share, and FindAnother takes the
// searches up where they stopped. On a tree numbered along its branches
// only the second search runs. The pump is called once per search node.
//
// The propagation is that of a finite-domain constraint solver (all-different
// on the labels and on the differences, with Hall sets, arc consistency on
// each edge), with the parity and sum arguments that hold for every
// graceful labeling (on graphs with cycles the sum also narrows single
// labels; Enumerate on a tree leaves out the Hall sets and the sums), and
// the spans of the paths whose labels the order constraints make rise; on
// graphs with cycles the roots of FindOne's systematic searches also drop
// the extreme labels of leaves that fail to propagate (singleton
// consistency). Hooks:
// the engines narrow the search with AddLess and RestrictLabels (the
// symmetry constraints of graph_analysis.h), then ask FindOne or Enumerate.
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
  // Keeps the labels of vertex v within `labels` (bit l for label l); 0 lifts it.
  void RestrictLabels(int v, std::uint32_t labels) { restrict_[v] = labels; }

  // One graceful labeling meeting the constraints, if any.
  Outcome FindOne(TLabeling& out) { return Find(out, false); }
  // The same, for constraints that exclude every labeling this solver has
  // found: each systematic search goes on from where it stopped, or from
  // where it was when the last labeling was found, as long as the
  // constraints it searched under are implied by these, since the nodes it
  // has passed hold no labeling left. Questions that narrow one another,
  // as the first labeling's digit by digit, do not search them again.
  Outcome FindAnother(TLabeling& out) { return Find(out, true); }
  // Every graceful labeling meeting the constraints, each exactly once, in
  // no particular order; the sink returns false to abort (Aborted).
  Outcome Enumerate(const std::function<bool(const TLabeling&)>& sink);

 private:
  using Mask = std::uint32_t;

  // --- Search state ---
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
  // What a node branches on: the places of the difference with the fewest
  // of them; or, the other way to a proof, a vertex's labels when its
  // domain is smaller still.
  enum class Branching { Difference, SmallerDomain };
  // A depth-first search that can be paused after a number of nodes and
  // resumed where it stopped.
  struct DepthFirst {
    std::vector<Frame> stack;
    bool started = false;
    Branching branching = Branching::Difference;
  };
  // A systematic search with the constraints it searched under.
  struct Kept {
    DepthFirst search;
    std::vector<std::pair<int, int>> less;
    std::array<Mask, kMaxVertices + 1> restrict {};
  };
  enum class Run { Found, Exhausted, Paused, Stop };
  // What changed since the state was last at a fixpoint: vertex domains
  // (bit v) and edge difference domains (bit e).
  struct Dirty {
    Mask vertices = 0;
    Mask edges = 0;
  };
  // Which end of an edge the order constraints put below the other.
  enum class EdgeOrder : std::uint8_t { Open, FirstBelow, FirstAbove };

  // --- Propagation: narrows a state to a fixpoint, false on a dead end ---
  bool Propagate(State& s, Dirty dirty) const;
  // Arc consistency on the edges in `pending` and on those whose ends they
  // narrow; marks what changed in `dirty`.
  bool EdgePass(State& s, Mask pending, Dirty& dirty) const;
  bool LabelPass(State& s, Dirty& dirty) const;
  bool DiffPass(State& s, Dirty& dirty) const;
  // Bounds on the order constraints at the vertices in `changed`, to their
  // fixpoint.
  bool OrderPass(State& s, Mask changed, Dirty& dirty) const;
  bool ParityPass(State& s, Dirty& dirty) const;
  // The differences sum to 1 + ... + m: fails when even the most that the
  // labels and edge directions left open can give falls short. Little slack
  // is left on paths and trees like them, where this settles at once what
  // the other passes take millions of nodes to refute.
  bool SumPass(const State& s) const;
  // That sum's parts, doubled and about the middle n + 1 so that every figure
  // is a whole number: per vertex the most and the least its coefficient can
  // be (edges where it is the larger end minus edges where it is the
  // smaller, from the edges whose end order the constraints or the domains
  // settle); the most the vertices with one label give; the labels left
  // free; the open vertices, the largest size of each one's coefficient, and
  // how many open vertices have each such size.
  using Coefficients = std::array<int, kMaxVertices + 1>;
  // The edges whose end order the constraints or the domains settle, and per
  // vertex those where it is the larger end minus those where it is the
  // smaller. OrientedSumPass finds them, and SumNarrowPass, which runs on
  // the state OrientedSumPass left as it was, takes them from it.
  struct Orientation {
    Mask edges = 0;
    Coefficients coefficient{};
  };
  void Orient(const State& s, Orientation& orientation) const;
  struct SumParts {
    Coefficients most;
    Coefficients least;
    int fixed = 0;
    Mask freeLabels = 0;
    Mask open = 0;
    Coefficients weight;                           // of the open vertices alone
    std::array<int, kMaxVertices + 1> byWeight{};  // open vertices per weight
  };
  void SumPartsOf(const State& s, const Orientation& orientation, SumParts& parts) const;
  // The same argument on each connected set of edges whose end order is
  // known: there the sum of the differences is a linear form in the labels
  // and lies between the least and the most that as many distinct
  // differences can give. Along a run of rising labels it bounds the span
  // of the run; narrows the labels to what the bounds leave. On graphs with
  // cycles the sets are also bounded from the other side: the remaining
  // edges take the remaining differences, and all of them sum to 1 + ... + m.
  bool OrientedSumPass(State& s, Dirty& dirty, Orientation& orientation) const;
  // SumPass's bound, on graphs with cycles, with each open vertex fixed to
  // each of its labels in turn: keeps the labels where the bound still holds.
  // `holds` tells whether it found SumPass's bound met by the state it was
  // given, so that a fixpoint it leaves as it was needs no SumPass.
  bool SumNarrowPass(State& s, Dirty& dirty, const Orientation& orientation, bool& holds) const;
  // Along a path of edges whose end order the constraints set, the labels
  // rise, and the span from its first vertex to its last is the sum of as
  // many distinct differences as it has edges: between the least and the
  // most that its edges' differences can give. Narrows both ends to that,
  // and each difference on the path to what the span leaves when the others
  // take the least or the most they can. On graphs with cycles: 15 % fewer
  // nodes over 10 seeded graphs per dense family (the ends alone: 10 %).
  bool RunPass(State& s, Dirty& dirty) const;
  bool Solved(const State& s) const;
  // Drops the labels 1, 2, n - 1 and n of the leaves where fixing one to
  // such a label fails to propagate; false on a dead end (solver_probe.cpp).
  bool ProbeEnds(State& s) const;
  // The root of a search, propagated, and probed so where ProbeEnds pays;
  // false on a dead end.
  bool StartAt(State& root, bool randomised);

  // --- Branching: the children of a node ---
  void Expand(Frame& frame, bool randomised, Branching branching);
  // The children of a node: each label of the vertex; each place of difference d.
  void AddVertexMoves(Frame& frame, int vertex) const;
  void AddDifferenceMoves(Frame& frame, int d) const;
  // The unsettled difference with the fewest placements (and their number),
  // 0 if every one has more than a frame holds; the vertex with the smallest
  // open domain, on a tree of those the one with the most edges, then the
  // highest.
  int BranchDifference(const State& s, bool randomised, int& placements);
  int BranchVertex(const State& s, bool randomised);
  // The probe's vertex on a graph with cycles where no difference fits a
  // frame: the open vertex with the most edges, of those the smallest
  // domain. The smallest domain there is mostly one that an order
  // constraint narrowed by a label, and the labels of its low end hold few
  // labelings below them: a question of two order constraints on a path
  // beside a theta graph took a million nodes that way, 67 this way. Over
  // 60 seeded graphs per dense family: 8 to 18 % fewer nodes in all.
  int BusiestVertex(const State& s) const;

  // --- Search: depth first, in slices ---
  // Visits a propagated state: a solution, or a frame pushed for its children.
  Run Visit(DepthFirst& search, const State& s, bool randomised);
  // Enumerate's last levels: with few vertices open, a plain backtracking
  // over their labels passes every completion of the state to the sink,
  // checking each edge's difference as both its ends are set, that the
  // largest differences missing still have a place and that the labels left
  // can give the vertices of odd degree their parity; no propagation. The
  // last four vertices take the four labels left in each of their 24 orders
  // at once, in vector lanes: the state's domains and difference domains
  // hold of every labeling that completes it, so only the differences
  // missing, the order constraints and restricted labels are checked there.
  // (Choosing the vertex with the fewest labels left at each step, or
  // placing the differences as the search does, was slower; so were listing
  // the labelings of each part of the open vertices that no edge joins and
  // joining the lists, whose parts had hundreds of labelings each without
  // the others' labels taken, and checking every missing difference and
  // free label for a place, with or without the fewest labels first.)
  Run FinishByLabels(const State& s);
  // Up to this many vertices open, enumerating their labels outright is
  // cheaper than propagating every node below (measured on random trees of
  // 16: 7 and 9 were slower).
  static constexpr int kFinishOpen = 8;
  static constexpr std::size_t kMaxFinishLess = kMaxVertices * kMaxVertices;
  // FinishByLabels' plan: the open vertices in the order they get labels,
  // the edges each one closes (with their far ends) and the order
  // constraints it completes.
  struct Finish {
    const State* state = nullptr;
    TLabeling labeling;
    int open = 0;
    std::array<int, kMaxVertices> order;
    std::array<int, kMaxVertices + 1> checkStart;
    std::array<int, kMaxVertices> checkOther;
    std::array<int, kMaxVertices> checkStep;  // the far end's step, -1 if set before
    // The differences each checked edge may take, and the same reversed
    // (bit 31 - d), so that a step reverses only the used differences.
    std::array<Mask, kMaxVertices> checkDiffs;
    std::array<Mask, kMaxVertices> checkDiffsReversed;
    std::array<int, kMaxVertices + 1> lessStart;
    std::array<int, kMaxFinishLess> lessIndex;  // each constraint once at most
    std::array<int, kMaxVertices + 1> step;     // per vertex, its step; -1 if set before
    // Per step: the labels of the vertices set before the finish with an
    // edge to a vertex of this step or after; whether the vertex of this
    // step has an edge to a later one; and the steps before it whose last
    // such edge this step closes.
    std::array<Mask, kMaxVertices> boundaryLabels;
    std::array<Mask, kMaxVertices> keep;  // all bits or none
    std::array<Mask, kMaxVertices> expire;
    std::array<bool, kMaxVertices> openEdges;  // an edge joins two vertices of this step or after
    // Per step: whether its vertex has odd degree, and how many of odd and
    // of even degree are at this step or after; the parity of the labels of
    // the vertices of odd degree set before the finish.
    std::array<int, kMaxVertices> oddDegree;  // 1 or 0
    std::array<int, kMaxVertices + 1> oddLeft;
    std::array<int, kMaxVertices + 1> evenLeft;
    int oddSum = 0;
    // The last four steps, which PlaceLastFour takes: the edges they close
    // to vertices labelled before them, step by step (the far ends from
    // lastStart[k] on); then, up to lastEdges, the edges among them (the
    // steps of both ends, counted from the first of the four); and which of
    // them have restricted labels.
    std::array<int, 5> lastStart;
    std::array<int, kMaxVertices> lastFar;
    std::array<int, kMaxVertices> lastStep;
    int lastEdges = 0;
    Mask lastRestricted = 0;
    // Their order constraints: the orders (bit p for order p of the 24)
    // that keep those between two of them; and each of the others, with the
    // step among the four of one end, the vertex labelled before them at the
    // other end, and whether the step's vertex is the lower.
    Mask lastOrders = 0;
    int lastLessCount = 0;
    std::array<std::uint8_t, kMaxFinishLess> lastLessStep;
    std::array<std::uint8_t, kMaxFinishLess> lastLessFar;
    std::array<bool, kMaxFinishLess> lastLessBelow;
  };
  void PlanLastFour(Finish& f) const;
  // Labels the open vertices, depth first; false once the sink stops.
  bool Place(Finish& f, Mask freeLabels, Mask usedDiffs);
  // Step i and the `Left` - 1 after it, one loop nested in the other, each
  // step's state in registers: free labels, the differences taken (and
  // reversed), the boundary labels and the parities of ParityFits. (The
  // loop over a stack of steps that it replaced took 7 % more instructions
  // on the tree of seed 16005.)
  template <int Left>
  bool PlaceSteps(Finish& f, int i, Mask freeLabels, Mask usedDiffs, Mask usedReversed,
                  Mask boundary, int oddSum, int freeSum);
  // The last four steps: each order of the four labels left at once.
  bool PlaceLastFour(Finish& f, int i, Mask freeLabels, Mask usedDiffs);
  // The labels that step i may give its vertex, none if LargestFit fails.
  // usedReversed: usedDiffs reversed, bit 31 - d for difference d.
  // boundary: the labels of the vertices labelled by the finish before
  // step i with an edge to a vertex at step i or after.
  Mask Candidates(const Finish& f, int i, Mask freeLabels, Mask usedDiffs, Mask usedReversed,
                  Mask boundary) const;
  // Whether the labels left can give the vertices of odd degree the parity
  // that the sum of the differences asks (ParityPass), before step i.
  bool ParityFits(const Finish& f, int i, Mask freeLabels, int oddSum, int freeSum) const;
  // Whether the largest differences that no closed edge has may still find
  // two labels that far apart on an open edge, before step i.
  template <int Checks>
  bool LargestFit(const Finish& f, int i, Mask freeLabels, Mask usedDiffs, Mask boundary) const;
  int OpenCount(const State& s) const;
  Run Resume(DepthFirst& search, std::int64_t budget, bool randomised);
  std::uint32_t Random();
  TLabeling LabelingOf(const State& s) const;
  State Root() const;
  // Orients the edges whose end order the constraints imply.
  void OrientEdges();
  // The rising paths of the oriented edges, for RunPass.
  void FindRuns();
  Outcome Find(TLabeling& out, bool resume);
  // Whether the constraints now set imply those a kept search ran under.
  bool Implies(const Kept& kept) const;
  // The systematic search to go on with: the kept one, the one kept when
  // the last labeling was found, or a fresh one; narrowed to the
  // constraints now set.
  void TakeUp(Kept& kept, const Kept& atFound, bool resume, Branching branching);
  // Narrows every frame of a search to the constraints now set, dropping
  // those left with no labeling and all above them.
  void Renarrow(DepthFirst& search) const;

  // --- The graph ---
  int n_;
  int m_;
  std::array<int, kMaxVertices> eu_{};               // first end of each edge
  std::array<int, kMaxVertices> ev_{};               // second end of each edge
  std::array<Mask, kMaxVertices> ends_{};            // bits of the two end vertices
  std::array<int, kMaxVertices + 1> degree_{};       // edges at each vertex
  std::array<Mask, kMaxVertices + 1> neighbours_{};  // per vertex, the vertices next to it
  std::array<Mask, kMaxVertices + 1> incident_{};    // per vertex, bit e for each edge at it
  bool tree_ = false;                                // connected, with n - 1 edges
  std::vector<int> oddVertices_;                     // vertices of odd degree
  // What breaks ties between equal domains in BranchVertex: on a tree, the
  // degree of each vertex and the vertices from the highest; on a graph with
  // cycles, no weight and the vertices from the lowest.
  std::array<int, kMaxVertices + 1> tieWeight_{};
  std::array<int, kMaxVertices> tieOrder_{};
  // A tree numbered along its branches: FindOne leaves out the search by
  // difference.
  bool alongBranches_ = false;
  // Slices of the randomised probe per slice of a systematic search.
  std::int64_t probeShare_ = 2;
  int parity_ = 0;   // parity that the labels of the odd-degree vertices must sum to
  Mask fullLabels_;  // labels 1..n
  Mask fullDiffs_;   // differences 1..m

  // --- Constraints set by the engines ---
  std::vector<std::pair<int, int>> less_;          // label of first < label of second
  std::array<Mask, kMaxVertices + 1> restrict_{};  // allowed labels per vertex, 0 for all
  std::array<EdgeOrder, kMaxVertices> orient_{};   // per edge, what less_ implies
  std::array<Mask, kMaxVertices + 1> below_{};     // per vertex, the vertices less_ puts below
  // Per vertex, bit i for each of the first kMaxQueuedLess constraints of
  // less_ where it is the smaller vertex, and where the larger, for OrderPass.
  static constexpr std::size_t kMaxQueuedLess = 64;
  std::array<std::uint64_t, kMaxVertices + 1> lessBelow_{};
  std::array<std::uint64_t, kMaxVertices + 1> lessAbove_{};
  // The rising paths of oriented edges, as a tree of steps: each step
  // extends the path of its parent (or starts one) by an edge.
  struct RunStep {
    std::int16_t parent;  // -1 at the first edge of a path
    std::uint8_t edge;
    std::uint8_t start;   // the lowest vertex of the path
    std::uint8_t end;     // the vertex the edge reaches
    std::uint8_t length;  // edges from start to end
  };
  static constexpr std::size_t kMaxRunSteps = 1024;
  std::vector<RunStep> runs_;

  // --- One run of FindOne or Enumerate ---
  StepPump& pump_;
  std::function<bool(const TLabeling&)> sink_;    // Enumerate's, null in FindOne
  bool firstOnly_ = false;                        // FindOne: stop at the first solution
  TLabeling found_;                               // FindOne's solution
  bool aborted_ = false;                          // the sink asked to stop
  std::uint64_t random_ = 0x9E3779B97F4A7C15ull;  // state of the randomised probe
  int lean_ = 0;  // which systematic search ended the last questions: < 0 by difference
  // FindAnother's systematic searches: as the last question left them, and
  // as they were when the last labeling was found.
  Kept byDifference_;
  Kept byDomain_;
  Kept byDifferenceAtFound_;
  Kept byDomainAtFound_;
  // The root of this question's systematic searches, probed once for both.
  enum class RootProbe { NotYet, Alive, DeadEnd };
  RootProbe rootProbe_ = RootProbe::NotYet;
  State probedRoot_;
};
