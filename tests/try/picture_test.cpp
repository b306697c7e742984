/*
 * Checks pictures as data, before anything is painted. DescribeTree and DescribeBoard turn a tree
 * and its numbers into lists of points and texts, AddEdgeMarks adds the edge marks to a tree's
 * description, and TreeTikz writes that description as TikZ text. The tests compare the lists with
 * the layout's points, search the text line by line and, where pdflatex is installed, compile it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "tests/support/in_temp_dir.h"
#include "tests/try/workbench_fixture.h"
#include "try/picture.h"
#include "try/tikz_writer.h"

namespace {
// The path 1-2-..-7 with the graceful numbers 1 7 2 6 3 5 4: differences
// 6, 5, 4, 3, 2, 1, all marks green.
struct LabeledPath7 {
  TWorkbenchState state = ConfirmedPath(7);
  TNumbers numbers = Numbers({1, 7, 2, 6, 3, 5, 4});
  // The marks are a separate step, added to a finished description; without it the picture has
  // edges but no differences.
  TreePicture Picture() const {
    TreePicture picture = DescribeTree(state, AllVertices(7), state.Tree.Edges, numbers);
    AddEdgeMarks(picture, ComputeEdgeMarks(state, numbers));
    return picture;
  }
};

TEST(TryPicture, TheTreeHasItsVerticesEdgesNumbersAndMarksAtTheLayoutsPoints) {
  const TWorkbenchState state = ConfirmedTree(4, {{1, 2}, {2, 3}, {2, 4}});
  // Vertex 3 and its edge are taken out of the picture, while the state's tree keeps them.
  TVertexSet present = AllVertices(4);
  present[3] = false;
  TEdgeTable edges{};
  edges[1] = {1, 2};
  edges[2] = {2, 4};
  TreePicture picture = DescribeTree(state, present, edges, Numbers({4, 1, 0, 2}));
  ASSERT_EQ(picture.vertices.size(), 3u);
  EXPECT_EQ(picture.vertices[0].centre, (TPoint{450, 250}));
  EXPECT_EQ(picture.vertices[1].centre, (TPoint{250, 50}));
  // The list is packed: with vertex 3 absent, vertex 4 moves up to index 2, so its number must be
  // read from `v` and not from the index.
  EXPECT_EQ(picture.vertices[2].v, 4);
  EXPECT_EQ(picture.vertices[2].centre, (TPoint{250, 450}));
  EXPECT_EQ(picture.vertices[0].number, "4");
  EXPECT_EQ(picture.vertices[2].number, "2");
  ASSERT_EQ(picture.edges.size(), 2u);
  EXPECT_EQ(picture.edges[1].from, (TPoint{250, 50}));
  EXPECT_EQ(picture.edges[1].to, (TPoint{250, 450}));

  AddEdgeMarks(picture, ComputeEdgeMarks(state, Numbers({4, 1, 0, 2})));
  // Three marks beside two drawn edges: ComputeEdgeMarks works on the state's whole tree and knows
  // nothing of the edges left out above.
  ASSERT_EQ(picture.marks.size(), 3u);
  EXPECT_EQ(picture.marks[0].colour, clGreen);
  EXPECT_EQ(picture.marks[0].text, " 3 ");
  EXPECT_EQ(picture.marks[1].colour, clBlue);  // vertex 3 has no number
  EXPECT_EQ(picture.marks[1].text, "");
  EXPECT_EQ(picture.marks[2].centre, (TPoint{250, 250}));  // 2-4 through the centre
}

TEST(TryPicture, TheBoardHasTwoDiscsPerNumberedEdgeAndTheDiagonal) {
  const TWorkbenchState state = ConfirmedTree(4, {{1, 2}, {2, 3}, {3, 4}});
  const BoardPicture full = DescribeBoard(4, state.Tree.Edges, Numbers({2, 4, 1, 3}));
  EXPECT_EQ(full.diagonal.size(), 4u);
  // Only the inner lines are listed, 220 / 4 = 55 pixels apart; 0 and 220 are not among them.
  EXPECT_EQ(full.gridLines, (std::vector<int>{55, 110, 165}));
  // Four columns and four rows each have a number, and three edges give two discs each.
  EXPECT_EQ(full.numbers.size(), 8u);
  EXPECT_EQ(full.discs.size(), 6u);
  // The edge 1-2 numbered 2 and 4: column 2 row 4 and column 4 row 2.
  const TPoint c2r4{board::ColumnCentre(2, 4), board::RowCentre(4, 4)};
  // Searched for, so the test does not depend on the order of the discs.
  EXPECT_NE(std::find(full.discs.begin(), full.discs.end(), c2r4), full.discs.end());
  // Vertices 2 and 4 are unnumbered, and each edge of the path touches one of them.
  const BoardPicture partial = DescribeBoard(4, state.Tree.Edges, Numbers({2, 0, 1, 0}));
  EXPECT_TRUE(partial.discs.empty());  // no edge has two numbered ends
}

TEST(TryTikz, ThePathOfSevenHasItsNodesEdgesNumbersAndDifferences) {
  const std::string tikz = TreeTikz(LabeledPath7().Picture());
  // Finding the text at position 0 means that the output starts with it.
  EXPECT_EQ(tikz.rfind("\\begin{tikzpicture}", 0), 0u);
  EXPECT_NE(tikz.find("\\end{tikzpicture}\n"), std::string::npos);
  const TWorkbenchState state = ConfirmedPath(7);
  // Vertex 1 is 200 pixels right of the centre: 4 cm.
  EXPECT_NE(tikz.find("\\coordinate (v1) at (4.00,0.00);"), std::string::npos);
  for (int v = 1; v <= 7; ++v) {
    const TPoint p = GridPoint(state, v);
    char line[80];
    // Fifty pixels make one centimetre, measured from the centre (250, 250). The vertical
    // difference is turned round because y grows downwards in the picture but upwards in TikZ.
    std::snprintf(line, sizeof line, "\\coordinate (v%d) at (%.2f,%.2f);", v, (p.x - 250) / 50.0,
                  (250 - p.y) / 50.0);
    EXPECT_NE(tikz.find(line), std::string::npos) << line;
  }
  std::istringstream lines(tikz);
  std::string line;
  int discs = 0, edges = 0;
  std::vector<std::string> boxes, differences;
  // The node text of a line that holds `node`: what its last braces hold.
  auto nodeText = [](const std::string& text,
                     const std::string& node) -> std::optional<std::string> {
    // No match gives nullopt, which keeps such a line apart from a node whose text is empty.
    if (text.find(node) == std::string::npos) return std::nullopt;
    // The last opening brace is wanted because a node's options can hold braces too, as the fill
    // colour below does.
    const size_t open = text.rfind('{');
    return text.substr(open + 1, text.find('}', open) - open - 1);
  };
  // The colour is part of the search, so a mark that is not green would be missing from
  // `differences` and fail the comparison.
  const std::string greenMark = "node[diffmark,pos=0.50,fill={rgb,255:red,0;green,128;blue,0}]";
  while (std::getline(lines, line)) {
    // These checks do not exclude one another: a line that draws an edge may also carry its
    // difference.
    if (line.find("circle[radius=0.30cm]") != std::string::npos) ++discs;
    if (line.find("\\draw[") != std::string::npos && line.find(" -- ") != std::string::npos)
      ++edges;
    if (auto number = nodeText(line, "\\node[numberbox] at (v")) boxes.push_back(*number);
    if (auto d = nodeText(line, greenMark)) differences.push_back(*d);
  }
  EXPECT_EQ(discs, 7);
  EXPECT_EQ(edges, 6);
  // Boxes come in vertex order and differences in edge order, for example 7 - 1 = 6 first.
  EXPECT_EQ(boxes, (std::vector<std::string>{"1", "7", "2", "6", "3", "5", "4"}));
  EXPECT_EQ(differences, (std::vector<std::string>{"6", "5", "4", "3", "2", "1"}));
}

// Compiles only where a TeX installation with TikZ is at hand (Debian's
// texlive-pictures); elsewhere the test is skipped, never failed.
class TryTikzCompile : public InTempDir {};

TEST_F(TryTikzCompile, ThePictureCompilesWithPdflatex) {
  if (std::system("command -v pdflatex >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdflatex";
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // pdflatex opens it.
  std::ofstream("path7.tex") << TikzDocument(TreeTikz(LabeledPath7().Picture()));
  // Batch mode and halting at the first error keep pdflatex from waiting for input; if it fails,
  // the log is shown with the failure.
  ASSERT_EQ(std::system("pdflatex -interaction=batchmode -halt-on-error path7.tex >/dev/null 2>&1"),
            0)
      << ReadBytes("path7.log");
  EXPECT_TRUE(fs::exists("path7.pdf"));
}
}  // namespace
