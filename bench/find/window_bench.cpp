// The finder window in the all mode on the star of 10 (725,760 labelings, a
// 213 MB tables.txt): from the click on Button1 until the click returns, that
// is until Memo2 holds every line and the file is closed. Runs offscreen in a
// folder of its own; every repetition but the first replaces the file of the
// one before, as a second click does. Wall time (a second thread writes the
// file) with the process's processor time beside it, and the kernel's share
// of that (sys_ms).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <memory>

#include "find/find_window.h"
#include "lang/texts.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_dir.h"
#include "toolkit/application.h"

namespace {

namespace fs = std::filesystem;

double SystemSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_stime.tv_sec) + usage.ru_stime.tv_usec * 1e-6;
}

void BM_FinderWindow_AllModeStar10(benchmark::State& state) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  EnsureApplication();
  // The window writes tables.txt where it runs.
  const TempWorkDir folder("find_window_bench");
  for (auto _ : state) {
    state.PauseTiming();
    auto form = std::make_unique<TForm1>(EnglishTexts().find);
    ShowFixedCentred(*form, TForm1::kClientWidth, TForm1::kClientHeight);
    form->Memo1->setPlainText("1 2\n1 3\n1 4\n1 5\n1 6\n1 7\n1 8\n1 9\n1 10");
    const double systemBefore = SystemSeconds();
    state.ResumeTiming();

    form->Button1->click();

    state.PauseTiming();
    state.counters["sys_ms"] = (SystemSeconds() - systemBefore) * 1e3;
    state.counters["MB"] = static_cast<double>(fs::file_size("tables.txt")) / 1e6;
    form.reset();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_FinderWindow_AllModeStar10)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);

}  // namespace
