#include "cli/count_command.h"

#include <cstdint>
#include <optional>
#include <string>

#include "count/count_trees.h"
#include "cli/free_tree_counts.h"
#include "cli/interrupt.h"
#include "cli/json_records.h"
#include "cli/output.h"
#include "cli/progress.h"
#include "cli/work_pump.h"
#include "count/classes/class_engine.h"
#include "count/tree_tables_file.h"

namespace {

// Receives the count as the window does and writes each tree at once: a
// block of the tables file, or a JSON line.
class CountSink : public TTreeSink, private TTreeBlocks {
 public:
  CountSink(const CountOptions& options, const Edition& edition, Output& out)
      : options_(options),
        edition_(edition),
        out_(out),
        progress_(!options.quiet && StandardErrorIsTerminal()) {
    if (options.format == Format::Tables)
      tables_.emplace(options.n, edition.texts.count, out.Text());
    pump_.OnTick([this] { DrawProgress(); });
  }

  void Finish(std::int32_t treeCount) {
    progress_.Clear();
    if (tables_) {
      tables_->Finish(treeCount);
    } else {
      Json total;
      total["n"] = options_.n;
      total["total"] = treeCount;
      out_.WriteLine(total.dump());
    }
  }

  void Stop() {
    progress_.Clear();
    if (tables_) tables_->Close();
  }

  bool Stopped() const { return pump_.StopRequested(); }

 private:
  void BeginCandidate() override {}

  void NewTree(std::int32_t k, const TAdjTable&, const TEdgeList& edges) override {
    if (tables_) {
      tables_->WriteTree(k, edges);
    } else {
      Json record;
      record["n"] = options_.n;
      record["k"] = k;
      record["edges"] = TreeEdgesJson(edges);
      out_.WriteLine(record.dump());
    }
    written_ = k;
    // The first block reaches the file at once: a file that takes nothing
    // fails now, not after the long solve that follows.
    if (k == 1) out_.Flush();
  }

  // The class engine formats the blocks of the tables file on its workers.
  TTreeBlocks* Blocks() override { return tables_ ? this : nullptr; }
  void AppendBlock(std::string& out, std::int32_t k, const TEdgeList& edges) const override {
    tables_->AppendBlock(out, k, edges);
  }
  void WriteBlocks(std::int32_t lastK, std::string_view bytes) override {
    tables_->WriteBlocks(lastK, bytes);
    written_ = lastK;
  }

  void ShowProgress(std::int32_t count, std::int32_t percent) override {
    if (!solveStart_) solveStart_ = progress_.Seconds();
    shownCount_ = count;
    shownPercent_ = percent;
    // Trees are written while the search goes on; the line tells of the
    // writing once every class is solved.
    if (!writeStart_ && options_.n > kCandidateWalkLimit && count == kFreeTreeCounts[options_.n]) {
      writeStart_ = progress_.Seconds();
      writtenBefore_ = written_;
    }
  }

  bool Idle() override { return pump_(); }

  void DrawProgress() {
    if (!progress_.Due()) return;
    if (options_.n <= kCandidateWalkLimit) {
      // The window's own running count.
      const CountTexts& texts = edition_.texts.count;
      progress_.Draw(std::string(texts.treesFoundSoFar) +
                     texts.progress.With(shownCount_, shownPercent_));
      return;
    }
    const std::int64_t total = kFreeTreeCounts[options_.n];
    const double seconds = progress_.Seconds();
    const CommandTexts& texts = edition_.command;
    std::string text;
    if (!writeStart_) {
      const double solving = seconds - solveStart_.value_or(seconds);
      text = texts.classesSolved.With(shownCount_, total) + " (" + std::to_string(shownPercent_) +
             "%), " + Rate(solving > 0 ? shownCount_ / solving : 0);
      if (auto left = TimeLeft(solving, shownCount_, total))
        text += ", " + texts.timeLeft.With(*left);
    } else {
      const double writing = seconds - *writeStart_;
      const std::int64_t now = written_ - writtenBefore_;
      text =
          texts.treesWritten.With(written_, total) + ", " + Rate(writing > 0 ? now / writing : 0);
      if (auto left = TimeLeft(writing, now, total - writtenBefore_))
        text += ", " + texts.timeLeft.With(*left);
    }
    progress_.Draw(text);
  }

  const CountOptions& options_;
  const Edition& edition_;
  Output& out_;
  std::optional<TreeTablesFile> tables_;
  ProgressLine progress_;
  WorkPump pump_;
  std::int32_t written_ = 0;
  std::int32_t writtenBefore_ = 0;  // trees written while the search went on
  std::int32_t shownCount_ = 0;
  std::int32_t shownPercent_ = 0;
  std::optional<double> solveStart_;
  std::optional<double> writeStart_;
};

}  // namespace

int RunCount(const CountOptions& options, const Edition& edition) {
  Output out(options.output);
  CountSink sink(options, edition, out);
  const std::int32_t treeCount = CountTrees(options.n, sink);
  if (sink.Stopped()) {
    // Whole blocks or lines only, and no final count.
    sink.Stop();
    out.Close();
    return InterruptStatus();
  }
  sink.Finish(treeCount);
  out.Close();
  return 0;
}
