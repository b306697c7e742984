// The lines of a memo as the user typed them, for the edge-list reader.
#pragma once

#include <string>
#include <vector>

class QPlainTextEdit;

// The raw text: toPlainText() would turn a no-break space into a blank, and
// the reader splits only at a real blank. Lines end at a paragraph or a line
// separator.
std::vector<std::string> MemoLines(const QPlainTextEdit& memo);
