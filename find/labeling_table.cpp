#include "find/labeling_table.h"

#include "lang/find_texts.h"

LabelingTable::LabelingTable(const TGraphDef& graph, std::string_view rowEnd)
    : graph_(graph),
      rowLength_(2 + 2 * static_cast<std::size_t>(graph.VertexCount) + rowEnd.size()) {
  const int n = graph_.VertexCount;
  rows_.reserve(rowLength_ * n);
  for (int r = 1; r <= n; ++r) {
    rows_ += static_cast<char>('0' + r % 10);
    rows_ += find_marks::kBar;
    for (int c = 1; c <= n; ++c) {
      rows_ += r == c ? find_marks::kDiagonal : find_marks::kEmpty;
      rows_ += find_marks::kBar;
    }
    rows_ += rowEnd;
  }
  marked_.reserve(2 * static_cast<std::size_t>(graph_.EdgeCount()));
}

std::size_t LabelingTable::Cell(int r, int c) const {
  return static_cast<std::size_t>(r - 1) * rowLength_ + 2 * static_cast<std::size_t>(c);
}

std::string_view LabelingTable::Rows(const TLabeling& labeling) {
  for (const std::size_t cell : marked_) rows_[cell] = find_marks::kEmpty;
  marked_.clear();
  for (int e = 1; e <= graph_.EdgeCount(); ++e) {
    const int r = labeling.Labels[graph_.Edges[e].A];
    const int c = labeling.Labels[graph_.Edges[e].B];
    for (const std::size_t cell : {Cell(r, c), Cell(c, r)}) {
      rows_[cell] = find_marks::kEdge;
      marked_.push_back(cell);
    }
  }
  return rows_;
}
