// A long run inside a click handler (a search, a count) and the close request
// that arrives while it goes. The window holds one LongRun and marks each run
// with a Scope; the LongRun watches the window's close requests itself: during
// a run a close asks the run's pump to stop and is held back, and the window
// closes once the handler has returned, with its file closed and its controls
// back.
#pragma once

#include <QObject>
#include <utility>

#include "common/step_pump.h"
#include "toolkit/guard.h"

class QWidget;

class LongRun : public QObject {
 public:
  explicit LongRun(QWidget& window);

  // Marks the run of `pump` for as long as it lives.
  class Scope {
   public:
    Scope(LongRun& run, StepPump& pump) : run_(run) { run_.pump_ = &pump; }
    ~Scope() { run_.pump_ = nullptr; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    LongRun& run_;
  };

  bool Running() const { return pump_ != nullptr; }
  // The pump of the run that is going, or null.
  StepPump* Pump() const { return pump_; }

  // Runs a click handler behind the guard; a close held back during it is
  // carried out once it has returned (after any error report it gave).
  template <class Handler>
  void HandleClick(Handler&& handler) {
    RunGuarded(&window_, std::forward<Handler>(handler));
    CloseIfHeld();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CloseIfHeld();

  QWidget& window_;
  StepPump* pump_ = nullptr;
  bool closeHeld_ = false;
};
