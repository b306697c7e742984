// Walks through every labeling of n vertices with the numbers 1..n in the
// counter order: Digits[j] picks the Digits[j]-th number still free for
// vertex j, Digits[1] changes fastest. The first labeling gives vertex v the
// number v, the last n + 1 - v.
//
// Instead of decoding the counter afresh for every labeling, the walk keeps
// the labeling up to date. Before a step that raises Digits[j] from d to
// d + 1 (every lower digit at its maximum), vertices 1..j-1 hold the largest
// numbers and vertices j..n hold 1..n-j+1 with Labels[j] = d. The step gives
// vertex j the number d + 1 and the vertex that held d + 1 the number d (the
// order among the others is kept); a carry (j > 1) then hands 1..j-1 to
// vertices 1..j-1 and shifts the numbers of vertices j..n up by j - 1. The
// usual step (j = 1) is one swap; a carry costs O(n) once in n steps.
#pragma once

#include <array>
#include <cstdint>

#include "common/graph.h"

class LabelingWalk {
 public:
  // Starts at the first labeling of n vertices (1 <= n <= kMaxVertices).
  explicit LabelingWalk(int n);

  const TLabeling& Labeling() const { return labeling_; }
  const std::array<std::uint8_t, kMaxVertices + 1>& Digits() const { return digits_; }
  // The counter holds its last value.
  bool IsLast() const { return digits_[1] == n_ && higherAtMax_; }

  // Moves to the next labeling; must not be called at the last one.
  void Next() {
    const int d = digits_[1];
    if (d < n_) {
      auto& labels = labeling_.Labels;
      const int other = vertexOf_[d + 1];
      labels[1] = static_cast<std::uint8_t>(d + 1);
      labels[other] = static_cast<std::uint8_t>(d);
      vertexOf_[d + 1] = 1;
      vertexOf_[d] = static_cast<std::uint8_t>(other);
      digits_[1] = static_cast<std::uint8_t>(d + 1);
    } else {
      Carry();
    }
  }

 private:
  void Carry();

  int n_;
  bool higherAtMax_;  // Digits[2..n] are all at their maximum
  std::array<std::uint8_t, kMaxVertices + 1> digits_{};
  std::array<std::uint8_t, kMaxVertices + 2> vertexOf_{};  // vertexOf_[number]
  TLabeling labeling_;
};
