// The coloured square on every edge of the tree picture that shows how far
// the numbers are from graceful.
#pragma once

#include <array>
#include <string>

#include "try/workbench_state.h"

enum class TMarkColour { Green, Red, Blue };

struct TEdgeMark {
  std::int32_t X = 0;  // centre of the 16-pixel square
  std::int32_t Y = 0;
  TMarkColour Colour = TMarkColour::Blue;
  std::string Text;        // the difference, "" for an unnumbered end
  std::int32_t TextX = 0;  // top-left corner of the text
  std::int32_t TextY = 0;
  bool Quarter = false;  // a quarter of the way from the first end, not halfway
};

struct TEdgeMarks {
  int Count = 0;
  std::array<TEdgeMark, kMaxVertices> Marks;  // 0-based, one per edge in table order
};

// How many edges of the graph have each difference |a - b|, counting only
// edges with both ends numbered; numbers read modulo 256 keep it in range.
using TDifferenceUses = std::array<int, kMaxVertices + 256>;
TDifferenceUses DifferenceUses(const TGraphDef& graph, const TNumbers& numbers);

// Green: the edge's difference occurs once; red: more than once; blue: an end
// has no number. Edges through the centre of an even circle are marked a
// quarter of the way from their first end when there are several of them.
TEdgeMarks ComputeEdgeMarks(const TWorkbenchState& state, const TNumbers& numbers);
