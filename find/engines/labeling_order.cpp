#include "find/engines/labeling_order.h"

static_assert(kMaxVertices <= 20, "n! must fit 64 bits");

int DigitOf(const TLabeling& labeling, int n, int j) {
  int digit = 1;
  for (int k = j + 1; k <= n; ++k) {
    if (labeling.Labels[k] < labeling.Labels[j]) ++digit;
  }
  return digit;
}

std::uint64_t OrderPosition(const TLabeling& labeling, int n) {
  // Horner from the slowest digit down; the radix of digit j is n - j + 1.
  std::uint64_t position = 0;
  for (int j = n - 1; j >= 1; --j) {
    position = position * static_cast<std::uint64_t>(n - j + 1) +
               static_cast<std::uint64_t>(DigitOf(labeling, n, j) - 1);
  }
  return position;
}

TLabeling LabelingAt(std::uint64_t position, int n) {
  std::uint8_t pool[kMaxVertices + 1];
  for (int i = 0; i < n; ++i) pool[i] = static_cast<std::uint8_t>(i + 1);
  TLabeling labeling;
  int poolSize = n;
  for (int j = 1; j <= n; ++j) {
    const auto radix = static_cast<std::uint64_t>(n - j + 1);
    const int pick = static_cast<int>(position % radix);
    position /= radix;
    labeling.Labels[j] = pool[pick];
    for (int i = pick; i + 1 < poolSize; ++i) pool[i] = pool[i + 1];
    --poolSize;
  }
  return labeling;
}

std::uint64_t LabelingCount(int n) {
  std::uint64_t count = 1;
  for (int i = 2; i <= n; ++i) count *= static_cast<std::uint64_t>(i);
  return count;
}
