// The counter's result computed class by class instead of candidate by
// candidate: every unlabeled tree is generated once, its least code found on
// all cores, and the classes reported in the order of their least codes with
// the numbering that code gives - the same trees, order and vertex numbers as
// the candidate enumeration. A class is reported as soon as every class
// before it is known, so reporting (and writing the file) goes on while the
// rest are solved. The trees come from free_trees.h, the codes from
// least_code.h, the threaded run from class_run.h. Hooks: TClassProgress for
// the bare codes, a TTreeSink (and a pump) for the whole count, its
// TTreeBlocks for text formatted on the workers.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "count/classes/tree_sink.h"
#include "count/classes/tree_tables.h"

class StepPump;

// Called on the calling thread every few milliseconds with the number of
// classes solved so far and their total (0 while the trees are still being
// generated); returning false stops the work.
using TClassProgress = std::function<bool(std::int64_t solved, std::int64_t total)>;

// The least codes of all classes on n vertices, sorted: n - 1 bytes per class
// (LowEnd[n-1] first). threads = 0 uses every core. Returns false, with codes
// empty, when progress asked to stop.
bool SolveClassCodes(int n, std::vector<std::uint8_t>& codes, const TClassProgress& progress,
                     int threads = 0,
                     std::chrono::microseconds interval = std::chrono::milliseconds(5));

// The candidate with this code: its table and its edges in row-major order.
void CodeToTree(int n, const std::uint8_t* code, TAdjTable& table, TEdgeList& edges);

// The whole count (n = 2..20) with the notifications of EnumerateTrees:
// BeginCandidate once at the start; NewTree for tree 1 (the star, always the
// first candidate) at once; then, while solving, ShowProgress(classes solved,
// percent 0..99) every few milliseconds and the further classes in order as
// their places become known, and once all are solved the rest of them. The
// classes come by NewTree, each followed by Idle, or, when the sink has
// Blocks, as blocks formatted on the workers, each piece followed by Idle.
// Idle returning false, or the pump (when given) returning false, stops the
// count promptly. Returns the number of trees reported.
std::int32_t EnumerateTreeClasses(int n, TTreeSink& sink, StepPump* pump = nullptr,
                                  int threads = 0);
