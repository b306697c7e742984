// Lines kept back to back in one buffer: a line costs its bytes and one
// offset, however many there are. Plain C++, so that it holds the long
// outputs of a search without a text document.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/line_source.h"

class LineStore final : public LineSource {
 public:
  void Add(std::string_view line) {
    text_ += line;
    ends_.push_back(text_.size());
  }
  void Clear() {
    text_.clear();
    ends_.clear();
  }
  std::size_t Count() const override { return ends_.size(); }
  // Line i, 0-based.
  std::string Line(std::size_t i) const override {
    const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
    return text_.substr(begin, ends_[i] - begin);
  }

 private:
  std::string text_;
  std::vector<std::size_t> ends_;  // where each line ends in text_
};
