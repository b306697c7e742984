#include "count/classes/class_engine.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <thread>

#include "count/classes/free_trees.h"
#include "count/classes/least_code.h"
#include "common/step_pump.h"

namespace {

// Trees handed to a worker at a time: small enough to share the tail of the
// work evenly, large enough to keep the shared counter cold.
constexpr std::int64_t kChunk = 32;
// Generated trees between two progress calls while generating.
constexpr std::int64_t kGenerateStride = 4096;

struct TSharedWork {
  int n = 0;
  std::int64_t total = 0;
  const std::uint8_t* levels = nullptr;  // n bytes per tree
  std::uint8_t* codes = nullptr;         // n - 1 bytes per tree
  std::atomic<std::int64_t> next{0};
  std::atomic<std::int64_t> solved{0};
  std::atomic<bool> stop{false};
  std::mutex failureLock;
  std::exception_ptr failure;
};

void SolveShare(TSharedWork& work) {
  try {
    TLeastCodeSolver solver;
    TLevelSequence levels(work.n);
    TTreeCode code;
    const int n = work.n;
    for (;;) {
      const std::int64_t first = work.next.fetch_add(kChunk, std::memory_order_relaxed);
      if (first >= work.total) return;
      const std::int64_t last = std::min(work.total, first + kChunk);
      for (std::int64_t i = first; i < last; ++i) {
        std::memcpy(levels.data(), work.levels + i * n, n);
        if (!solver.SolveLevels(levels, code, &work.stop)) return;
        std::memcpy(work.codes + i * (n - 1), code.data(), n - 1);
        work.solved.fetch_add(1, std::memory_order_relaxed);
      }
      if (work.stop.load(std::memory_order_relaxed)) return;
    }
  } catch (...) {
    std::lock_guard<std::mutex> lock(work.failureLock);
    if (!work.failure) work.failure = std::current_exception();
    work.stop = true;
  }
}

// Joins the workers on every way out, a throwing progress call included.
class TWorkers {
 public:
  explicit TWorkers(TSharedWork& work) : work_(work) {}
  ~TWorkers() { Join(); }
  void Start(int count) {
    for (int i = 0; i < count; ++i) threads_.emplace_back(SolveShare, std::ref(work_));
  }
  void Join() {
    work_.stop = work_.stop || std::uncaught_exceptions() > 0;
    for (auto& t : threads_) t.join();
    threads_.clear();
  }

 private:
  TSharedWork& work_;
  std::vector<std::thread> threads_;
};

}  // namespace

bool SolveClassCodes(int n, std::vector<std::uint8_t>& codes, const TClassProgress& progress,
                     int threads, std::chrono::microseconds interval) {
  codes.clear();
  if (n < 1 || n > kMaxVertices) throw std::invalid_argument("vertex count out of range");
  std::vector<std::uint8_t> levels;
  bool stopped = false;
  ForEachFreeTree(n, [&](const TLevelSequence& tree) {
    levels.insert(levels.end(), tree.begin(), tree.end());
    const auto count = static_cast<std::int64_t>(levels.size()) / n;
    if (count % kGenerateStride == 0 && !progress(0, 0)) stopped = true;
    return !stopped;
  });
  if (stopped) return false;

  TSharedWork work;
  work.n = n;
  work.total = static_cast<std::int64_t>(levels.size()) / n;
  work.levels = levels.data();
  std::vector<std::uint8_t> unsorted(static_cast<std::size_t>(work.total) * (n - 1));
  work.codes = unsorted.data();
  {
    TWorkers workers(work);
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    workers.Start(static_cast<int>(std::min<std::int64_t>(threads, work.total)));
    while (work.solved.load() < work.total && !work.stop.load()) {
      std::this_thread::sleep_for(interval);
      if (!progress(work.solved.load(), work.total)) {
        work.stop = true;
        stopped = true;
      }
    }
    workers.Join();
  }
  if (work.failure) std::rethrow_exception(work.failure);
  // The last figure stays on show while the classes are written.
  if (!stopped && !progress(work.total, work.total)) stopped = true;
  if (stopped) return false;
  std::vector<std::uint8_t>().swap(levels);

  std::vector<std::uint32_t> order(static_cast<std::size_t>(work.total));
  std::iota(order.begin(), order.end(), 0u);
  const std::size_t width = n - 1;
  std::sort(order.begin(), order.end(), [&](std::uint32_t x, std::uint32_t y) {
    return std::memcmp(&unsorted[x * width], &unsorted[y * width], width) < 0;
  });
  codes.resize(unsorted.size());
  for (std::size_t k = 0; k < order.size(); ++k)
    std::memcpy(&codes[k * width], &unsorted[order[k] * width], width);
  return true;
}

void CodeToTree(int n, const std::uint8_t* code, TAdjTable& table, TEdgeList& edges) {
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) table[r][c] = r == c ? '=' : ' ';
  for (int j = 0; j < n - 1; ++j) {
    const int diff = n - 1 - j;
    const int low = code[j];
    table[low][low + diff] = '*';
    table[low + diff][low] = '*';
  }
  edges.clear();
  for (int r = 1; r <= n; ++r)
    for (int c = r + 1; c <= n; ++c)
      if (table[r][c] == '*')
        edges.emplace_back(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(c));
}

std::int32_t EnumerateTreeClasses(int n, TTreeSink& sink, StepPump* pump, int threads) {
  if (n < 2 || n > kMaxVertices) throw std::invalid_argument("vertex count out of range");
  auto goOn = [&] { return sink.Idle() && (pump == nullptr || (*pump)()); };
  sink.BeginCandidate();
  // The very first candidate, the star centred on 1, is always class 1:
  // reported at once, as the candidate walk does, so that a stopped count
  // still leaves its first block.
  const std::size_t width = n - 1;
  const std::vector<std::uint8_t> star(width, 1);
  TAdjTable table;
  TEdgeList edges;
  CodeToTree(n, star.data(), table, edges);
  sink.NewTree(1, table, edges);
  if (!goOn()) return 1;
  std::vector<std::uint8_t> codes;
  const bool solved = SolveClassCodes(
      n, codes,
      [&](std::int64_t done, std::int64_t total) {
        if (total > 0)
          sink.ShowProgress(static_cast<std::int32_t>(done),
                            static_cast<std::int32_t>(done * 99 / total));
        return goOn();
      },
      threads);
  if (!solved) return 1;
  if (codes.size() < width || !std::equal(star.begin(), star.end(), codes.begin()))
    throw std::logic_error("the star is not the first class");
  const auto count = static_cast<std::int32_t>(codes.size() / width);
  for (std::int32_t k = 2; k <= count; ++k) {
    CodeToTree(n, &codes[static_cast<std::size_t>(k - 1) * width], table, edges);
    sink.NewTree(k, table, edges);
    if (!goOn()) return k;
  }
  return count;
}
