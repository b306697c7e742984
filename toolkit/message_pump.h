// The window's message pump for long work: a StepPump that lets Qt handle
// pending events (repaint, move, scroll, the close request).
#pragma once

#include "common/step_pump.h"

class MessagePump : public StepPump {
 public:
  using StepPump::StepPump;

 protected:
  void ProcessEvents() override;
};
