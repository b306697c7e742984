/*
 * Creates the QApplication first, since no widget may exist before it, and keeps the window alive
 * until the event loop returns.
 */
#include <QApplication>

#include "toolkit/application.h"
#include "count/count_window.h"
#include "lang/texts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InstallFontSubstitutes();
  TForm1 Form1(EditionTexts().count);
  ShowFixedCentred(Form1, kForm1Width, kForm1Height);
  return app.exec();
}
