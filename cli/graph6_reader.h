// A graph6 line read as if its edge list had been typed into the finder's
// memo ("i j" a line, in graph6's bit order), so the same checks give the
// same messages; graph6 adds only what a typed list cannot say: a graph of
// fewer than two vertices, and vertices that lie on no edge beyond the last
// one the edges reach.
#pragma once

#include <string_view>

#include "common/edge_list_reader.h"
#include "lang/command_texts.h"

// The message of a rejection does not name the line; the caller does.
EdgeListResult ReadGraph6Line(std::string_view line, const ReaderTexts& reader,
                              const CommandTexts& texts);
