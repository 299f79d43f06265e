// The Opzioni menu's line-type command: it opens the line-type editor over the main
// window and, when the editor is accepted, refills the window's line-type combo.
#ifndef COMANDOTIPILINEA_H
#define COMANDOTIPILINEA_H

#include "core/globaliunit.h"

class MainWindow;

namespace comandotipilinea {

// The current line-type index: the style inspector's line-type combo, 0 without one.
int tratteggioCorrente(const MainWindow& win);
// Runs the editor modally; accepted, the window's table is the editor's and its combo
// is refilled.
void apriEditor(MainWindow& win);
// Makes the form's command open the editor.
void collega(MainWindow& win);

} // namespace comandotipilinea

#endif // COMANDOTIPILINEA_H
