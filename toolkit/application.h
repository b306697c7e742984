// Start-up shared by the six programs: the application object, the fonts the
// window designs name, the window centred on the screen, the event loop.
#pragma once

class QWidget;

// Maps the designs' fonts ("MS Sans Serif", "Arial") onto installed ones.
void InstallFontSubstitutes();

// Fixes the client size, centres the window on its screen and shows it.
void ShowFixedCentred(QWidget& window, int clientWidth, int clientHeight);
