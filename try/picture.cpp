/*
 * Turns a workbench state, an edge table and a set of numbers into plain lists of shapes. The tree
 * takes its positions from the circle layout, the board from the grid functions. The two functions
 * for labeled trees start from a typed edge list, and the tree one confirms it into a temporary
 * state first.
 */
#include "try/picture.h"

#include "try/chessboard_grid.h"
#include "try/tree_confirm.h"

TreePicture DescribeTree(const TWorkbenchState& state, const TVertexSet& present,
                         const TEdgeTable& edges, const TNumbers& numbers) {
  TreePicture picture;
  const int n = state.n();
  for (int v = 1; v <= n; ++v) {
    if (!present[v]) continue;
    const std::string number = numbers[v] == 0 ? "" : std::to_string(numbers[v]);
    picture.vertices.push_back({v, GridPoint(state, v), number});
  }
  for (int j = 1; j <= n - 1; ++j) {
    // Skipped rows leave no gap in picture.edges, so table row j is at index j - 1 only while no
    // earlier row is empty.
    if (edges[j].A == 0) continue;
    picture.edges.push_back(
        {edges[j].A, edges[j].B, GridPoint(state, edges[j].A), GridPoint(state, edges[j].B)});
  }
  return picture;
}

ColorWord MarkColour(TMarkColour colour) {
  switch (colour) {
    case TMarkColour::Green:
      return clGreen;
    case TMarkColour::Red:
      return clRed;
    case TMarkColour::Blue:
      return clBlue;
  }
  return clBlue;
}

// Mark j is tied to edge j by position alone, both counted from 0. That is why the edges must come
// from the whole table.
void AddEdgeMarks(TreePicture& picture, const TEdgeMarks& marks) {
  for (int j = 0; j < marks.Count; ++j) {
    const TEdgeMark& mark = marks.Marks[j];
    picture.marks.push_back({j,
                             {mark.X, mark.Y},
                             MarkColour(mark.Colour),
                             mark.Text,
                             {mark.TextX, mark.TextY},
                             mark.Quarter ? 0.25 : 0.5});
  }
}

BoardPicture DescribeBoard(int n, const TEdgeTable& edges, const TNumbers& numbers) {
  BoardPicture picture;
  picture.n = n;
  for (int k = 1; k <= n - 1; ++k) picture.gridLines.push_back(board::GridLine(k, n));
  const int h = board::FontHeight(n);
  picture.fontHeight = h;
  for (int c = 1; c <= n; ++c) {
    // Row and column c share one index here, so one centre serves the diagonal cell and both
    // numbers c.
    const TPoint centre{board::ColumnCentre(c, n), board::RowCentre(c, n)};
    // The cell runs from one grid line to the next: for n = 3 and c = 2 the offsets are 73 and
    // 146.
    picture.diagonal.push_back(
        {board::kLeft + board::GridLine(c - 1, n), board::kTop + board::GridLine(c - 1, n),
         board::kLeft + board::GridLine(c, n), board::kTop + board::GridLine(c, n), centre});
    const std::string text = std::to_string(c);
    picture.numbers.push_back({{board::kRowNumberLeft, centre.y - h / 2}, text});
    picture.numbers.push_back(
        {{centre.x - board::ColumnNumberShift(n), board::kColumnNumberTop}, text});
  }
  picture.discRadius = board::DiscRadius(n);
  // Discs of different cells never overlap, so the order they come in is free.
  const AdjacencyGrid grid = ChessboardGrid(n, edges, numbers);
  for (int row = 1; row <= n; ++row) {
    for (int column = 1; column <= n; ++column) {
      if (grid.edge[row][column])
        picture.discs.push_back({board::ColumnCentre(column, n), board::RowCentre(row, n)});
    }
  }
  return picture;
}

TreePicture DescribeLabeledTree(const TGraphDef& tree, const TNumbers& numbers, bool withMarks) {
  TWorkbenchState state;
  // Confirming comes first because the layout and the marks below read this state.
  ConfirmTree(state, tree);
  TreePicture picture = DescribeTree(state, AllVertices(tree.VertexCount), tree.Edges, numbers);
  if (withMarks) AddEdgeMarks(picture, ComputeEdgeMarks(state, numbers));
  return picture;
}

BoardPicture DescribeLabeledBoard(const TGraphDef& tree, const TNumbers& numbers) {
  return DescribeBoard(tree.VertexCount, tree.Edges, numbers);
}
