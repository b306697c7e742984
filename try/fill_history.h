// The fillings that Back and Forward step through.
#pragma once

#include "try/workbench_state.h"

// Records Fill as the newest entry, after the one on show; entries after
// that are dropped. A full history drops its oldest entry.
void PushFill(TWorkbenchState& state);

bool BackEnabled(const TWorkbenchState& state);
bool ForwardEnabled(const TWorkbenchState& state);

// The numbers of the entry on show: 0 for an empty text.
TNumbers RestoredNumbers(const TWorkbenchState& state);
