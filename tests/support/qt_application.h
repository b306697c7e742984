// One QApplication for the window tests of a binary, never destroyed: Qt's
// own globals may be gone before the statics are.
#pragma once

#include <QApplication>

inline void EnsureApplication() {
  static int argc = 1;
  static char name[] = "tests";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}
