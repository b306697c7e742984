/*
 * Prepares an empty board once, then turns a labeling into its board by copying that template and
 * marking two mirrored cells per edge.
 */
#include "find/labeling_table.h"

#include <cstring>

#include "lang/find_texts.h"

LabelingTable::LabelingTable(const TGraphDef& graph, std::string_view rowEnd)
    : graph_(graph),
      rowLength_(2 + 2 * static_cast<std::size_t>(graph.VertexCount) + rowEnd.size()) {
  const int n = graph_.VertexCount;
  template_.reserve(rowLength_ * n);
  for (int r = 1; r <= n; ++r) {
    template_ += static_cast<char>('0' + r % 10);
    template_ += find_marks::kBar;
    for (int c = 1; c <= n; ++c) {
      template_ += r == c ? find_marks::kDiagonal : find_marks::kEmpty;
      template_ += find_marks::kBar;
    }
    template_ += rowEnd;
  }
}

std::size_t LabelingTable::Cell(int r, int c) const {
  // The row digit and its bar take two bytes, as does each cell with its bar. With n = 3 and a
  // two-byte row end, rows are 10 long and Cell(2, 3) is 10 + 6 = 16.
  return static_cast<std::size_t>(r - 1) * rowLength_ + 2 * static_cast<std::size_t>(c);
}

char* LabelingTable::WriteRows(const TLabeling& labeling, char* out) const {
  std::memcpy(out, template_.data(), template_.size());
  for (int e = 1; e <= graph_.EdgeCount(); ++e) {
    const int r = labeling.Labels[graph_.Edges[e].A];
    const int c = labeling.Labels[graph_.Edges[e].B];
    out[Cell(r, c)] = find_marks::kEdge;
    out[Cell(c, r)] = find_marks::kEdge;
  }
  return out + template_.size();
}
