// The least code of one unlabeled tree: among all graceful numberings of the
// tree, the one whose code (LowEnd[n-1], ..., LowEnd[1]) is lexicographically
// least, i.e. the first candidate of its class in the counter's order.
//
// The search is this counter's own: depth first over the digits, largest
// difference first, where a node holds every partial numbering (embedding)
// that fits its code prefix, so the first complete code found is the least.
// Embeddings are cut by orbit pruning among equal sibling branches, a parity
// count, a bound on the sum of the edges whose direction is settled (from a
// labelled vertex whose remaining differences reach free labels on one side
// only), and Hall's condition on the labels the open neighbours can still
// take, tested by augmenting paths (Kuhn's matching); these tests start once
// the differences left are below about n/2. A labelled vertex whose
// neighbours need every difference it can still reach pins the next
// difference to itself when it can reach it. Each node first notes, per
// embedding, the low ends it could take at all. The first levels, where
// the vertex labelled 1 takes n, n - 1, ... on its neighbours, are built in
// one walk over that vertex and its neighbours. Hooks: SolveEdges or
// SolveLevels per tree, one solver per thread, reused; a stop flag polled at
// every node.
#pragma once

#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/graph.h"
#include "count/classes/free_trees.h"
#include "count/classes/tree_twins.h"

// code[j] is LowEnd[n-1-j]: the most significant digit first, so that byte
// order is candidate order.
using TTreeCode = std::vector<std::uint8_t>;

class TLeastCodeSolver {
 public:
  TLeastCodeSolver();

  // The tree given by its edges on the vertices 1..n (any numbering).
  // Returns false only when *stop became true before the code was found.
  bool SolveEdges(int n, const std::vector<std::pair<int, int>>& edges, TTreeCode& code,
                  const std::atomic<bool>* stop = nullptr);
  // The tree given by a level sequence.
  bool SolveLevels(const TLevelSequence& levels, TTreeCode& code,
                   const std::atomic<bool>* stop = nullptr);

  // One partial numbering: which label sits on which vertex.
  struct TEmbedding {
    std::uint8_t vertexOf[kMaxVertices + 2];  // by label; vertex + 1, 0 for none
    std::uint8_t labelOf[kMaxVertices];       // by vertex; 0 for none
    std::uint32_t usedDiffs;                  // differences of edges with both ends labelled
    std::uint32_t mapped;                     // vertices with a label
    std::uint32_t freeLabels;                 // bit L: label L not yet given
    std::uint32_t boundary;                   // labelled vertices with unlabelled neighbours
    std::uint32_t openLabels;                 // their labels
    std::uint8_t oddOnOdd;                    // odd-degree vertices with odd labels
    std::uint32_t nextLowEnds;                // the low ends the next difference may take
  };

 private:
  bool Solve(TTreeCode& code, const std::atomic<bool>* stop);
  void PrepareSymmetry(const TTwinRooting& twins);
  bool MayLabel(int v, std::uint32_t before, std::uint32_t after) const;
  int LeadingOnes();
  void GrowLeadingOnes(int ones, const TEmbedding& withHub, int hub, std::uint32_t mapped,
                       int* spokes, int taken);
  void RebuildLeadingOnes(int ones, std::uint32_t* pending);
  std::uint32_t Candidates(const std::vector<TEmbedding>& from, int d,
                           std::vector<std::uint32_t>& out);
  void Extend(const std::vector<TEmbedding>& from, const std::vector<std::uint32_t>& starts, int a,
              int d, std::vector<TEmbedding>& to);
  // The edge of difference diff gets its ends: vertex takes label, joined
  // either to the labelled partner or to secondVertex, which takes
  // secondLabel.
  struct TPlacement {
    int diff;
    int label;
    int vertex;
    int partner = -1;
    int secondLabel = 0;
    int secondVertex = -1;
  };
  bool Place(std::vector<TEmbedding>& to, const TEmbedding& e, const TPlacement& p);
  // Also notes in e which low ends the difference `next`, placed after e's,
  // may take.
  bool Feasible(TEmbedding& e, int next) const;
  // Feasible's edges from labelled vertices whose neighbours' labels can
  // only lie on one side: from below, the neighbour is the larger end.
  struct TOrientedEdges {
    int count = 0;                    // such edges
    int constant = 0;                 // their differences' sum, less the labels still to give
    std::uint32_t labelledBelow = 0;  // labelled ends below their neighbours
    std::uint32_t labelledAbove = 0;  // labelled ends above their neighbours
    std::uint32_t higher = 0;         // unlabelled ends above a labelled neighbour: weight 1
    std::uint32_t lower = 0;          // unlabelled ends below a labelled neighbour: weight -1
    std::uint32_t higherLabels = 0;   // the labels the higher ends can reach
    std::uint32_t lowerLabels = 0;    // the labels the lower ends can reach
    bool weightsOfOne = true;         // no unlabelled end has two such neighbours
  };
  bool OrientedSumFits(const TEmbedding& e, std::uint32_t rest, const TOrientedEdges& o) const;
  bool HooksCanTakeLabels(const TEmbedding& e, std::uint32_t rest, std::uint32_t hookSet) const;

  int n_ = 0;
  std::uint32_t adj_[kMaxVertices];
  int degree_[kMaxVertices];  // counted as the edges come: no population count outside the hot path
  std::uint32_t oddDegrees_ = 0;
  std::uint32_t oddLabels_ = 0;
  std::uint32_t allDiffs_ = 0;
  int targetParity_ = 0;
  // A vertex may be labelled only when every earlier twin branch on its way
  // to the centre holds a label (PrepareSymmetry).
  std::uint32_t twinNeeds_[kMaxVertices][kMaxVertices];
  int twinNeedCount_[kMaxVertices];
  std::uint32_t ownTwinNeed_[kMaxVertices];  // the branch of v's own earlier twin, or every vertex
  std::uint32_t parentBit_[kMaxVertices];    // v's parent towards the centre, or 0
  int testFrom_ = 0;  // the largest difference whose placements Feasible tests

  std::vector<std::vector<TEmbedding>> frontiers_;
  std::vector<std::vector<std::uint32_t>> candidates_;  // per level, Candidates' masks
  std::vector<std::uint32_t> picked_;                   // Extend's embeddings that may take a
};
