// Long work (searches, counts) calls the pump once per step, millions of
// times. A call costs a counter decrement; the clock is read only every
// `stride` calls and the window's events are processed only when `interval`
// has passed. The stride adapts so the clock is read about every twentieth of
// an interval, whatever one step costs. The base class processes nothing, so
// logic and tests run without a window; the window's pump overrides
// ProcessEvents.
#pragma once

#include <chrono>
#include <cstdint>

class StepPump {
 public:
  using Clock = std::chrono::steady_clock;

  explicit StepPump(std::chrono::microseconds interval = std::chrono::milliseconds(10));
  virtual ~StepPump() = default;
  StepPump(const StepPump&) = delete;
  StepPump& operator=(const StepPump&) = delete;

  // One step of long work. Returns false once a stop was requested (the
  // window is being closed): the work should end as soon as it can.
  bool operator()() {
    ++calls_;
    if (--countdown_ == 0) Poll();
    return !stopRequested_;
  }

  void RequestStop() { stopRequested_ = true; }
  bool StopRequested() const { return stopRequested_; }
  // How many steps were pumped.
  std::int64_t Calls() const { return calls_; }
  // How often events were really processed.
  std::int64_t Flushes() const { return flushes_; }
  // Processes pending events now, whatever the clock says.
  void Flush();

 protected:
  virtual void ProcessEvents() {}

 private:
  void Poll();

  std::chrono::microseconds interval_;
  Clock::time_point lastCheck_;
  Clock::time_point lastFlush_;
  std::int64_t calls_ = 0;
  std::int64_t flushes_ = 0;
  std::uint32_t stride_ = 1;
  std::uint32_t countdown_ = 1;
  bool stopRequested_ = false;
};
