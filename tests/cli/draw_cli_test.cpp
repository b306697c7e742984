// graceful draw: the workbench's pictures of a labeled path, as PNG (the
// very pixels of the workbench's painting), SVG and TikZ, and the faults of
// the input and of the output file.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/run_graceful.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_dir.h"
#include "try/picture.h"
#include "try/picture_files.h"

namespace {

namespace fs = std::filesystem;

// Vertices are numbered 1 to kN and the path has kN - 1 edges. kEdges, kLabeled and PathLabels are
// written out for seven vertices, so a new value here means changing all three.
constexpr int kN = 7;
// A graceful labeling of the path: differences 6, 5, ..., 1 along it.
const std::string kEdges = "1 2\n2 3\n3 4\n4 5\n5 6\n6 7\n";
// kEdges already ends its last line, so the extra line break makes an empty line, which parts the
// edges from the labels. The label at position v belongs to vertex v: vertex 2 has 7, so edge 1-2
// gets |1 - 7| = 6.
const std::string kLabeled = kEdges + "\n1 7 2 6 3 5 4\n";

// The graph of kEdges built directly, so that the expected pictures do not depend on the program's
// reading of its input. Edge numbers start at 1: edge i joins vertices i and i + 1.
TGraphDef Path() {
  TGraphDef tree;
  tree.VertexCount = kN;
  for (int i = 1; i < kN; ++i) {
    tree.Edges[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i + 1)};
  }
  return tree;
}

// The labels of kLabeled in the form the painting takes, indexed by vertex from 1: vertex 2 gets
// labels[1], which is 7. The braces zero slot 0 and whatever lies beyond kN.
TNumbers PathLabels() {
  TNumbers numbers{};
  const int labels[kN] = {1, 7, 2, 6, 3, 5, 4};
  for (int v = 1; v <= kN; ++v) numbers[v] = static_cast<std::uint8_t>(labels[v - 1]);
  return numbers;
}

// Pictures are compared as pixels, not as PNG bytes. QImage counts images of different formats as
// unequal, so both sides are converted to RGB32 before a comparison. Bytes that are no PNG give a
// null image, which then differs from a painted one.
QImage Decoded(const std::string& bytes) {
  return QImage::fromData(QByteArray::fromStdString(bytes), "PNG")
      .convertToFormat(QImage::Format_RGB32);
}

// The SVG's discs, edges and texts.
void ExpectSvgTree(const std::string& bytes, const std::multiset<std::string>& texts) {
  QXmlStreamReader xml(QByteArray::fromStdString(bytes));
  int discs = 0, edges = 0;
  // A multiset ignores the order of the texts in the file but counts repeats, which matters
  // because 1 to 6 occur both as labels and as differences.
  std::multiset<std::string> drawn;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"circle") ++discs;
    if (xml.name() == u"polyline") ++edges;
    // readElementText moves on to the closing tag and raises a reader error if the element has
    // child elements, so the numbers must be plain text directly inside it.
    if (xml.name() == u"text") drawn.insert(xml.readElementText().trimmed().toStdString());
  }
  // The loop also ends at a syntax error, since atEnd is then true. Checking this first keeps a
  // broken document from showing up merely as wrong counts.
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(discs, kN);
  EXPECT_EQ(edges, kN - 1);
  EXPECT_EQ(drawn, texts);
}

// Counts lines, not occurrences: a line counts once if, after its leading blanks, it begins with
// start and has holding anywhere in it. "  \draw[thick] (a) -- (b);" counts for "\draw[" and "--".
// An empty holding matches each line that begins with start.
int CountLines(const std::string& text, const std::string& start, const std::string& holding) {
  std::istringstream lines(text);
  int count = 0;
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = line.find_first_not_of(' ');
    // The npos test must come first: a line that is empty or all blanks has no start position, and
    // compare throws when its position is past the end.
    if (at != std::string::npos && line.compare(at, start.size(), start) == 0 &&
        line.find(holding) != std::string::npos) {
      ++count;
    }
  }
  return count;
}

TEST(DrawCommandLine, DrawsTheWorkbenchsPicturesInEveryFormat) {
  EnsureApplication();
  // Seven labels followed by six differences, 13 texts in all: 7 occurs once, the other numbers
  // twice.
  const std::multiset<std::string> numbersAndDifferences = {"1", "7", "2", "6", "3", "5", "4",
                                                            "6", "5", "4", "3", "2", "1"};
  struct Case {
    std::vector<std::string> args;
    std::string input;
    // Receives the whole standard output. The lambdas that capture by reference use
    // numbersAndDifferences, which therefore has to outlive the table.
    std::function<void(const std::string&)> expect;
  };
  const std::vector<Case> cases = {
      {{"--format", "png"},
       kLabeled,
       [](const std::string& out) {
         const QImage image = Decoded(out);
         EXPECT_EQ(image.size(), QSize(TreePicture::kSize, TreePicture::kSize));
         EXPECT_EQ(image, TreeImage(DescribeLabeledTree(Path(), PathLabels(), true))
                              .convertToFormat(QImage::Format_RGB32));
       }},
      // Without labels: empty boxes and no marks, as before ENTER.
      {{"--format", "png"},
       kEdges,
       [](const std::string& out) {
         EXPECT_EQ(Decoded(out), TreeImage(DescribeLabeledTree(Path(), TNumbers{}, false))
                                     .convertToFormat(QImage::Format_RGB32));
       }},
      {{"--board", "--format", "png"},
       kLabeled,
       [](const std::string& out) {
         EXPECT_EQ(Decoded(out), BoardImage(DescribeLabeledBoard(Path(), PathLabels()))
                                     .convertToFormat(QImage::Format_RGB32));
       }},
      {{}, kLabeled, [&](const std::string& out) { ExpectSvgTree(out, numbersAndDifferences); }},
      {{"--format", "svg", "--edition", "sk"},
       kLabeled,
       [&](const std::string& out) { ExpectSvgTree(out, numbersAndDifferences); }},
      {{"--format", "tikz"},
       kLabeled,
       [](const std::string& out) {
         // These counts rely on the TikZ writer putting each box, edge and difference mark on a
         // line of its own.
         EXPECT_EQ(CountLines(out, "\\node[numberbox]", ""), kN);
         EXPECT_EQ(CountLines(out, "\\draw[", "--"), kN - 1);
         EXPECT_EQ(CountLines(out, "\\path", "node[diffmark"), kN - 1);
         EXPECT_NE(out.find("\\end{document}"), std::string::npos);
       }},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"draw"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // The expect functions fail at their own lines, shared by several cases in the SVG checks, so
    // the trace is what tells which arguments were in use.
    SCOPED_TRACE(testing::PrintToString(args));
    const GracefulRun run = RunGraceful(args, c.input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    c.expect(run.out);
  }
}

TEST(DrawCommandLine, TheTikzDocumentCompilesWithPdflatex) {
  // GTEST_SKIP leaves the test at once, so a machine without TeX reports it as skipped, not
  // failed.
  if (QStandardPaths::findExecutable("pdflatex").isEmpty()) {
    GTEST_SKIP() << "no pdflatex on PATH";
  }
  const TempDir temp("graceful-draw");
  const fs::path& folder = temp.Folder();
  const fs::path tex = folder / "path7.tex";
  const GracefulRun run = RunGraceful({"draw", "--format", "tikz", "-o", tex.string()}, kLabeled);
  ASSERT_EQ(run.status, 0) << run.err;
  // pdflatex writes its PDF and log into the current folder, hence the cd. Its two options keep it
  // from waiting for keyboard input and make the first error end the run with a nonzero status.
  const std::string command = "cd '" + folder.string() +
                              "' && pdflatex -interaction=nonstopmode -halt-on-error path7.tex "
                              ">/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << "see " << (folder / "path7.log");
  // file_size throws if there is no PDF, so a missing file fails the test as well as an empty one.
  EXPECT_GT(fs::file_size(folder / "path7.pdf"), 0u);
}

// Status 2 stands for faults of the input or of the options, status 1 for an output file that
// cannot be created or written. In each case standard output stays empty and the message is
// compared whole, with its line end.
TEST(DrawCommandLine, RejectsBadInputAndReportsFileFaults) {
  struct Case {
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string err;
  };
  // /dev/full opens normally but fails each write with "no space left", so its cases reach the
  // write error, while the missing folder already fails at creation.
  const std::vector<Case> cases = {
      {{}, "1 2\n2 2\n", 2, "Error in line 2 (incorrectly defined edge).\n"},
      {{"--edition", "sk"}, "1 2\n2 2\n", 2, "Chyba v 2. riadku (nesprávne definovaná hrana).\n"},
      {{"--format", "png"}, kEdges + "\n1 2\n", 2, "Number of labels: 2 (must be 7).\n"},
      {{}, kEdges + "\n1 7 2 6 3 5 1\n", 2, "Error: vertices 1 and 7 have the same number: 1.\n"},
      {{"--board", "--format", "tikz"},
       kLabeled,
       2,
       "graceful: --format tikz draws the tree only, not --board (see 'graceful --help')\n"},
      {{"-o", "/no-such-folder/tree.svg"},
       kLabeled,
       1,
       "Cannot create file \"/no-such-folder/tree.svg\". No such file or directory.\n"},
      {{"--format", "png", "-o", "/dev/full"},
       kLabeled,
       1,
       "Cannot write to file \"/dev/full\". No space left on device.\n"},
      {{"--format", "tikz", "-o", "/dev/full"},
       kLabeled,
       1,
       "Cannot write to file \"/dev/full\". No space left on device.\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"draw"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(testing::PrintToString(args));
    const GracefulRun run = RunGraceful(args, c.input);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
