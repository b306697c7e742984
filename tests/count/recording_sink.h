// A sink that keeps every notification of a count and checks their order:
// per candidate BeginCandidate, at most one NewTree, at most one
// ShowProgress, then Idle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "count/tree_enumeration.h"

struct TRecordedTree {
  std::int32_t k;
  TAdjTable table;
  TEdgeList edges;
};

struct TRecordedProgress {
  std::int64_t candidate;  // 1-based number of the candidate that called it
  std::int32_t count;
  std::int32_t percent;
};

class TRecordingSink : public TTreeSink {
 public:
  std::vector<TRecordedTree> trees;
  std::vector<TRecordedProgress> progress;
  std::int64_t candidates = 0;
  std::vector<std::string> orderFaults;

  void BeginCandidate() override {
    if (stage_ != Stage::Idle) Fault("BeginCandidate inside a candidate");
    ++candidates;
    stage_ = Stage::Begun;
  }
  void NewTree(std::int32_t k, const TAdjTable& table, const TEdgeList& edges) override {
    if (stage_ != Stage::Begun) Fault("NewTree out of order");
    trees.push_back({k, table, edges});
    stage_ = Stage::Tree;
  }
  void ShowProgress(std::int32_t count, std::int32_t percent) override {
    if (stage_ != Stage::Begun && stage_ != Stage::Tree) Fault("ShowProgress out of order");
    progress.push_back({candidates, count, percent});
    stage_ = Stage::Progress;
  }
  bool Idle() override {
    if (stage_ == Stage::Idle) Fault("Idle without BeginCandidate");
    stage_ = Stage::Idle;
    return true;
  }

 private:
  enum class Stage { Idle, Begun, Tree, Progress };
  void Fault(const std::string& what) {
    orderFaults.push_back(what + " at candidate " + std::to_string(candidates));
  }
  Stage stage_ = Stage::Idle;
};
