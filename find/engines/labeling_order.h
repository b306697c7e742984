// Where a labeling stands in the search order: the counter Digits read as a
// mixed-radix number, Digits[1] the fastest digit. Digits[j] - 1 counts the
// later vertices (j+1..n) with a smaller label, so a labeling and its
// position determine each other.
//
// This is the factorial number system (Lehmer code) with the fastest digit
// first.
#pragma once

#include <cstdint>

#include "common/graph.h"

// 0-based position of the labeling (a permutation of 1..n) in the order.
std::uint64_t OrderPosition(const TLabeling& labeling, int n);

// The labeling at a 0-based position.
TLabeling LabelingAt(std::uint64_t position, int n);

// Digits[j] of the labeling: 1 + the number of vertices k > j with a smaller label.
int DigitOf(const TLabeling& labeling, int n, int j);

// n!, the number of labelings tried by the walk (fits 64 bits for n <= kMaxVertices).
std::uint64_t LabelingCount(int n);
