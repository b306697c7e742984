/*
 * Picks the counting engine by n and, for the one that takes no pump, wraps the client's sink so
 * that its Idle polls the pump too.
 */
#include "count/count_trees.h"

#include "common/step_pump.h"
#include "count/classes/class_engine.h"
#include "count/tree_enumeration.h"

namespace {

// The candidate walk knows no pump: its Idle calls it.
class TPumpedSink : public TTreeSink {
 public:
  TPumpedSink(TTreeSink& sink, StepPump& pump) : sink_(sink), pump_(pump) {}
  void BeginCandidate() override { sink_.BeginCandidate(); }
  void NewTree(std::int32_t k, const TAdjTable& table, const TEdgeList& edges) override {
    sink_.NewTree(k, table, edges);
  }
  void ShowProgress(std::int32_t count, std::int32_t percent) override {
    sink_.ShowProgress(count, percent);
  }
  // The sink is asked first; its false ends the count without calling the pump.
  bool Idle() override { return sink_.Idle() && pump_(); }

 private:
  TTreeSink& sink_;
  StepPump& pump_;
};

}  // namespace

std::int32_t CountTrees(int n, TTreeSink& sink, StepPump* pump) {
  if (n > kCandidateWalkLimit) return EnumerateTreeClasses(n, sink, pump);
  if (pump == nullptr) return EnumerateTrees(n, sink);
  // Holds references only, and lives until the walk returns.
  TPumpedSink pumped(sink, *pump);
  return EnumerateTrees(n, pumped);
}
