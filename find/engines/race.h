// Runs exact methods for one answer side by side and keeps the first to
// finish: each is fast where the others are slow. Each attempt runs on its
// own thread with its own pump; the caller's pump is flushed every few
// milliseconds meanwhile, and a stop it asks for stops every attempt.
#pragma once

#include <functional>
#include <vector>

#include "step_pump.h"

// An attempt returns true when it finished, false when its pump stopped it.
using RaceAttempt = std::function<bool(StepPump& pump)>;

// The index of the attempt that finished first, or -1 when the caller's pump
// asked to stop first. An exception thrown by an attempt is rethrown here,
// after every thread has ended.
int RaceToFinish(const std::vector<RaceAttempt>& attempts, StepPump& outer);
