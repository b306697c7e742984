// The workbench's search of the confirmed tree's graceful labelings.
#pragma once

#include <cstdint>
#include <string>

#include "find/engines/graceful_search.h"
#include "common/step_pump.h"
#include "lang/try_texts.h"
#include "try/workbench_state.h"

// Above 10 vertices the search stops at the first labeling.
inline bool OnlyOneMode(int n) { return n > 10; }

// Replaces Solutions with the labelings found, in the search's order.
SearchResult SearchSolutions(TWorkbenchState& state, StepPump& pump);

// The progress text once `tried` labelings have been tried: it moves every
// 100 labelings, "Looking for solutions ... 37%", and never reaches 100%.
std::string SearchProgress(const TryTexts& texts, std::int64_t tried, int n);
