// The finder window in the all mode on the star of 10 (725,760 labelings, a
// 213 MB tables.txt): from the click on Button1 until the click returns, that
// is until Memo2 holds every line and the file is closed. Runs offscreen in a
// folder of its own; medians of processor time over the repetitions.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <memory>

#include "find/find_window.h"
#include "lang/texts.h"
#include "toolkit/application.h"

namespace {

namespace fs = std::filesystem;

void EnsureOffscreenApplication() {
  static int argc = 1;
  static char name[] = "find_window_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}

// Works in a fresh folder, since the window writes tables.txt where it runs.
class Folder {
 public:
  Folder()
      : previous_(fs::current_path()),
        dir_(fs::temp_directory_path() / ("find_window_bench_" + std::to_string(::getpid()))) {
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

void BM_FinderWindow_AllModeStar10(benchmark::State& state) {
  EnsureOffscreenApplication();
  const Folder folder;
  for (auto _ : state) {
    state.PauseTiming();
    auto form = std::make_unique<TForm1>(EnglishTexts().find);
    ShowFixedCentred(*form, TForm1::kClientWidth, TForm1::kClientHeight);
    form->Memo1->setPlainText("1 2\n1 3\n1 4\n1 5\n1 6\n1 7\n1 8\n1 9\n1 10");
    state.ResumeTiming();

    form->Button1->click();

    state.PauseTiming();
    const auto bytes = fs::file_size("tables.txt");
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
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
