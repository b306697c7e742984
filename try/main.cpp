/*
 * Starts Qt, installs the font substitutes before the form is built, and runs the event loop.
 */
#include <QApplication>

#include "toolkit/application.h"
#include "try/workbench_window.h"
#include "lang/texts.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  InstallFontSubstitutes();
  TForm1 Form1(EditionTexts().workbench);
  ShowFixedCentred(Form1, TForm1::kClientWidth, TForm1::kClientHeight);
  return application.exec();
}
