#include "toolkit/long_run.h"

#include <QEvent>
#include <QWidget>

LongRun::LongRun(QWidget& window) : window_(window) { window_.installEventFilter(this); }

bool LongRun::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_ || event->type() != QEvent::Close || !pump_) return false;
  // The run ends at its next step; closing now would pull the window from
  // under the handler that still writes to it.
  pump_->RequestStop();
  closeHeld_ = true;
  event->ignore();
  return true;
}

void LongRun::CloseIfHeld() {
  if (!closeHeld_) return;
  closeHeld_ = false;
  window_.close();
}
