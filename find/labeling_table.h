// The board of one labeling in tables.txt: an n x n grid indexed by numbers,
// "=" on the diagonal, "*" at (r, c) and (c, r) when an edge joins the
// vertices numbered r and c, blank elsewhere.
#pragma once

#include <array>
#include <string>

#include "common/graph.h"

struct LabelingTable {
  int n = 0;
  // cells[r][c] for r, c in 1..n.
  std::array<std::array<char, kMaxVertices + 1>, kMaxVertices + 1> cells{};

  // The last digit of r, "|", then every cell of row r followed by "|".
  std::string RowText(int r) const;
};

LabelingTable BuildLabelingTable(const TGraphDef& graph, const TLabeling& labeling);
