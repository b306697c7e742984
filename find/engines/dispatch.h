// Chooses the engine of the graceful search per graph and mode. Every engine
// gives the same labelings in the same order with the same numbers; they
// differ only in speed and in how often the pump is called. The literal walk
// (one pump call per labeling tried) is the engine wherever it finishes at once.
#pragma once

#include "graceful_search.h"

// FirstLabeling races its two refinements; the two that follow run one alone.
enum class GracefulEngine {
  Automatic,
  LiteralWalk,
  FirstLabeling,
  FirstLabelingByWitness,
  FirstLabelingByDigits,
  AllLabelings
};

// Largest n searched by the literal walk when the engine is chosen automatically.
constexpr int kLiteralAllUpTo = 11;
constexpr int kLiteralFirstUpTo = 12;

// The FirstLabeling engines answer only-one mode; asked for all mode they run AllLabelings.
SearchResult SearchWithEngines(const TGraphDef& graph, bool onlyOne, const LabelingReport& report,
                               StepPump& pump, GracefulEngine engine = GracefulEngine::Automatic);
