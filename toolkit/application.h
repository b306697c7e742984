// Start-up shared by the six programs: the fonts the windows ask for, and the
// fixed window centred on the screen.
#pragma once

class QWidget;

// Maps the windows' fonts ("MS Sans Serif", "Arial") onto installed ones, so
// that texts keep their metrics on any machine.
void InstallFontSubstitutes();

// Fixes the client size, centres the window on its screen and shows it.
void ShowFixedCentred(QWidget& window, int clientWidth, int clientHeight);
