// File → "Importa vecchia versione...": a document of the program's older generation
// read in place of the open one.
#ifndef IMPORTAVECCHIAVERSIONE_H
#define IMPORTAVECCHIAVERSIONE_H

class MainWindow;

namespace vecchiaVersione {

// Serves the form's action with the command below.
void collega(MainWindow* win);
// The command: the import, then the side panel's ambient-light and background buttons.
void comando(MainWindow* win);
// Asks for the file, offers the modified document for saving and reads the old one in
// its place; a damaged file leaves the open document, its name and its undo stack.
void importa(MainWindow* win);

} // namespace vecchiaVersione

#endif // IMPORTAVECCHIAVERSIONE_H
