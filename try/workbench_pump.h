// The workbench's message pump: before the window handles its events, the
// progress labels are brought up to date, so a search of millions of steps
// does not set label texts per step.
#pragma once

#include <functional>

#include "toolkit/message_pump.h"

class WorkbenchPump : public MessagePump {
 public:
  std::function<void()> beforeEvents;

 protected:
  void ProcessEvents() override {
    if (beforeEvents) beforeEvents();
    MessagePump::ProcessEvents();
  }
};
