// Rejection messages of the edge-list reader.
#pragma once

#include "lang/text_pieces.h"

struct ReaderTexts {
  Around tooManyVertices;    // n
  Around wrongNumber;        // line
  Around badEdge;            // line
  Around2 linesEqual;        // line, other line
  Around vertexNotIncluded;  // vertex
};

// The English editions differ in one word of the last message: find says
// "vertice", try_ says "vertex".
ReaderTexts EnglishFindReaderTexts();
ReaderTexts EnglishTryReaderTexts();
ReaderTexts SlovakReaderTexts();
