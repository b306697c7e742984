/*
 * Drives a TClassRun and turns its sorted classes into bare codes or sink notifications.
 * SolveClassCodes and EnumerateTreeClasses both call Generate first, then Run, which hands back
 * consecutive ranges of zero-based positions on the calling thread. A class's number is its
 * position plus one. Either callback can end the work by returning false.
 */
#include "count/classes/class_engine.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "count/classes/class_run.h"
#include "common/step_pump.h"

bool SolveClassCodes(int n, std::vector<std::uint8_t>& codes, const TClassProgress& progress,
                     int threads, std::chrono::microseconds interval) {
  codes.clear();
  if (n < 1 || n > kMaxVertices) throw std::invalid_argument("vertex count out of range");
  if (n == 1) return true;  // one class, with an empty code
  TClassRun run(n, nullptr);
  if (!run.Generate(progress)) return false;
  const std::size_t width = n - 1;
  const bool solved = run.Run(
      threads, 0, progress,
      [&](std::int64_t first, std::int64_t last, std::string_view) {
        // Ranges follow on from one another, so growing to `last` classes keeps the earlier codes
        // and makes room for exactly this range.
        codes.resize(static_cast<std::size_t>(last) * width);
        for (std::int64_t p = first; p < last; ++p) run.Code(p, &codes[p * width]);
        return true;
      },
      interval);
  // A stopped run may have delivered some ranges already; they are dropped so that codes is either
  // complete or empty.
  if (!solved) codes.clear();
  return solved;
}

void CodeToTree(int n, const std::uint8_t* code, TAdjTable& table, TEdgeList& edges) {
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) table[r][c] = r == c ? '=' : ' ';
  CodeEdges(n, code, edges);
  for (const auto& [low, high] : edges) table[low][high] = table[high][low] = '*';
}

std::int32_t EnumerateTreeClasses(int n, TTreeSink& sink, StepPump* pump, int threads) {
  if (n < 2 || n > kMaxVertices) throw std::invalid_argument("vertex count out of range");
  // Idle is asked first; when it returns false the pump is not stepped.
  auto goOn = [&] { return sink.Idle() && (pump == nullptr || (*pump)()); };
  sink.BeginCandidate();
  // The very first candidate, the star centred on 1, is always class 1:
  // reported at once, as the candidate walk does, so that a stopped count
  // still leaves its first block.
  const std::size_t width = n - 1;
  // With every lower end 1, the edge of difference i joins 1 and 1 + i.
  const std::vector<std::uint8_t> star(width, 1);
  TAdjTable table;
  TEdgeList edges;
  CodeToTree(n, star.data(), table, edges);
  sink.NewTree(1, table, edges);
  if (!goOn()) return 1;
  auto progress = [&](std::int64_t done, std::int64_t total) {
    // The total is 0 while trees are being generated: nothing is shown, but a stop is still
    // noticed. Later the percentage rounds down, so 50 of 200 gives 24, and 99 is reached only
    // when all are solved.
    if (total > 0)
      sink.ShowProgress(static_cast<std::int32_t>(done),
                        static_cast<std::int32_t>(done * 99 / total));
    return goOn();
  };
  TTreeBlocks* blocks = sink.Blocks();
  TClassRun run(n, blocks);
  if (!run.Generate(progress)) return 1;
  std::int32_t reported = 1;
  // Starts at position 1 because the star at position 0 is already reported. The result of Run is
  // not needed: `reported` holds the right count whether it finished or was stopped.
  run.Run(
      threads, 1, progress,
      [&](std::int64_t first, std::int64_t last, std::string_view bytes) {
        std::uint8_t code[kMaxVertices];
        // Checked once, with the first range, because skipping position 0 relies on the star being
        // there. For n = 2 and 3 the star is the only class and this callback is not called.
        if (first == 1) {
          run.Code(0, code);
          if (!std::equal(star.begin(), star.end(), code))
            throw std::logic_error("the star is not the first class");
        }
        if (blocks) {
          // `last` is one past the final position, hence the number of the last class in the
          // piece.
          blocks->WriteBlocks(static_cast<std::int32_t>(last), bytes);
          reported = static_cast<std::int32_t>(last);
          return goOn();
        }
        for (std::int64_t p = first; p < last; ++p) {
          run.Code(p, code);
          CodeToTree(n, code, table, edges);
          // Set before the sink is called, so a stop right after this tree still counts it.
          reported = static_cast<std::int32_t>(p + 1);
          sink.NewTree(reported, table, edges);
          if (!goOn()) return false;
        }
        return true;
      },
      std::chrono::milliseconds(5));
  return reported;
}
