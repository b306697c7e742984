// The counter window from the click on Button1 until the click returns,
// that is until "tables(n).txt" is written and closed: n typed into Edit1,
// offscreen, in a folder of its own. Wall time (the count runs on every
// core) with the process's processor time beside it.
// Run one n at a time, e.g. count_window_bench --benchmark_filter=/20
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <memory>
#include <string>

#include "count/count_window.h"
#include "lang/texts.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_dir.h"
#include "toolkit/application.h"

namespace {

namespace fs = std::filesystem;

void BM_CounterWindow(benchmark::State& state) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  EnsureApplication();
  // The window writes its file where it runs.
  const TempWorkDir folder("count_window_bench_");
  const std::string n = std::to_string(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto form = std::make_unique<TForm1>(EnglishTexts().count);
    ShowFixedCentred(*form, kForm1Width, kForm1Height);
    form->Edit1->setText(QString::fromStdString(n));
    state.ResumeTiming();

    form->Button1->click();

    state.PauseTiming();
    const fs::path file = "tables(" + n + ").txt";
    state.counters["MB"] = static_cast<double>(fs::file_size(file)) / 1e6;
    fs::remove(file);
    form.reset();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_CounterWindow)
    ->Arg(18)
    ->Arg(19)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
