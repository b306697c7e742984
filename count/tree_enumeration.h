// Lists one tree of every isomorphism class on n vertices, in the order of
// the candidate codes, through the notifications of a TTreeSink.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

constexpr int kMaxTreeVertices = 20;

// Row r, column c (1-based) of the candidate's adjacency table:
// '=' on the diagonal, '*' for an edge, ' ' otherwise.
using TAdjTable = std::array<std::array<char, kMaxTreeVertices + 1>, kMaxTreeVertices + 1>;
// Edges (lower, higher) in row-major order of the table.
using TEdgeList = std::vector<std::pair<std::uint8_t, std::uint8_t>>;

class TTreeSink {
 public:
  virtual ~TTreeSink() = default;
  virtual void BeginCandidate() = 0;
  virtual void NewTree(std::int32_t k, const TAdjTable& table, const TEdgeList& edges) = 0;
  virtual void ShowProgress(std::int32_t count, std::int32_t percent) = 0;
  // After every candidate; returns false to stop the count (window closing).
  virtual bool Idle() = 0;
};

// Returns the final TreeCount.
std::int32_t EnumerateTrees(int n, TTreeSink& sink);
