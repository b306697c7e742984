/*
 * Starts one thread per attempt while the calling thread waits for the running count to reach
 * zero. All share one RaceState: its atomic flag tells the pumps to stop, and its other fields
 * change under the lock. A finish, an exception or a stop from the outer pump sets that flag.
 */
#include "race.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace {

// Stops its attempt once the race is over.
class RacePump : public StepPump {
 public:
  explicit RacePump(const std::atomic<bool>& over)
      : StepPump(std::chrono::milliseconds(1)), over_(over) {}

 protected:
  void ProcessEvents() override {
    if (over_.load(std::memory_order_relaxed)) RequestStop();
  }

 private:
  const std::atomic<bool>& over_;
};

struct RaceState {
  std::mutex lock;
  std::condition_variable changed;
  std::atomic<bool> over{false};
  int running = 0;
  int winner = -1;
  std::exception_ptr failure;
};

void RunAttempt(const RaceAttempt& attempt, int index, RaceState& race) {
  bool finished = false;
  std::exception_ptr failure;
  try {
    RacePump pump(race.over);
    finished = attempt(pump);
  } catch (...) {
    failure = std::current_exception();
  }
  std::lock_guard<std::mutex> guard(race.lock);
  if (failure && !race.failure) race.failure = failure;
  // A finish after the race is over does not count, so a stop by the caller still gives -1.
  if (finished && race.winner == -1 && !race.over) race.winner = index;
  if (finished || failure) race.over = true;
  --race.running;
  race.changed.notify_all();
}

// Ends the race and joins its threads on every way out.
class Runners {
 public:
  explicit Runners(RaceState& race) : race_(race) {}
  ~Runners() {
    race_.over = true;
    for (std::thread& thread : threads_) thread.join();
  }
  void Start(const RaceAttempt& attempt, int index) {
    {
      std::lock_guard<std::mutex> guard(race_.lock);
      // Counted before the thread exists, so the waiting loop cannot see zero while an attempt is
      // yet to run.
      ++race_.running;
    }
    try {
      threads_.emplace_back(RunAttempt, std::cref(attempt), index, std::ref(race_));
    } catch (...) {
      std::lock_guard<std::mutex> guard(race_.lock);
      --race_.running;
      throw;
    }
  }

 private:
  RaceState& race_;
  std::vector<std::thread> threads_;
};

constexpr auto kFlushInterval = std::chrono::milliseconds(5);

}  // namespace

int RaceToFinish(const std::vector<RaceAttempt>& attempts, StepPump& outer) {
  RaceState race;
  {
    Runners runners(race);
    for (size_t i = 0; i < attempts.size(); ++i) runners.Start(attempts[i], static_cast<int>(i));
    // Declared after the runners, so an exception from the pump releases the lock before the join;
    // ending attempts need it.
    std::unique_lock<std::mutex> guard(race.lock);
    while (race.running > 0) {
      race.changed.wait_for(guard, kFlushInterval);
      if (race.over) continue;  // the attempts are ending
      guard.unlock();
      outer.Flush();
      if (outer.StopRequested()) race.over = true;
      guard.lock();
    }
  }
  // A failure outranks a winner, even one recorded earlier.
  if (race.failure) std::rethrow_exception(race.failure);
  return race.winner;
}
