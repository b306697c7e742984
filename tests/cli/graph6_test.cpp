// graph6 decoding on strings checked by hand (and against an independent
// encoder), and how a decoded line reads as a typed edge list.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cli/graph6.h"
#include "cli/graph6_reader.h"
#include "lang/command_texts.h"
#include "lang/reader_texts.h"

namespace {

using Edges = std::vector<std::pair<std::int64_t, std::int64_t>>;

TEST(Graph6, DecodesSizeAndEdgesInBitOrder) {
  struct Case {
    std::string text;
    std::int64_t n;
    Edges edges;
  };
  const std::vector<Case> cases = {
      {"A_", 2, {{1, 2}}},
      {"A?", 2, {}},
      {"BW", 3, {{1, 3}, {2, 3}}},          // bits 011: (0,1) no, (0,2), (1,2)
      {"Bw", 3, {{1, 2}, {1, 3}, {2, 3}}},  // the triangle
      {"Cs", 4, {{1, 2}, {1, 3}, {1, 4}}},  // 110100: the star on vertex 1
      {"DwC", 5, {{1, 2}, {1, 3}, {2, 3}, {4, 5}}},
      // The path 1-2-...-20 numbered along itself.
      {"ShCGGC@?G?_@?@??_?G?@??C??G??G??C",
       20,
       {{1, 2},
        {2, 3},
        {3, 4},
        {4, 5},
        {5, 6},
        {6, 7},
        {7, 8},
        {8, 9},
        {9, 10},
        {10, 11},
        {11, 12},
        {12, 13},
        {13, 14},
        {14, 15},
        {15, 16},
        {16, 17},
        {17, 18},
        {18, 19},
        {19, 20}}},
      // A tree of 20 in two long branches numbered from both ends.
      {"S_????????_E?W?o?o?g?E??g?B??C???",
       20,
       {{1, 2},
        {10, 11},
        {9, 12},
        {10, 12},
        {8, 13},
        {9, 13},
        {7, 14},
        {8, 14},
        {6, 15},
        {7, 15},
        {4, 16},
        {6, 16},
        {4, 17},
        {5, 17},
        {3, 18},
        {5, 18},
        {2, 19},
        {3, 19},
        {1, 20}}},
      // 63 vertices need the long size: 126, then 63 in three characters.
      {"~??~" + std::string(326, '?'), 63, {}},
  };
  for (const Case& c : cases) {
    const Graph6Graph graph = DecodeGraph6(c.text);
    EXPECT_EQ(graph.fault, Graph6Fault::None) << c.text;
    EXPECT_EQ(graph.n, c.n) << c.text;
    EXPECT_EQ(graph.edges, c.edges) << c.text;
    EXPECT_EQ(graph.edgeCount, static_cast<std::int64_t>(c.edges.size())) << c.text;
  }
}

TEST(Graph6, MalformedStrings) {
  struct Case {
    std::string text;
    Graph6Fault fault;
  };
  const std::vector<Case> cases = {
      {"", Graph6Fault::NotGraph6},
      {"A_ ", Graph6Fault::NotGraph6},     // a blank is below '?'
      {"A_\x7f", Graph6Fault::NotGraph6},  // above '~'
      {":Fa@x^", Graph6Fault::NotGraph6},  // sparse6
      {"~", Graph6Fault::NotGraph6},       // the long size cut short
      {"~??", Graph6Fault::NotGraph6},
      {"A", Graph6Fault::WrongLength},  // one bit needs one character
      {"A__", Graph6Fault::WrongLength},
      {"ShCGGC@?G?_@?@??_?G?@??C??G??G??", Graph6Fault::WrongLength},  // 20 vertices, 31 of 32
      {"~??~", Graph6Fault::WrongLength},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeGraph6(c.text).fault, c.fault) << c.text;
}

TEST(Graph6, HeaderIsDropped) {
  EXPECT_EQ(WithoutGraph6Header(">>graph6<<A_"), "A_");
  EXPECT_EQ(WithoutGraph6Header(">>graph6<<"), "");
  EXPECT_EQ(WithoutGraph6Header("A_"), "A_");
}

// A graph6 line is checked as its edge list typed into the memo, with the
// reader's own messages; only what typing cannot say has words of its own.
TEST(Graph6, ReadAsTheTypedEdgeList) {
  const ReaderTexts english = EnglishFindReaderTexts();
  const ReaderTexts slovak = SlovakReaderTexts();
  const CommandTexts englishCommand = EnglishCommandTexts();
  const CommandTexts slovakCommand = SlovakCommandTexts();
  struct Case {
    std::string text;
    bool slovak;
    std::string message;  // empty: accepted
  };
  const std::vector<Case> cases = {
      {"BW", false, ""},
      {"ShCGGC@?G?_@?@??_?G?@??C??G??G??C", false, ""},
      {"DwC", false, ""},  // a triangle and an edge, accepted as when typed
      {"Bw", false, "Error: vertice 4 is not included in graph definition."},
      {"Bw", true, "Chyba: vrchol č. 4 sa nenachádza v určení grafu."},
      {"C_", false, "Error: vertice 3 is not included in graph definition."},  // 1-2 and two bare
      {"C?", false, "Error: vertice 1 is not included in graph definition."},
      {"EhC?", false,
       "Error: vertice 6 is not included in graph definition."},                // path of 5, bare 6
      {"Dhc", false, "Error: vertice 6 is not included in graph definition."},  // the 5-cycle
      {"ThCGGC@?G?_@?@??_?G?@??C??G??G??C??@", false, "Too many vertices: 21 (maximum is 20)."},
      {"@", false, "Too few vertices: 1 (minimum is 2)."},
      {"?", true, "Príliš málo vrcholov: 0 (minimum je 2)."},
      {"A", false, "the graph6 string has the wrong length (vertices: 2)"},
      {"1 2", true, "nie je reťazec vo formáte graph6"},
  };
  for (const Case& c : cases) {
    const EdgeListResult read = ReadGraph6Line(c.text, c.slovak ? slovak : english,
                                               c.slovak ? slovakCommand : englishCommand);
    EXPECT_EQ(read.accepted, c.message.empty()) << c.text;
    EXPECT_EQ(read.message, c.message) << c.text;
  }
  const EdgeListResult path = ReadGraph6Line("BW", english, englishCommand);
  ASSERT_TRUE(path.accepted);
  EXPECT_EQ(path.graph.VertexCount, 3);
  EXPECT_EQ(path.graph.Edges[1].A, 1);
  EXPECT_EQ(path.graph.Edges[1].B, 3);
  EXPECT_EQ(path.graph.Edges[2].A, 2);
  EXPECT_EQ(path.graph.Edges[2].B, 3);
}

}  // namespace
