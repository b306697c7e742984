// Every event handler runs behind this guard: a conversion or file failure
// ends the handler with the standard error report instead of crossing Qt's
// event loop.
#pragma once

#include <exception>
#include <utility>

#include "common/errors.h"
#include "toolkit/message_box.h"

template <class Handler>
void RunGuarded(QWidget* window, Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
  } catch (const ConversionError& e) {
    ShowErrorReport(window, e.what());
  } catch (const FileError& e) {
    ShowErrorReport(window, e.what());
  } catch (const std::exception& e) {
    ShowErrorReport(window, e.what());
  }
}
