// The graph typed as an edge list, shared by find and try_.
#pragma once

#include <array>
#include <cstdint>

constexpr int kMaxVertices = 20;
constexpr int kEdgeRoom = 100;

struct TEdgeDef {
  std::uint8_t A = 0;
  std::uint8_t B = 0;
};

struct TGraphDef {
  std::int32_t VertexCount = 0;
  // 1-based: Edges[1..VertexCount-1] in input-line order; Edges[0] unused.
  std::array<TEdgeDef, kEdgeRoom + 1> Edges{};

  int EdgeCount() const { return VertexCount - 1; }
};

// Labels[v] is the number of vertex v; 1-based, Labels[0] unused.
struct TLabeling {
  std::array<std::uint8_t, kMaxVertices + 1> Labels{};
};
