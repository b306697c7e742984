/*
 * Writes a tree picture as TikZ source, back to front like the other drawings. Each vertex first
 * becomes a named coordinate, and discs, edges, marks and boxes then refer to it by that name.
 * Pixels become centimetres in Coordinate and Length alone, so both share one scale. TikzDocument
 * wraps the result in a LaTeX document that compiles by itself.
 */
#include "try/tikz_writer.h"

#include <cstdio>

namespace {
// The 500-pixel picture becomes 10 cm wide.
constexpr double kPixelsPerCm = 50.0;

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// The origin moves to the middle of the picture and y is flipped, because TikZ counts it upwards:
// pixel (300, 50) becomes (1.00,4.00).
std::string Coordinate(TPoint point) {
  const double half = TreePicture::kSize / 2.0;
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f,%.2f)", (point.x - half) / kPixelsPerCm,
                (half - point.y) / kPixelsPerCm);
  return text;
}

std::string Length(double pixels) { return Number(pixels / kPixelsPerCm) + "cm"; }

// The outer braces keep the commas inside from ending the option in TikZ's key list.
std::string Colour(ColorWord colour) {
  return "{rgb,255:red," + std::to_string(RedOf(colour)) + ";green," +
         std::to_string(GreenOf(colour)) + ";blue," + std::to_string(BlueOf(colour)) + "}";
}

std::string Styles() {
  const std::string box = "numberbox/.style={rectangle,fill=" + Colour(TreePicture::kBox) +
                          ",minimum size=" + Length(TreePicture::kBoxSize) +
                          ",inner sep=0pt,font=\\sffamily\\scriptsize}";
  // No fill is set here, because the colour differs from mark to mark and is given at each node.
  const std::string mark =
      "diffmark/.style={rectangle,minimum size=" + Length(2 * TreePicture::kMarkHalf) +
      ",inner sep=0pt,font=\\sffamily\\tiny}";
  return "[" + box + ",\n  " + mark + "]";
}
}  // namespace

std::string TreeTikz(const TreePicture& picture) {
  std::string tikz = "\\begin{tikzpicture}" + Styles() + "\n";
  const std::string ink = Colour(TreePicture::kInk);
  tikz += "  \\filldraw[draw=" + Colour(TreePicture::kFrame) +
          ",fill=" + Colour(TreePicture::kGround) + "] " +
          Coordinate({TreePicture::kFrameInset, TreePicture::kFrameInset}) + " rectangle " +
          Coordinate({TreePicture::kSize - TreePicture::kFrameInset,
                      TreePicture::kSize - TreePicture::kFrameInset}) +
          ";\n";
  for (const TreePicture::Vertex& vertex : picture.vertices) {
    tikz += "  \\coordinate (v" + std::to_string(vertex.v) + ") at " + Coordinate(vertex.centre) +
            ";\n";
  }
  for (const TreePicture::Vertex& vertex : picture.vertices) {
    tikz += "  \\fill[fill=" + ink + "] (v" + std::to_string(vertex.v) +
            ") circle[radius=" + Length(TreePicture::kDiscRadius) + "];\n";
  }
  // Both ends must be among picture.vertices, or the names used here are undefined in LaTeX.
  for (const TreePicture::Edge& edge : picture.edges) {
    tikz += "  \\draw[draw=" + ink + ",line width=" + Length(TreePicture::kEdgeWidth) + "] (v" +
            std::to_string(edge.a) + ") -- (v" + std::to_string(edge.b) + ");\n";
  }
  for (const TreePicture::Mark& mark : picture.marks) {
    // A mark without an edge in the picture has no line to sit on and is left out.
    if (mark.edge < 0 || mark.edge >= static_cast<int>(picture.edges.size())) continue;
    const TreePicture::Edge& edge = picture.edges[static_cast<size_t>(mark.edge)];
    // The padding blanks of one-digit differences are for the window's font.
    std::string text = mark.text;
    while (!text.empty() && text.front() == ' ') text.erase(text.begin());
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // pos counts from the first end, so 0.25 puts the mark a quarter of the way from a to b.
    tikz += "  \\path (v" + std::to_string(edge.a) +
            ") -- node[diffmark,pos=" + Number(mark.along) + ",fill=" + Colour(mark.colour) +
            "] {" + text + "} (v" + std::to_string(edge.b) + ");\n";
  }
  // Boxes come last to lie on top. An empty number still gives a full square through the style's
  // minimum size.
  for (const TreePicture::Vertex& vertex : picture.vertices) {
    tikz += "  \\node[numberbox] at (v" + std::to_string(vertex.v) + ") {" + vertex.number + "};\n";
  }
  tikz += "\\end{tikzpicture}\n";
  return tikz;
}

std::string TikzDocument(const std::string& tikzpicture) {
  return "\\documentclass{article}\n\\usepackage{tikz}\n\\pagestyle{empty}\n"
         "\\begin{document}\n" +
         tikzpicture + "\\end{document}\n";
}
