// The lines a LineView shows, read by number: its own LineStore, or lines
// made on demand from data kept elsewhere (the labelings a search found).
// Plain C++, so that the lines can come from the logic below the windows.
#pragma once

#include <cstddef>
#include <string>

class LineSource {
 public:
  virtual ~LineSource() = default;
  virtual std::size_t Count() const = 0;
  // Line i, 0-based, in UTF-8.
  virtual std::string Line(std::size_t i) const = 0;
};
