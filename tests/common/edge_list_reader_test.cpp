/*
 * Feeds lists of text lines to ReadEdgeList and checks its three outcomes: a refusal with a
 * message, an accepted graph, and a thrown ConversionError. Each outcome has a struct for its
 * cases, one parameterised test and a table. The input never states the number of vertices: it is
 * one more than the number of lines read, and the expected values rest on that. Several lists hold
 * more than one fault, so the tables also fix which fault is reported.
 */
#include "common/edge_list_reader.h"

#include <gtest/gtest.h>

#include "common/errors.h"
#include "lang/texts.h"

namespace {

// The braces choose the iterator-range constructor, since a pointer to const char* does not
// convert to std::string.
std::vector<std::string> Lines(std::initializer_list<const char*> lines) {
  return {lines.begin(), lines.end()};
}

// Path(3) gives 1 2, 2 3, 3 4: a path on edges + 1 vertices, faultless except for its length.
std::vector<std::string> Path(int edges) {
  std::vector<std::string> lines;
  for (int v = 1; v <= edges; ++v) lines.push_back(std::to_string(v) + " " + std::to_string(v + 1));
  return lines;
}

struct Rejection {
  std::vector<std::string> lines;
  const char* english;  // find's wording
  const char* slovak;
};

// GoogleTest finds PrintTo through the type's namespace and shows this text for a failed case
// instead of raw bytes.
void PrintTo(const Rejection& r, std::ostream* os) { *os << r.english; }

class RejectionTest : public ::testing::TestWithParam<Rejection> {};

TEST_P(RejectionTest, FirstFailedCheckGivesItsMessageInBothEditions) {
  const Rejection& r = GetParam();
  const EdgeListResult en = ReadEdgeList(r.lines, EnglishFindReaderTexts());
  const EdgeListResult sk = ReadEdgeList(r.lines, SlovakReaderTexts());
  EXPECT_FALSE(en.accepted);
  EXPECT_EQ(en.message, r.english);
  EXPECT_FALSE(sk.accepted);
  EXPECT_EQ(sk.message, r.slovak);
}

std::vector<std::string> TwentyLinesWithFaults() {
  std::vector<std::string> lines = Path(19);
  lines.push_back("5 5");  // a loop, but the count check comes first
  // 99 is out of range for 21 vertices: a second fault that must lose to the count check.
  lines[0] = "1 99";
  return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Checks, RejectionTest,
    ::testing::Values(Rejection{TwentyLinesWithFaults(), "Too many vertices: 21 (maximum is 20).",
                                "Príliš veľa vrcholov: 21 (maximum je 20)."},
                      Rejection{Lines({"1 2", "3 4"}), "Error in line 2 (wrong number).",
                                "Chyba v 2. riadku (nepovolené číslo)."},
                      Rejection{Lines({"0 1"}), "Error in line 1 (wrong number).",
                                "Chyba v 1. riadku (nepovolené číslo)."},
                      Rejection{Lines({"257 1"}), "Error in line 1 (wrong number).",
                                "Chyba v 1. riadku (nepovolené číslo)."},
                      Rejection{Lines({"1 -1"}), "Error in line 1 (wrong number).",
                                "Chyba v 1. riadku (nepovolené číslo)."},
                      Rejection{Lines({"2 2"}), "Error in line 1 (incorrectly defined edge).",
                                "Chyba v 1. riadku (nesprávne definovaná hrana)."},
                      // Lines past the 100th are counted too.
                      Rejection{Path(130), "Too many vertices: 131 (maximum is 20).",
                                "Príliš veľa vrcholov: 131 (maximum je 20)."},
                      Rejection{Lines({"1 2", "2 1"}), "Error: lines 1 and 2 are equal.",
                                "Chyba: 1. a 2. riadok sú rovnaké."},
                      Rejection{Lines({"1 2", "1 1", "2 1"}), "Error: lines 1 and 3 are equal.",
                                "Chyba: 1. a 3. riadok sú rovnaké."},
                      Rejection{Lines({"1 2", "1 3", "1 4", "2 3"}),
                                "Error: vertice 5 is not included in graph definition.",
                                "Chyba: vrchol č. 5 sa nenachádza v určení grafu."},
                      Rejection{Lines({"1 2", "2 3", "1 3", "2 3"}),
                                "Error: lines 2 and 4 are equal.",
                                "Chyba: 2. a 4. riadok sú rovnaké."}));

TEST(ReadEdgeList, TryEditionSaysVertex) {
  // This list is also in the table above, where find's texts say vertice; four lines call for
  // vertices 1 to 5, and 5 is in none.
  const auto r = ReadEdgeList(Lines({"1 2", "1 3", "1 4", "2 3"}), EnglishTryReaderTexts());
  EXPECT_EQ(r.message, "Error: vertex 5 is not included in graph definition.");
}

struct Accepted {
  std::vector<std::string> lines;
  int n;
  std::vector<std::pair<int, int>> edges;
};

std::vector<std::pair<int, int>> PathEdges(int edges) {
  std::vector<std::pair<int, int>> pairs;
  for (int v = 1; v <= edges; ++v) pairs.emplace_back(v, v + 1);
  return pairs;
}

void PrintTo(const Accepted& a, std::ostream* os) { *os << a.lines.size() << " lines"; }

class AcceptedTest : public ::testing::TestWithParam<Accepted> {};

TEST_P(AcceptedTest, KeepsEdgesInLineOrder) {
  const Accepted& a = GetParam();
  const EdgeListResult r = ReadEdgeList(a.lines, EnglishFindReaderTexts());
  ASSERT_TRUE(r.accepted) << r.message;
  EXPECT_EQ(r.graph.VertexCount, a.n);
  // Edges is filled from index 1, so pair j is compared with entry j + 1, and the two ends must
  // keep their order.
  for (std::size_t j = 0; j < a.edges.size(); ++j) {
    EXPECT_EQ(r.graph.Edges[j + 1].A, a.edges[j].first);
    EXPECT_EQ(r.graph.Edges[j + 1].B, a.edges[j].second);
  }
}

// The list with 2 1 and 7 9 gives n = 2 from three lines: reading ends at the second, and 7 9 is
// neither counted nor refused. Path(19) reaches the limit of 20 vertices exactly.
INSTANTIATE_TEST_SUITE_P(
    Lists, AcceptedTest,
    ::testing::Values(Accepted{Lines({"1 2"}), 2, {{1, 2}}},
                      Accepted{Lines({"2 1", "", "7 9"}), 2, {{2, 1}}},
                      Accepted{Lines({"1  2"}), 2, {{1, 2}}},
                      Accepted{
                          Lines({"1 2", "2 3", "3 1", "4 5"}), 5, {{1, 2}, {2, 3}, {3, 1}, {4, 5}}},
                      Accepted{Lines({"$1 x2", "0x3 +2"}), 3, {{1, 2}, {3, 2}}},
                      Accepted{Path(19), 20, PathEdges(19)}));

struct Unconvertible {
  std::vector<std::string> lines;
  const char* token;
};

void PrintTo(const Unconvertible& u, std::ostream* os) { *os << "'" << u.token << "'"; }

class ConversionTest : public ::testing::TestWithParam<Unconvertible> {};

TEST_P(ConversionTest, NamesTheToken) {
  const Unconvertible& u = GetParam();
  try {
    ReadEdgeList(u.lines, EnglishFindReaderTexts());
    FAIL() << "accepted";
  } catch (const ConversionError& e) {
    EXPECT_EQ(e.Text(), u.token);
  }
}

std::vector<std::string> TwentyOneLinesOneBad() {
  // 21 lines would mean 22 vertices, too many, yet the bad token in the last line must be named
  // instead.
  std::vector<std::string> lines = Path(21);
  lines[20] = "a 1";
  return lines;
}

std::vector<std::string> BadLinePastTheHundredth() {
  std::vector<std::string> lines = Path(150);
  lines[139] = "140 b";
  return lines;
}

// A trailing space stays part of the second token. A line of one space is refused; it does not end
// the list.
INSTANTIATE_TEST_SUITE_P(
    Tokens, ConversionTest,
    ::testing::Values(Unconvertible{{}, ""}, Unconvertible{Lines({""}), ""},
                      Unconvertible{Lines({"4"}), ""}, Unconvertible{Lines({" 4 7"}), ""},
                      Unconvertible{Lines({"4,7"}), ""}, Unconvertible{Lines({"1 2 "}), "2 "},
                      Unconvertible{Lines({"1\t2"}), ""}, Unconvertible{Lines({"1 2", "3 x"}), "x"},
                      Unconvertible{Lines({"1 2", " "}), ""},
                      // every line is converted before the count check
                      Unconvertible{TwentyOneLinesOneBad(), "a"},
                      Unconvertible{BadLinePastTheHundredth(), "b"}));

}  // namespace
