/*
 * Starts the find program: its single window takes the edition's texts, then Qt's event loop runs
 * until the program ends.
 */
#include <QApplication>

#include "toolkit/application.h"
#include "find/find_window.h"
#include "lang/texts.h"

int main(int argc, char** argv) {
  // Qt needs the application object before a widget is made, so it comes before the window.
  QApplication app(argc, argv);
  InstallFontSubstitutes();
  TForm1 Form1(EditionTexts().find);
  ShowFixedCentred(Form1, TForm1::kClientWidth, TForm1::kClientHeight);
  return app.exec();
}
