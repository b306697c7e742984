// The counter window from the click on Button1 until the click returns,
// that is until "tables(n).txt" is written and closed: n typed into Edit1,
// offscreen, in a folder of its own. Wall time (the count runs on every
// core) with the process's processor time beside it.
// Run one n at a time, e.g. count_window_bench --benchmark_filter=/20
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <memory>
#include <string>

#include "count/count_window.h"
#include "lang/texts.h"
#include "toolkit/application.h"

namespace {

namespace fs = std::filesystem;

void EnsureOffscreenApplication() {
  static int argc = 1;
  static char name[] = "count_window_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}

// Works in a fresh folder, since the window writes its file where it runs.
class Folder {
 public:
  Folder()
      : previous_(fs::current_path()),
        dir_(fs::temp_directory_path() / ("count_window_bench_" + std::to_string(::getpid()))) {
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  ~Folder() {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }

 private:
  fs::path previous_;
  fs::path dir_;
};

void BM_CounterWindow(benchmark::State& state) {
  EnsureOffscreenApplication();
  const Folder folder;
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
