// The run of the class engine (class_engine.h): every free tree on n
// vertices solved on worker threads, and the classes handed over on the
// calling thread in the order of their least codes as soon as every smaller
// code is known, while the rest are still being solved; their blocks are
// formatted on the workers when a TTreeBlocks is given. Hooks: Generate,
// then Run with a TTake that receives the classes in order.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "common/graph.h"
#include "count/classes/class_engine.h"
#include "count/classes/free_trees.h"
#include "count/classes/least_code.h"
#include "count/classes/tree_sink.h"

// The edges of the candidate with this code, in row-major order.
void CodeEdges(int n, const std::uint8_t* code, TEdgeList& edges);

// A least code packed five bits a digit, the most significant first, so
// that keys compare as codes do: a group of classes that became final is
// sorted by plain integer comparisons, without reaching back into the codes.
struct TCodeKey {
  std::uint64_t high;  // digits 0..11
  std::uint64_t low;   // digits 12..18
  auto operator<=>(const TCodeKey&) const = default;
};

// Hands the classes at positions [first, last) of the code order over, with
// their formatted blocks when the run formats; false stops the run.
using TTake = std::function<bool(std::int64_t first, std::int64_t last, std::string_view bytes)>;

// One count's classes: every free tree solved on the workers, and the
// classes handed over in the order of their least codes as soon as every
// smaller code is known, while the rest are still being solved.
//
// When a class is final: a tree's least code begins with at most as many 1s
// as its largest degree, since each leading 1 is an edge of the vertex
// labelled 1 (to n, n - 1, ...). So the trees are solved in decreasing
// order of their largest degree, and once all trees of largest degree d or
// more are solved, the classes whose codes begin with d 1s are all known:
// they come next in order, behind those with more leading 1s.
class TClassRun {
 public:
  // Blocks, when given, are formatted on the workers.
  TClassRun(int n, const TTreeBlocks* blocks) : n_(n), width_(n - 1), blocks_(blocks) {}
  ~TClassRun() { Join(); }
  TClassRun(const TClassRun&) = delete;
  TClassRun& operator=(const TClassRun&) = delete;

  // Generates the trees; false when progress asked to stop.
  bool Generate(const TClassProgress& progress);
  // Solves and hands every class from position `from` on over in order on
  // the calling thread; false when progress or take asked to stop.
  bool Run(int threads, std::int64_t from, const TClassProgress& progress, const TTake& take,
           std::chrono::microseconds interval);
  // The least code (width bytes) of the class at this position, once
  // handed over.
  void Code(std::int64_t position, std::uint8_t* code) const;

 private:
  // A piece of the formatted text: the blocks of positions [first, last).
  struct TTask {
    std::int64_t first;
    std::int64_t last;
    std::string bytes;
    bool claimed = false;
    bool done = false;
  };

  std::int64_t GroupSize(int d) const { return groupEnd_[d] - groupEnd_[d + 1]; }
  void Work();
  bool SolveChunk(TLeastCodeSolver& solver, TLevelSequence& levels, TTreeCode& code);
  void Format(TTask& task, TEdgeList& edges) const;
  std::int64_t Release(std::int64_t known);
  void QueueTasks(std::size_t ahead);
  void WantRelease();
  void Join();

  const int n_;
  const std::size_t width_;
  const TTreeBlocks* const blocks_;
  std::int64_t total_ = 0;
  // n bytes per tree, as generated, in pieces of kTreesPerPiece trees.
  std::vector<std::unique_ptr<std::uint8_t[]>> levels_;
  std::vector<std::uint8_t> degree_;  // largest degree per tree
  std::vector<std::uint32_t> order_;  // the solving order: largest degree first
  // width bytes per tree, in solving order. Neither this nor ordered_ is
  // cleared first: the workers' writing brings their pages in.
  std::unique_ptr<std::uint8_t[]> codes_;
  // The known classes in code order: [0, known_). Sized once, as the
  // workers read it while it grows.
  std::unique_ptr<TCodeKey[]> ordered_;
  // Trees of largest degree d or more: order_[0, groupEnd_[d]).
  std::int64_t groupEnd_[kMaxVertices + 2] = {};
  std::atomic<std::int64_t> groupSolved_[kMaxVertices + 1] = {};
  int nextRelease_ = 0;  // the leading 1s of the next classes (the releasing worker's)

  std::atomic<std::int64_t> next_{0};
  std::atomic<std::int64_t> solved_{0};
  std::atomic<bool> stop_{false};
  std::mutex lock_;
  std::condition_variable workerWake_;
  std::condition_variable callerWake_;
  std::deque<TTask> tasks_;  // in order; the front is written next
  // Texts already written, kept for reuse: fresh pages for every piece
  // would cost the kernel more than the writing.
  std::vector<std::string> spare_;
  std::int64_t queued_ = 0;  // positions put into tasks
  std::int64_t known_ = 0;   // classes in ordered_
  // A group was solved since the last release began; a worker releases.
  // Sorting a large group takes tenths of a second under load, too long for
  // the calling thread, which may be a window's.
  bool releaseWanted_ = false;
  bool releasing_ = false;
  bool news_ = false;  // classes were released or a task formatted
  bool finished_ = false;
  std::exception_ptr failure_;
  std::vector<std::thread> threads_;
};
