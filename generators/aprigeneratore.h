// How a main-window command opens a generator: the dialog built on the stack over the
// main window, run modally, the 3D view allowed to redraw, the dialog gone when the
// command ends.
#ifndef APRIGENERATORE_H
#define APRIGENERATORE_H

#include <QDialog>

#include <functional>

class MainWindow;

namespace apriGeneratore {

// The main window as the dialog's parent (this header does not need the whole class).
QWidget* genitore(MainWindow* win);
// After the dialog closed with `esito`: the 3D view's render target updates, always or
// only after OK.
void dopoChiusura(MainWindow* win, int esito, bool soloSeAccettato);

// `prepara` runs between construction and exec (the 2D-to-3D converter's table).
template <class Dialogo>
int esegui(MainWindow* win, bool soloSeAccettato = false, const std::function<void(Dialogo&)>& prepara = {})
{
    Dialogo dialogo(genitore(win));
    if (prepara)
        prepara(dialogo);
    const int esito = dialogo.exec();
    dopoChiusura(win, esito, soloSeAccettato);
    return esito;
}

}

#endif // APRIGENERATORE_H
