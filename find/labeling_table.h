// The board of a labeling in tables.txt: an n x n grid indexed by numbers,
// "=" on the diagonal, "*" at (r, c) and (c, r) when an edge joins the
// vertices numbered r and c, blank elsewhere. Row r is the last digit of r,
// "|", then every cell of the row followed by "|".
//
// The rows are laid out once per graph, with their row digits, bars,
// diagonal and blanks; a labeling only marks its 2(n - 1) edge cells, and
// the next one clears them first. A search that finds hundreds of thousands
// of labelings thus formats each board at the cost of its edges.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/graph.h"

class LabelingTable {
 public:
  // rowEnd follows every row.
  LabelingTable(const TGraphDef& graph, std::string_view rowEnd);

  // The n rows of the labeling's board; valid until the next call.
  std::string_view Rows(const TLabeling& labeling);

 private:
  std::size_t Cell(int r, int c) const;

  TGraphDef graph_;
  std::size_t rowLength_;
  std::string rows_;
  std::vector<std::size_t> marked_;  // the edge cells of the last labeling
};
