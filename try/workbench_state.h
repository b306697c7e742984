// Everything the workbench keeps between two user actions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/graph.h"

using TEdgeTable = std::array<TEdgeDef, kEdgeRoom + 1>;       // 1-based
using TNumbers = std::array<std::uint8_t, kMaxVertices + 1>;  // 1-based, 0 = no number
using TVertexSet = std::array<bool, kMaxVertices + 1>;        // 1-based

constexpr int kHistoryRoom = 100;

// One recorded filling: entry v is the text vertex v had ("" or "1".."20").
struct TFillRecord {
  std::array<std::string, kMaxVertices + 1> Entries;  // 1-based
};

struct TWorkbenchState {
  TGraphDef Tree;
  // The edges still drawn; the first entry whose A is 0 ends the list.
  TEdgeTable RemainingEdges{};
  std::int32_t CenterX = 0;
  std::int32_t CenterY = 0;
  std::int32_t Radius = 0;
  TNumbers Fill{};
  // Row k - 1 is labeling k. The rows grow as labelings are found: stars of 9
  // and 10 vertices have more than 50,000, a fixed table would drop some, and
  // the recommendation must see every one of them.
  std::vector<TNumbers> Solutions;
  std::int32_t SolutionCount = 0;
  std::int32_t BestSolution = 0;
  std::int32_t BestMatch = 0;
  std::int32_t FullMatchCount = 0;
  std::array<TFillRecord, kHistoryRoom + 1> History;  // 1-based
  std::int32_t HistoryPos = 0;
  std::int32_t HistoryLast = 0;

  int n() const { return Tree.VertexCount; }
};
