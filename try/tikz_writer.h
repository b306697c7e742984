// The tree picture as TikZ, for papers and slides: a tikzpicture environment
// that compiles with pdflatex and the tikz package as it is.
#pragma once

#include <string>

#include "try/picture.h"

// Vertices at the workbench's positions, 50 pixels to the centimetre and the
// picture's centre at the origin: a black disc with the yellow box of its
// number on top (the number as node text), the edges as thick lines, and each
// edge's mark as a label on it, in the mark's colour with the difference.
std::string TreeTikz(const TreePicture& picture);

// A LaTeX document that holds only the picture, for compiling it alone.
std::string TikzDocument(const std::string& tikzpicture);
