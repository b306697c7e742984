// One QApplication for the window tests of this binary.
#pragma once

#include <QApplication>

inline void EnsureApplication() {
  static int argc = 1;
  static char name[] = "try_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}
