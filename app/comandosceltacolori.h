// The colour command of the Opzioni menu: the colour chooser over the window's table of
// named colours; accepted, its colour becomes the current drawing colour.
#ifndef COMANDOSCELTACOLORI_H
#define COMANDOSCELTACOLORI_H

#include "core/globaliunit.h"

class MainWindow;

namespace comandoSceltaColori {

// Binds the form's action "Scelta colori" to esegui; once, when the form is built.
void collega(MainWindow& win);
// Runs the chooser modally over `win` on its current colour.
void esegui(MainWindow& win);

}

#endif // COMANDOSCELTACOLORI_H
