// Where a labeling stands in the search order: the counter Digits read as a
// mixed-radix number, Digits[1] the fastest digit. Digits[j] - 1 counts the
// later vertices (j+1..n) with a smaller label, so a labeling and its
// position determine each other.
//
// This is the factorial number system (Lehmer code) with the fastest digit
// first.
#pragma once

#include <array>
#include <cstdint>

#include "common/graph.h"

// 0-based position of the labeling (a permutation of 1..n) in the order.
std::uint64_t OrderPosition(const TLabeling& labeling, int n);

// The labeling at a 0-based position.
TLabeling LabelingAt(std::uint64_t position, int n);

// Decodes many positions, fastest in increasing order, as all mode reports
// them. Vertex j's digit counts the later vertices with smaller labels, so
// vertex 1 takes the label its digit counts up to among all labels, and
// each vertex after it the one its digit counts up to among the labels
// left. The slow digits are decoded in 64 bits and the fast ones in 32;
// consecutive positions mostly share the slow ones, which are kept from one
// position to the next.
class OrderDecoder {
 public:
  explicit OrderDecoder(int n);
  // Portable: without the bit deposit instruction, as on processors that
  // run it slowly; the same labelings. Processors that lack it decode
  // portably either way.
  OrderDecoder(int n, bool portable);
  TLabeling At(std::uint64_t position) { return at_(slow_, position); }

  // The slow part of the position last decoded, and its digits.
  struct SlowDigits {
    std::uint64_t part = ~std::uint64_t{0};
    std::array<std::uint8_t, kMaxVertices + 1> digits{};
  };

 private:
  TLabeling (*at_)(SlowDigits&, std::uint64_t);
  SlowDigits slow_;
};

// Digits[j] of the labeling: 1 + the number of vertices k > j with a smaller label.
int DigitOf(const TLabeling& labeling, int n, int j);

// n!, the number of labelings tried by the walk (fits 64 bits for n <= kMaxVertices).
std::uint64_t LabelingCount(int n);
