#include <QApplication>

#include "application.h"
#include "workbench_form.h"
#include "texts.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  InstallFontSubstitutes();
  TForm1 Form1(EditionTexts().workbench);
  ShowFixedCentred(Form1, 857, 516);
  return application.exec();
}
