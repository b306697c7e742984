// What a count tells its client while it runs: the trees in their order, the
// progress, and a regular chance to stop.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "count/classes/tree_tables.h"

// Trees written as one block of bytes each, in order. The class engine
// formats the blocks on its worker threads, many at a time, and hands them
// over whole and in order on the calling thread, so that the text is made
// while the search goes on.
class TTreeBlocks {
 public:
  virtual ~TTreeBlocks() = default;
  // Appends block k of the tree with these edges (row-major order). Called
  // from several threads at once: it must change nothing.
  virtual void AppendBlock(std::string& out, std::int32_t k, const TEdgeList& edges) const = 0;
  // The blocks of the trees up to lastK, each whole, following those
  // written before.
  virtual void WriteBlocks(std::int32_t lastK, std::string_view bytes) = 0;
};

class TTreeSink {
 public:
  virtual ~TTreeSink() = default;
  virtual void BeginCandidate() = 0;
  virtual void NewTree(std::int32_t k, const TAdjTable& table, const TEdgeList& edges) = 0;
  virtual void ShowProgress(std::int32_t count, std::int32_t percent) = 0;
  // After every candidate; returns false to stop the count (window closing).
  virtual bool Idle() = 0;
  // A sink that writes a block per tree may return its blocks: the class
  // engine then hands it every tree after the first through them, and Idle
  // follows every hand-over instead of every tree. The candidate walk keeps
  // to NewTree.
  virtual TTreeBlocks* Blocks() { return nullptr; }
};
