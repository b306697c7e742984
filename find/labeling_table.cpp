#include "find/labeling_table.h"

#include "lang/find_texts.h"

LabelingTable BuildLabelingTable(const TGraphDef& graph, const TLabeling& labeling) {
  LabelingTable table;
  table.n = graph.VertexCount;
  for (int r = 1; r <= table.n; ++r) {
    for (int c = 1; c <= table.n; ++c) {
      table.cells[r][c] = r == c ? find_marks::kDiagonal : find_marks::kEmpty;
    }
  }
  for (int e = 1; e <= graph.EdgeCount(); ++e) {
    const int r = labeling.Labels[graph.Edges[e].A];
    const int c = labeling.Labels[graph.Edges[e].B];
    table.cells[r][c] = find_marks::kEdge;
    table.cells[c][r] = find_marks::kEdge;
  }
  return table;
}

std::string LabelingTable::RowText(int r) const {
  std::string text;
  text += static_cast<char>('0' + r % 10);
  text += find_marks::kBar;
  for (int c = 1; c <= n; ++c) {
    text += cells[r][c];
    text += find_marks::kBar;
  }
  return text;
}
