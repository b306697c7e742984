// The least code of one unlabeled tree: among all graceful numberings of the
// tree, the one whose code (LowEnd[n-1], ..., LowEnd[1]) is lexicographically
// least, i.e. the first candidate of its class in the counter's order.
#pragma once

#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

#include "count/classes/free_trees.h"

constexpr int kMaxClassVertices = 20;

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

  // Work counters of the last solve, for tuning.
  std::int64_t Embeddings() const { return embeddings_; }
  std::size_t WidestFrontier() const { return widest_; }
  // Embeddings in the frontiers along the found code alone.
  std::int64_t PathEmbeddings() const { return pathEmbeddings_; }

  // One partial numbering: which label sits on which vertex.
  struct TEmbedding {
    std::uint8_t vertexOf[kMaxClassVertices + 2];  // by label; vertex + 1, 0 for none
    std::uint8_t labelOf[kMaxClassVertices];       // by vertex; 0 for none
    std::uint32_t usedDiffs;                       // differences of edges with both ends labelled
    std::uint32_t mapped;                          // vertices with a label
    std::uint32_t freeLabels;                      // bit L: label L not yet given
    std::uint32_t freeMirror;                      // bit n + 1 - L: label L not yet given
    std::uint32_t boundary;                        // labelled vertices with unlabelled neighbours
    std::uint8_t oddOnOdd;                         // odd-degree vertices with odd labels
  };

 private:
  bool Solve(TTreeCode& code, const std::atomic<bool>* stop);
  void PrepareSymmetry();
  void Extend(const std::vector<TEmbedding>& from, int a, int d, std::vector<TEmbedding>& to);
  bool Place(std::vector<TEmbedding>& to, const TEmbedding& e, int l1, int v1, int partner, int l2,
             int v2, int d);
  bool Feasible(const TEmbedding& e) const;
  bool HooksCanTakeLabels(const TEmbedding& e, std::uint32_t rest, std::uint32_t hookSet) const;

  int n_ = 0;
  std::uint32_t adj_[kMaxClassVertices];
  std::uint32_t oddDegrees_ = 0;
  std::uint32_t oddLabels_ = 0;
  std::uint32_t allDiffs_ = 0;
  int targetParity_ = 0;
  // Symmetry among equal sibling branches: a vertex may be labelled only when
  // every such earlier twin branch on its way to the centre holds a label.
  std::uint32_t twinNeeds_[kMaxClassVertices][kMaxClassVertices];
  int twinNeedCount_[kMaxClassVertices];

  std::vector<std::vector<TEmbedding>> frontiers_;
  std::int64_t embeddings_ = 0;
  std::size_t widest_ = 0;
  std::int64_t pathEmbeddings_ = 0;
};
