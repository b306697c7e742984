// Where a labeling stands in the search order: the counter Digits read as a
// mixed-radix number, Digits[1] the fastest digit. Digits[j] - 1 counts the
// later vertices (j+1..n) with a smaller label, so a labeling and its
// position determine each other.
//
// This is the factorial number system (Lehmer code) with the fastest digit
// first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "common/graph.h"

// 0-based position of the labeling (a permutation of 1..n) in the order.
std::uint64_t OrderPosition(const TLabeling& labeling, int n);

// The labeling at a 0-based position.
TLabeling LabelingAt(std::uint64_t position, int n);

// Decodes many positions, fastest in increasing order, as all mode reports
// them. Vertex j's digit counts the later vertices with smaller labels, so
// the labels follow from putting the vertices in order of their labels from
// the last one back, each after as many as its digit says. The slow digits
// are decoded in 64 bits and the fast ones in 32; consecutive positions
// mostly share the slow ones, whose part of the order is kept from one
// position to the next.
class OrderDecoder {
 public:
  explicit OrderDecoder(int n);
  TLabeling At(std::uint64_t position) { return at_(*this, position); }

 private:
  template <int N>
  static TLabeling DecodeWith(OrderDecoder& decoder, std::uint64_t position);
  template <std::size_t... N>
  static constexpr auto Decoders(std::index_sequence<N...>);

  TLabeling (*at_)(OrderDecoder&, std::uint64_t);
  // The slow part of the position last decoded and the vertices of its
  // digits by increasing label, packed a few bits each.
  std::uint64_t slowPart_ = ~std::uint64_t{0};
  unsigned __int128 slowOrder_ = 0;
};

// Digits[j] of the labeling: 1 + the number of vertices k > j with a smaller label.
int DigitOf(const TLabeling& labeling, int n, int j);

// n!, the number of labelings tried by the walk (fits 64 bits for n <= kMaxVertices).
std::uint64_t LabelingCount(int n);
