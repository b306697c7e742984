// What a count tells its client while it runs: the trees in their order, the
// progress, and a regular chance to stop.
#pragma once

#include <cstdint>

#include "count/classes/tree_tables.h"

class TTreeSink {
 public:
  virtual ~TTreeSink() = default;
  virtual void BeginCandidate() = 0;
  virtual void NewTree(std::int32_t k, const TAdjTable& table, const TEdgeList& edges) = 0;
  virtual void ShowProgress(std::int32_t count, std::int32_t percent) = 0;
  // After every candidate; returns false to stop the count (window closing).
  virtual bool Idle() = 0;
};
