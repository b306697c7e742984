// Chooses the engine of the graceful search per graph and mode. Every engine
// gives the same labelings in the same order with the same numbers; they
// differ only in speed and in how often the pump is called. The literal walk
// (one pump call per labeling tried) is the engine wherever it finishes at once.
//
// The choice rests on measured costs (dispatch.cpp): the walk costs a few
// nanoseconds per labeling tried, the solver about a microsecond per
// labeling found. Hook: pass an engine to force it (the tests and the
// benchmarks do).
#pragma once

#include "common/step_pump.h"
#include "find/engines/search_result.h"

enum class GracefulEngine { Automatic, LiteralWalk, FirstLabeling, AllLabelings };

// Largest n searched by the literal walk when the engine is chosen automatically.
constexpr int kLiteralAllUpTo = 11;
constexpr int kLiteralFirstUpTo = 12;

// FirstLabeling answers only-one mode; asked for all mode it runs AllLabelings.
SearchResult SearchWithEngines(const TGraphDef& graph, bool onlyOne, const LabelingReport& report,
                               StepPump& pump, GracefulEngine engine = GracefulEngine::Automatic);
