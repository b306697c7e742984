// The board of a labeling in tables.txt: an n x n grid indexed by numbers,
// "=" on the diagonal, "*" at (r, c) and (c, r) when an edge joins the
// vertices numbered r and c, blank elsewhere. Row r is the last digit of r,
// "|", then every cell of the row followed by "|".
//
// The rows are laid out once per graph, with their row digits, bars,
// diagonal and blanks; a labeling's board is that template copied where it
// goes with its 2(n - 1) edge cells marked. A search that finds hundreds of
// thousands of labelings thus formats each board at the cost of a copy and
// its edges.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/graph.h"

class LabelingTable {
 public:
  // rowEnd follows every row.
  LabelingTable(const TGraphDef& graph, std::string_view rowEnd);

  // The size of a board in bytes, its n rows with their ends.
  std::size_t Size() const { return template_.size(); }
  // Writes the labeling's board at `out` and returns where it ends.
  char* WriteRows(const TLabeling& labeling, char* out) const;

 private:
  std::size_t Cell(int r, int c) const;

  TGraphDef graph_;
  std::size_t rowLength_;
  std::string template_;
};
