/*
 * Drives StepPump through a subclass that counts its event processing, to check when a step
 * reports a stop and how rarely events are processed.
 */
#include "common/step_pump.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

namespace {

class CountingPump : public StepPump {
 public:
  using StepPump::StepPump;
  int processed = 0;
  bool stopWhenProcessing = false;

 protected:
  void ProcessEvents() override {
    ++processed;
    if (stopWhenProcessing) RequestStop();
  }
};

TEST(StepPump, RunsUntilAStopIsRequestedAndCountsEveryStep) {
  CountingPump pump;
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(pump());
  pump.RequestStop();
  EXPECT_FALSE(pump());
  EXPECT_FALSE(pump());
  EXPECT_TRUE(pump.StopRequested());
  // The 1000 steps and the two refused ones: calls after the stop count too.
  EXPECT_EQ(pump.Calls(), 1002);
}

// The window's close request arrives while events are processed; the very
// step that processed it must already report the stop.
TEST(StepPump, AStopRequestedWhileProcessingEndsThatStep) {
  CountingPump pump(std::chrono::microseconds(0));
  pump.stopWhenProcessing = true;
  std::int64_t steps = 0;
  while (pump() && steps < 100000000) ++steps;
  EXPECT_EQ(pump.processed, 1);
  // steps leaves out the call that returned false, hence the + 1.
  EXPECT_EQ(pump.Calls(), steps + 1);
}

TEST(StepPump, ProcessesEventsOnlyOnceInManyThousandSteps) {
  CountingPump pump(std::chrono::milliseconds(1));
  std::int64_t steps = 0;
  // volatile keeps the compiler from dropping the work.
  volatile std::uint32_t work = 0;
  // The bound on steps ends the loop if events are never processed.
  while (pump.processed < 5 && steps < 2000000000) {
    work = work + 1;
    pump();
    ++steps;
  }
  ASSERT_EQ(pump.processed, 5) << "events were never processed";
  EXPECT_EQ(pump.Flushes(), pump.processed);
  EXPECT_GT(pump.Calls() / pump.processed, 1000);
  pump.Flush();
  EXPECT_EQ(pump.processed, 6);
}

}  // namespace
