// The first graceful labeling in the search order, found without walking
// the labelings before it: any graceful labeling is found first, then
// refined to the first of the order by the methods of refinements.h, which
// race each other unless one is asked for.
#pragma once

#include "graceful_search.h"

enum class Refinement { Race, Witness, Digits };

// Reports the first labeling of the order (number 1), or none.
SearchResult FirstLabeling(const TGraphDef& graph, const LabelingReport& report, StepPump& pump,
                           Refinement refinement = Refinement::Race);
