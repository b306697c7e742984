#include "count/classes/class_run.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Trees handed to a worker at a time: small enough to share the tail of the
// work evenly, large enough to keep the shared counter cold.
constexpr std::int64_t kChunk = 32;
// Classes formatted in one piece: about 1 MB of text at 20 vertices.
constexpr std::int64_t kBlocksPerTask = 1024;
// Pieces formatted ahead of the writer per worker: enough to keep it busy,
// few enough to keep the memory small.
constexpr std::size_t kTasksAheadPerWorker = 2;

int MaxDegree(const TLevelSequence& levels) {
  int degree[kMaxVertices] = {};
  int lastAtLevel[kMaxVertices + 1] = {};  // a vertex's parent is the latest one level up
  for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
    lastAtLevel[levels[i]] = i;
    if (i == 0) continue;
    ++degree[i];
    ++degree[lastAtLevel[levels[i] - 1]];
  }
  return *std::max_element(degree, degree + levels.size());
}

int LeadingOnes(const std::uint8_t* code, int width) {
  int ones = 0;
  while (ones < width && code[ones] == 1) ++ones;
  return ones;
}

constexpr int kHighDigits = 12;
constexpr int kDigitBits = 5;
static_assert(kMaxVertices - 1 <= 2 * kHighDigits && kMaxVertices < (1 << kDigitBits));

TCodeKey PackCode(const std::uint8_t* code, int width) {
  TCodeKey key{};
  for (int j = 0; j < 2 * kHighDigits; ++j) {
    std::uint64_t& part = j < kHighDigits ? key.high : key.low;
    part = (part << kDigitBits) | (j < width ? code[j] : 0u);
  }
  return key;
}

void UnpackCode(TCodeKey key, int width, std::uint8_t* code) {
  for (int j = 2 * kHighDigits - 1; j >= 0; --j) {
    std::uint64_t& part = j < kHighDigits ? key.high : key.low;
    if (j < width) code[j] = static_cast<std::uint8_t>(part & ((1u << kDigitBits) - 1));
    part >>= kDigitBits;
  }
}

// Trees stored per piece: a large store grown by copying would hold up the
// calling thread for tenths of a second at 20 vertices.
constexpr std::size_t kTreesPerPiece = std::size_t{1} << 15;

}  // namespace

// The edges of the candidate with this code, in row-major order.
void CodeEdges(int n, const std::uint8_t* code, TEdgeList& edges) {
  std::uint32_t higher[kMaxVertices + 1] = {};
  for (int j = 0; j < n - 1; ++j) higher[code[j]] |= 1u << (code[j] + n - 1 - j);
  edges.clear();
  for (int r = 1; r <= n; ++r)
    for (std::uint32_t bits = higher[r]; bits != 0; bits &= bits - 1)
      edges.emplace_back(static_cast<std::uint8_t>(r),
                         static_cast<std::uint8_t>(std::countr_zero(bits)));
}

void TClassRun::Code(std::int64_t position, std::uint8_t* code) const {
  UnpackCode(ordered_[position], static_cast<int>(width_), code);
}

bool TClassRun::Generate(const TClassProgress& progress) {
  bool stopped = false;
  ForEachFreeTree(
      n_,
      [&](const TLevelSequence& tree) {
        const std::size_t kept = degree_.size() % kTreesPerPiece;
        if (kept == 0)
          levels_.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(kTreesPerPiece * n_));
        std::copy(tree.begin(), tree.end(), &levels_.back()[kept * n_]);
        degree_.push_back(static_cast<std::uint8_t>(MaxDegree(tree)));
        return true;
      },
      [&] {
        stopped = !progress(0, 0);
        return !stopped;
      });
  if (stopped) return false;
  total_ = static_cast<std::int64_t>(degree_.size());
  for (const std::uint8_t d : degree_) ++groupEnd_[d];
  for (int d = n_ - 1; d >= 0; --d) groupEnd_[d] += groupEnd_[d + 1];
  order_.resize(degree_.size());
  std::int64_t place[kMaxVertices + 1];
  for (int d = 0; d <= n_ - 1; ++d) place[d] = groupEnd_[d + 1];
  for (std::uint32_t tree = 0; tree < degree_.size(); ++tree) order_[place[degree_[tree]]++] = tree;
  codes_ = std::make_unique_for_overwrite<std::uint8_t[]>(degree_.size() * width_);
  ordered_ = std::make_unique_for_overwrite<TCodeKey[]>(degree_.size());
  nextRelease_ = n_ - 1;
  return true;
}

bool TClassRun::SolveChunk(TLeastCodeSolver& solver, TLevelSequence& levels, TTreeCode& code) {
  const std::int64_t first = next_.fetch_add(kChunk, std::memory_order_relaxed);
  const std::int64_t last = std::min(total_, first + kChunk);
  for (std::int64_t i = first; i < last; ++i) {
    const std::size_t tree = order_[i];
    std::memcpy(levels.data(), &levels_[tree / kTreesPerPiece][tree % kTreesPerPiece * n_], n_);
    if (!solver.SolveLevels(levels, code, &stop_)) return false;
    std::memcpy(&codes_[i * width_], code.data(), width_);
  }
  // Counted once a chunk: both workers counting every tree on the same
  // lines would pass them back and forth. This releases the chunk's levels
  // to whoever sees the count complete, and its codes to the releasing
  // worker.
  solved_.fetch_add(last - first, std::memory_order_release);
  bool groupSolved = false;
  // The trees are in order of degree, so a chunk spans one group or a few.
  for (std::int64_t i = first; i < last;) {
    const int d = degree_[order_[i]];
    const std::int64_t from = i;
    while (i < last && degree_[order_[i]] == d) ++i;
    if (groupSolved_[d].fetch_add(i - from, std::memory_order_acq_rel) + (i - from) == GroupSize(d))
      groupSolved = true;
  }
  if (groupSolved) WantRelease();
  return !stop_.load(std::memory_order_relaxed);
}

void TClassRun::Format(TTask& task, TEdgeList& edges) const {
  std::uint8_t code[kMaxVertices];
  for (std::int64_t p = task.first; p < task.last; ++p) {
    Code(p, code);
    CodeEdges(n_, code, edges);
    blocks_->AppendBlock(task.bytes, static_cast<std::int32_t>(p + 1), edges);
    if (p == task.first) task.bytes.reserve(task.bytes.size() * (task.last - p + 1));
  }
}

void TClassRun::WantRelease() {
  std::lock_guard<std::mutex> lock(lock_);
  releaseWanted_ = true;
}

void TClassRun::Work() {
  try {
    TLeastCodeSolver solver;
    TLevelSequence levels(n_);
    TTreeCode code;
    TEdgeList edges;
    for (;;) {
      TTask* task = nullptr;
      bool release = false;
      std::int64_t known = 0;
      {
        std::unique_lock<std::mutex> lock(lock_);
        // Releasing first, then formatting: the writer waits for both, and
        // the text holds memory.
        for (;;) {
          if (stop_ || finished_) return;
          release = releaseWanted_ && !releasing_;
          if (release) break;
          for (TTask& t : tasks_)
            if (!t.claimed) {
              task = &t;
              break;
            }
          if (task || next_.load(std::memory_order_relaxed) < total_) break;
          workerWake_.wait(lock);
        }
        if (release) {
          releaseWanted_ = false;
          releasing_ = true;
          known = known_;
        }
        if (task) {
          task->claimed = true;
          if (!spare_.empty()) {
            task->bytes = std::move(spare_.back());
            spare_.pop_back();
          }
        }
      }
      if (release) {
        known = Release(known);
        {
          std::lock_guard<std::mutex> lock(lock_);
          known_ = known;
          releasing_ = false;
          news_ = true;
        }
        callerWake_.notify_one();
        continue;
      }
      if (task == nullptr) {
        if (!SolveChunk(solver, levels, code)) return;
        continue;
      }
      Format(*task, edges);
      {
        std::lock_guard<std::mutex> lock(lock_);
        task->done = true;
        news_ = true;
      }
      callerWake_.notify_one();
    }
  } catch (...) {
    {
      std::lock_guard<std::mutex> lock(lock_);
      if (!failure_) failure_ = std::current_exception();
      stop_ = true;
      news_ = true;
    }
    callerWake_.notify_one();
    workerWake_.notify_all();
  }
}

// Puts the classes that became final after the `known` ones: those with
// nextRelease_ leading 1s, once every tree of at least that largest degree
// is solved. Returns the classes known now. One worker at a time.
std::int64_t TClassRun::Release(std::int64_t known) {
  while (nextRelease_ >= 1 &&
         groupSolved_[nextRelease_].load(std::memory_order_acquire) == GroupSize(nextRelease_)) {
    const std::int64_t start = known;
    for (std::int64_t i = 0; i < groupEnd_[nextRelease_]; ++i) {
      const std::uint8_t* code = &codes_[i * width_];
      if (LeadingOnes(code, static_cast<int>(width_)) == nextRelease_)
        ordered_[known++] = PackCode(code, static_cast<int>(width_));
    }
    std::sort(&ordered_[start], &ordered_[known]);
    --nextRelease_;
  }
  return known;
}

void TClassRun::QueueTasks(std::size_t ahead) {
  bool queued = false;
  {
    std::lock_guard<std::mutex> lock(lock_);
    while (queued_ < known_ && tasks_.size() < ahead) {
      const std::int64_t last = std::min(known_, queued_ + kBlocksPerTask);
      tasks_.push_back({queued_, last, {}});
      queued_ = last;
      queued = true;
    }
  }
  if (queued) workerWake_.notify_all();
}

void TClassRun::Join() {
  {
    std::lock_guard<std::mutex> lock(lock_);
    if (!finished_) stop_ = true;
  }
  workerWake_.notify_all();
  for (auto& t : threads_) t.join();
  threads_.clear();
}

bool TClassRun::Run(int threads, std::int64_t from, const TClassProgress& progress,
                    const TTake& take, std::chrono::microseconds interval) {
  if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  threads = static_cast<int>(std::min<std::int64_t>(threads, total_));
  for (int i = 0; i < threads; ++i) threads_.emplace_back(&TClassRun::Work, this);
  const std::size_t ahead = kTasksAheadPerWorker * threads + 1;
  queued_ = from;
  std::int64_t delivered = from;
  bool allSolvedShown = false;
  auto nextProgress = std::chrono::steady_clock::now() + interval;
  while (delivered < total_) {
    std::unique_lock<std::mutex> lock(lock_);
    callerWake_.wait_until(lock, nextProgress, [&] { return news_ || failure_; });
    news_ = false;
    if (failure_) break;
    const std::int64_t known = known_;
    lock.unlock();
    const auto now = std::chrono::steady_clock::now();
    const std::int64_t solved = solved_.load(std::memory_order_acquire);
    // The figure of all solved comes at once; it stays on show while the
    // rest is written.
    if (now >= nextProgress || (solved == total_ && !allSolvedShown)) {
      if (solved == total_ && !allSolvedShown) {
        allSolvedShown = true;
        // No worker reads the trees any more: their room goes to the last,
        // largest groups of classes.
        levels_.clear();
      }
      if (!progress(solved, total_)) return false;
      nextProgress = now + interval;
    }
    if (blocks_ == nullptr) {
      if (delivered < known) {
        if (!take(delivered, known, {})) return false;
        delivered = known;
      }
      continue;
    }
    QueueTasks(ahead);
    for (;;) {
      TTask done;
      {
        std::lock_guard<std::mutex> hold(lock_);
        if (tasks_.empty() || !tasks_.front().done) break;
        done = std::move(tasks_.front());
        tasks_.pop_front();
      }
      if (!take(done.first, done.last, done.bytes)) return false;
      delivered = done.last;
      done.bytes.clear();
      {
        std::lock_guard<std::mutex> hold(lock_);
        spare_.push_back(std::move(done.bytes));
      }
      QueueTasks(ahead);
    }
  }
  {
    std::lock_guard<std::mutex> lock(lock_);
    finished_ = failure_ == nullptr;
  }
  Join();
  if (failure_) std::rethrow_exception(failure_);
  return true;
}
