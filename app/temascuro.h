// Whether the desktop runs a dark colour scheme. The main window decides it once while
// it is built; the status bar and the application's style sheet follow it.
#ifndef TEMASCURO_H
#define TEMASCURO_H

#include "core/globaliunit.h"

class QPalette;

extern bool DARK_MODE_ENABLED;

// Dark when the window background is darker than the text drawn on it. Qt 6.4 has no
// colour-scheme hint, and a dark desktop always inverts exactly this pair.
bool temaScuroDaPalette(const QPalette& palette);

#endif // TEMASCURO_H
