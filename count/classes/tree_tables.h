// How a count hands a tree over: its adjacency table, as the tables file
// prints it, and its edges.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/graph.h"

// Row r, column c (1-based) of the candidate's adjacency table:
// '=' on the diagonal, '*' for an edge, ' ' otherwise.
using TAdjTable = std::array<std::array<char, kMaxVertices + 1>, kMaxVertices + 1>;
// Edges (lower, higher) in row-major order of the table.
using TEdgeList = std::vector<std::pair<std::uint8_t, std::uint8_t>>;
