// All mode's positions past what it keeps in memory: each full buffer is
// sorted and written to a temporary file as a run, and the runs are merged
// with the last buffer when the labelings are reported, smallest first.
// A tree of 16 vertices with five twin leaves has 38.7 million labelings:
// two runs of 128 MB on disk, against a report of 25 GB.
//
// This is the usual external merge sort; the runs share one file in the
// temporary folder, removed as soon as it is made. Hook: all_labelings.cpp
// spills a buffer with Spill and reads everything back in order with Merge.
// A file that cannot be made, written or read back throws FileError, which
// ends the search as a failed report does.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "find/engines/position_sort.h"

class PositionRuns {
 public:
  PositionRuns();
  ~PositionRuns();
  PositionRuns(const PositionRuns&) = delete;
  PositionRuns& operator=(const PositionRuns&) = delete;

  // Sorts the buffer, writes it as one more run and empties it.
  void Spill(PositionBuffer& buffer);
  // Whether nothing was spilled.
  bool Empty() const { return runs_.empty(); }
  // Calls visit with every position of the runs and of `last` (sorted), in
  // ascending order, until it returns false.
  void Merge(const PositionBuffer& last, const std::function<bool(std::uint64_t)>& visit);

 private:
  // Where a run lies in the file, in positions.
  struct Run {
    std::uint64_t first;
    std::uint64_t size;
  };

  // Makes the file in the temporary folder.
  void Open();
  // Throws FileError with the text for the folder and the system's reason.
  [[noreturn]] void Fail(std::string (*text)(std::string_view, std::string_view), int error) const;

  std::string folder_;  // the temporary folder, named in errors
  std::FILE* file_ = nullptr;
  std::uint64_t written_ = 0;  // positions in the file
  std::vector<Run> runs_;
};
