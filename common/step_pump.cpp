/*
 * Doubles or halves the number of calls between clock reads, and processes events once the
 * interval has passed.
 */
#include "common/step_pump.h"

StepPump::StepPump(std::chrono::microseconds interval)
    : interval_(interval), lastCheck_(Clock::now()), lastFlush_(lastCheck_) {}

void StepPump::Poll() {
  const auto now = Clock::now();
  const auto sinceCheck = now - lastCheck_;
  lastCheck_ = now;
  if (sinceCheck < interval_ / 20 && stride_ < (1u << 20)) {
    stride_ *= 2;
  } else if (sinceCheck > interval_ / 5 && stride_ > 1) {
    stride_ /= 2;
  }
  countdown_ = stride_;
  if (now - lastFlush_ >= interval_) Flush();
}

void StepPump::Flush() {
  ++flushes_;
  ProcessEvents();
  // Read again after the events, so that their own duration does not count toward the next
  // interval.
  lastFlush_ = Clock::now();
}
