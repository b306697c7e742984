/*
 * Registers replacement fonts with Qt and shows a window at a fixed size in the middle of the
 * primary screen.
 */
#include "toolkit/application.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void InstallFontSubstitutes() {
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("arial", "Liberation Sans");
}

void ShowFixedCentred(QWidget& window, int clientWidth, int clientHeight) {
  // A fixed single border: system menu, minimise and close, no maximise.
  window.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                        Qt::MSWindowsFixedSizeDialogHint);
  window.setFixedSize(clientWidth, clientHeight);
  // Without a primary screen the window is still shown, just not moved. For a client size of 857
  // by 516 the corner lies (428, 258) before the centre; the frame is not counted.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    window.move(area.center() - QPoint(clientWidth / 2, clientHeight / 2));
  }
  window.show();
}
