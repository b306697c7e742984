/*
 * Polls the noted signal on each pump call; the tick still runs after a stop request.
 */
#include "cli/work_pump.h"

#include "cli/interrupt.h"

void WorkPump::ProcessEvents() {
  if (InterruptSignal() != 0) RequestStop();
  if (tick_) tick_();
}
