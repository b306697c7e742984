#include "find/found_labelings.h"

#include <algorithm>
#include <cstring>

#include "find/labeling_format.h"

namespace {
// A block of labels: large enough that blocks are few, small enough that the
// last one's unused room does not matter.
constexpr std::size_t kBlockBytes = std::size_t{1} << 16;
}  // namespace

FoundLabelings::FoundLabelings(int n)
    : n_(static_cast<std::size_t>(n)),
      perBlock_(kBlockBytes / std::max<std::size_t>(n_, 1)),
      usedInBlock_(perBlock_) {}

void FoundLabelings::NewBlock() {
  blocks_.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(perBlock_ * n_));
  usedInBlock_ = 0;
}

std::string FoundLabelings::Line(std::size_t i) const {
  TLabeling labeling;
  std::memcpy(&labeling.Labels[1], blocks_[i / perBlock_].get() + (i % perBlock_) * n_, n_);
  return FormatLabelingLine(static_cast<std::int32_t>(i + 1), labeling, static_cast<int>(n_));
}
