// Lines kept back to back in one buffer: a line costs its bytes and one
// offset, however many there are. Plain C++, so that it holds the long
// outputs of a search without a text document.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class LineStore {
 public:
  void Add(std::string_view line) {
    text_ += line;
    ends_.push_back(text_.size());
  }
  void Clear() {
    text_.clear();
    ends_.clear();
  }
  std::size_t Count() const { return ends_.size(); }
  // Line i, 0-based; valid until the next Add or Clear.
  std::string_view Line(std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(text_).substr(begin, ends_[i] - begin);
  }

 private:
  std::string text_;
  std::vector<std::size_t> ends_;  // where each line ends in text_
};
