// Lets the window repaint and react during long work. Called once per step of
// that work (millions of times), so a call costs a counter decrement; the
// clock is read only every `stride` calls, and events are processed only when
// `interval` has passed. The stride adapts so the clock is read about every
// tenth of an interval whatever a step costs.
#pragma once

#include <chrono>
#include <cstdint>

class MessagePump {
 public:
  using Clock = std::chrono::steady_clock;

  explicit MessagePump(std::chrono::microseconds interval = std::chrono::milliseconds(10));

  // One step of long work. Returns false once a stop was requested (the
  // window is being closed): the work should end as soon as it can.
  bool operator()() {
    ++calls_;
    if (--countdown_ == 0) Poll();
    return !stopRequested_;
  }

  void RequestStop() { stopRequested_ = true; }
  bool StopRequested() const { return stopRequested_; }
  std::int64_t Calls() const { return calls_; }
  // How often the event queue was really processed.
  std::int64_t Flushes() const { return flushes_; }
  // Processes pending events now (the end of a batch, for example).
  void Flush();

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
