// Rejection messages of the edge-list reader.
#pragma once

#include "lang/text_pieces.h"

struct ReaderTexts {
  TextWithNumber tooManyVertices;    // n
  TextWithNumber wrongNumber;        // line
  TextWithNumber badEdge;            // line
  TextWithTwoNumbers linesEqual;     // line, other line
  TextWithNumber vertexNotIncluded;  // vertex
};

// The English editions differ in one word of the last message: find says
// "vertice", try_ says "vertex".
ReaderTexts EnglishFindReaderTexts();
ReaderTexts EnglishTryReaderTexts();
ReaderTexts SlovakReaderTexts();
