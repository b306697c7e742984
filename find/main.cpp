#include <QApplication>

#include "application.h"
#include "form1.h"
#include "texts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InstallFontSubstitutes();
  TForm1 form(EditionTexts().find);
  ShowFixedCentred(form, TForm1::kClientWidth, TForm1::kClientHeight);
  return app.exec();
}
