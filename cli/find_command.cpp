/*
 * Searches one edge list, or each graph6 line in turn, for graceful labelings and reports them as
 * tables or JSON. FindInMemo and FindInGraph6 read and check the input, then hand each accepted
 * graph to a FindRun, which owns the output, the progress line and the pump. During a search, the
 * callback records the latest labeling's number in found_, and the pump's tick handler draws the
 * progress. Both functions clear the progress line before they close the output or print a
 * rejection.
 */
#include "cli/find_command.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "cli/graph6.h"
#include "cli/graph6_reader.h"
#include "cli/input.h"
#include "cli/interrupt.h"
#include "cli/json_records.h"
#include "cli/output.h"
#include "cli/progress.h"
#include "cli/work_pump.h"
#include "common/edge_list_reader.h"
#include "find/engines/graceful_search.h"
#include "find/labeling_format.h"
#include "find/labeling_tables_file.h"

namespace {

void ReportRejection(const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); }

// Searches graph after graph into one output, in the chosen format.
class FindRun {
 public:
  // Keeps references to options and edition, so both must outlive the run.
  FindRun(const FindOptions& options, const Edition& edition)
      : options_(options),
        edition_(edition),
        out_(options.output),
        progress_(!options.quiet && StandardErrorIsTerminal()) {}

  // One graph's search and report; graph6 is its line when it came as one.
  SearchResult Search(const TGraphDef& graph, std::optional<std::string_view> graph6) {
    // The graph6 text matters only to JSON; the tables report drops it.
    return options_.format == Format::Json ? SearchToJson(graph, graph6) : SearchToTables(graph);
  }

  Output& Out() { return out_; }
  ProgressLine& Progress() { return progress_; }
  WorkPump& Pump() { return pump_; }
  std::int32_t FoundInGraph() const { return found_; }

 private:
  // Exactly what the finder window writes into tables.txt.
  SearchResult SearchToTables(const TGraphDef& graph) {
    const FindTexts& texts = edition_.texts.find;
    LabelingTablesFile report(texts, graph, out_.Text());
    // One FindRun serves many graphs, so the count starts again for each of them.
    found_ = 0;
    const SearchResult result = SearchGraceful(
        graph, options_.onlyOne,
        [&](std::int32_t k, const TLabeling& labeling) {
          report.WriteLabeling(k, labeling);
          found_ = k;
        },
        pump_);
    // Like the window's close, an interrupted search claims no summary.
    if (!result.stopped) report.WriteSummary(SummaryText(result, texts));
    report.Close();
    return result;
  }

  // The line is written whole once the search has ended, so an interrupted
  // run never leaves half a line.
  SearchResult SearchToJson(const TGraphDef& graph, std::optional<std::string_view> graph6) {
    const int n = graph.VertexCount;
    // Every labeling of the graph is held in memory here until its search ends.
    Json labelings = Json::array();
    found_ = 0;
    const SearchResult result = SearchGraceful(
        graph, options_.onlyOne,
        [&](std::int32_t k, const TLabeling& labeling) {
          labelings.push_back(LabelsJson(labeling, n));
          found_ = k;
        },
        pump_);
    Json record;
    // The graph6 and interrupted keys are present only when they apply. An interrupted search
    // still writes the labelings it had found, and the extra key tells them from a full result.
    if (graph6) record["graph6"] = *graph6;
    record["n"] = n;
    record["edges"] = GraphEdgesJson(graph);
    record["count"] = result.count;
    record["labelings"] = std::move(labelings);
    if (result.stopped) record["interrupted"] = true;
    out_.WriteLine(record.dump());
    return result;
  }

  const FindOptions& options_;
  const Edition& edition_;
  Output out_;
  ProgressLine progress_;
  WorkPump pump_;
  std::int32_t found_ = 0;
};

int FindInMemo(const FindOptions& options, const Edition& edition) {
  const EdgeListResult read = ReadEdgeList(ReadAllLines(options.input), edition.texts.find.reader);
  if (!read.accepted) {
    ReportRejection(read.message);
    return kBadInput;
  }
  FindRun run(options, edition);  // like the window: the file only for an accepted list
  // The handler runs from inside the search and captures locals by reference, so run and edition
  // must live until Search returns. Due() decides whether this tick draws anything.
  run.Pump().OnTick([&] {
    if (!run.Progress().Due()) return;
    run.Progress().Draw(edition.command.labelingsFound.With(run.FoundInGraph()) + ", " +
                        Duration(run.Progress().Seconds()));
  });
  const SearchResult result = run.Search(read.graph, std::nullopt);
  run.Progress().Clear();
  run.Out().Close();
  return result.stopped ? InterruptStatus() : 0;
}

int FindInGraph6(const FindOptions& options, const Edition& edition) {
  InputLines input(options.input);
  FindRun run(options, edition);
  const bool showProgress = !options.quiet && StandardErrorIsTerminal();
  // The lines are counted up front only when a progress line will be shown. Without a total, the
  // line gives the number done and the rate, but no time left.
  const std::optional<std::int64_t> total =
      showProgress ? input.CountLinesIfFile() : std::optional<std::int64_t>();
  std::int64_t done = 0;
  auto drawProgress = [&] {
    ProgressLine& progress = run.Progress();
    if (!progress.Due()) return;
    const double seconds = progress.Seconds();
    std::string text = total ? edition.command.graphsDoneOf.With(done, *total)
                             : edition.command.graphsDone.With(done);
    text += ", " + Rate(static_cast<double>(done) / seconds);
    if (total) {
      if (auto left = TimeLeft(seconds, done, *total))
        text += ", " + edition.command.timeLeft.With(*left);
    }
    progress.Draw(text);
  };
  run.Pump().OnTick(drawProgress);

  while (const std::optional<std::string> line = input.Next()) {
    // text is a view into *line, and the search gets it as the graph6 value of its record, so line
    // must live to the end of the iteration. An empty line, or one holding just the header, is
    // skipped and not counted in done.
    const std::string_view text = WithoutGraph6Header(*line);
    if (text.empty()) continue;
    const EdgeListResult read = ReadGraph6Line(text, edition.texts.find.reader, edition.command);
    // A bad line ends the whole run, but the results of the graphs before it have been written and
    // stay. The message starts with the line's number in the input.
    if (!read.accepted) {
      run.Progress().Clear();
      run.Out().Close();
      ReportRejection(edition.command.lineAt.With(input.LineNumber()) + read.message);
      return kBadInput;
    }
    const SearchResult result = run.Search(read.graph, text);
    // Each graph reaches the pipe as soon as it is done.
    run.Out().Flush();
    // The signal is tested as well because it can arrive when a search has already ended by
    // itself, with result.stopped unset; without this test the loop would go on to the next graph.
    if (result.stopped || InterruptSignal() != 0) {
      run.Progress().Clear();
      run.Out().Close();
      return InterruptStatus();
    }
    // Reached only by graphs searched without an interrupt, so done never includes a partial one.
    ++done;
    // Drawn between graphs too, so that progress over many short searches does not depend on a
    // tick during one of them.
    drawProgress();
  }
  run.Progress().Clear();
  run.Out().Close();
  return 0;
}

}  // namespace

int RunFind(const FindOptions& options, const Edition& edition) {
  return options.graph6 ? FindInGraph6(options, edition) : FindInMemo(options, edition);
}
