// The pump of the command line's long work: it asks the work to stop once
// SIGINT or SIGTERM came, and lets the progress line redraw.
#pragma once

#include <functional>
#include <utility>

#include "common/step_pump.h"

class WorkPump : public StepPump {
 public:
  void OnTick(std::function<void()> tick) { tick_ = std::move(tick); }

 protected:
  void ProcessEvents() override;

 private:
  std::function<void()> tick_;
};
