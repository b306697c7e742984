// The labelings a search found, in order, for Memo2: each kept as its n
// labels, a byte each, in blocks that never move, and its memo line made only
// when it is shown. A search that finds hundreds of thousands of labelings
// keeps them at a few bytes each and copies none of them again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/graph.h"

class FoundLabelings {
 public:
  explicit FoundLabelings(int n);

  // The next labeling found; its running number k is Count() + 1.
  void Add(const TLabeling& labeling) {
    if (usedInBlock_ == perBlock_) NewBlock();
    std::memcpy(blocks_.back().get() + usedInBlock_ * n_, &labeling.Labels[1], n_);
    ++usedInBlock_;
    ++count_;
  }
  std::size_t Count() const { return count_; }
  // The memo line of the labeling i (0-based), e.g. "3: (1)(3)(2)".
  std::string Line(std::size_t i) const;

 private:
  void NewBlock();

  std::size_t n_;
  std::size_t perBlock_;
  std::size_t usedInBlock_;
  std::size_t count_ = 0;
  std::vector<std::unique_ptr<std::uint8_t[]>> blocks_;
};
