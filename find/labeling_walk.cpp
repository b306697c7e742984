/*
 * Sets up the first labeling and does the steps in which the lowest digit wraps, leaving labels,
 * digits and the inverse map in agreement.
 */
#include "find/labeling_walk.h"

namespace {
// Digits[j] runs over 1..n - j + 1.
int DigitMax(int n, int j) { return n - j + 1; }
}  // namespace

LabelingWalk::LabelingWalk(int n) : n_(n) {
  for (int v = 1; v <= n_; ++v) {
    digits_[v] = 1;
    labeling_.Labels[v] = static_cast<std::uint8_t>(v);
    vertexOf_[v] = static_cast<std::uint8_t>(v);
  }
  higherAtMax_ = n_ <= 2;
}

void LabelingWalk::Carry() {
  auto& labels = labeling_.Labels;
  int j = 2;
  while (j <= n_ && digits_[j] == DigitMax(n_, j)) ++j;
  // j > n only at the last labeling, where Next() is not called.
  const int d = digits_[j];
  const int other = vertexOf_[d + 1];
  labels[j] = static_cast<std::uint8_t>(d + 1);
  labels[other] = static_cast<std::uint8_t>(d);
  ++digits_[j];

  for (int v = 1; v < j; ++v) {
    digits_[v] = 1;
    labels[v] = static_cast<std::uint8_t>(v);
  }
  for (int v = j; v <= n_; ++v) labels[v] = static_cast<std::uint8_t>(labels[v] + j - 1);
  for (int v = 1; v <= n_; ++v) vertexOf_[labels[v]] = static_cast<std::uint8_t>(v);

  higherAtMax_ = true;
  for (int i = 2; i <= n_; ++i) {
    if (digits_[i] != DigitMax(n_, i)) {
      higherAtMax_ = false;
      break;
    }
  }
}
