#include <QApplication>

#include "application.h"
#include "count_window.h"
#include "texts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InstallFontSubstitutes();
  TForm1 Form1(EditionTexts().count);
  ShowFixedCentred(Form1, kForm1Width, kForm1Height);
  return app.exec();
}
