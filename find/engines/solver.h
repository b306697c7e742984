// A constraint solver for graceful labelings of one graph: label domains
// and edge-difference domains as bit masks, propagated to a fixpoint, with
// optional "label of a < label of b" constraints. Depth-first search,
// branching on the difference with the fewest placements unless some vertex
// has a smaller domain. The pump is called once per search node.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "graph.h"
#include "step_pump.h"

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

  // Pairs of distinct vertices with the same neighbours: swapping their
  // labels maps graceful labelings onto graceful labelings.
  std::vector<std::pair<int, int>> TwinPairs() const;

  std::int64_t Nodes() const { return nodes_; }

 private:
  using Mask = std::uint32_t;
  struct State {
    std::array<Mask, kMaxVertices + 1> dom;  // bit l: the vertex may get label l
    std::array<Mask, kMaxVertices> diffs;    // bit d: the edge may get difference d
  };
  enum class Step { Go, Done, Stop };

  bool Propagate(State& s) const;
  bool EdgePass(State& s, bool& changed) const;
  bool LabelPass(State& s, bool& changed) const;
  bool DiffPass(State& s, bool& changed) const;
  bool OrderPass(State& s, bool& changed) const;
  bool ParityPass(State& s, bool& changed) const;
  Step Search(const State& s);
  TLabeling LabelingOf(const State& s) const;

  int n_;
  int m_;
  std::array<int, kMaxVertices> eu_{};
  std::array<int, kMaxVertices> ev_{};
  std::vector<int> oddVertices_;
  int parity_ = 0;  // parity that the labels of the odd-degree vertices must sum to
  Mask fullLabels_;
  Mask fullDiffs_;
  std::vector<std::pair<int, int>> less_;
  std::array<Mask, kMaxVertices + 1> neighbours_{};
  StepPump& pump_;
  std::function<bool(const TLabeling&)> sink_;
  bool firstOnly_ = false;
  TLabeling found_;
  std::int64_t nodes_ = 0;
  bool aborted_ = false;
};
