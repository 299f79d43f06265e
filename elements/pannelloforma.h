// The element the panel page of an arc or an ellipse shows, found and its common fields
// filled in one step (elementoForma::DatiPannelloForma).
#ifndef PANNELLOFORMA_H
#define PANNELLOFORMA_H

#include "app/mainwindow.h"
#include "elements/elementicomuni.h"
#include "elements/elementoforma.h"

namespace elementoForma {

// The element a page of kind `tipo` shows, `mostrato`: the last selected one, else the
// window's default (`predefinito`); `selezionati` counts the selected ones, and the common
// fields are filled with the elevation `quota` gives. Null when the page shows nothing more.
template <class Elemento, class Predefinito, class Quota>
Elemento* sorgentePannello(MainWindow* win, Predefinito predefinito, int tipo, Elemento*& mostrato,
                           int& selezionati, Quota quota, DatiPannelloForma& dati)
{
    if (!win)
        return nullptr;
    mostrato = win->*predefinito;
    selezionati = selezionatiDelTipo(win->getScene(), tipo, mostrato);
    const qreal z = mostrato ? quota(*mostrato) : 0;
    return campiComuniPannello(win, selezionati, mostrato, z, dati) ? mostrato : nullptr;
}

} // namespace elementoForma

#endif // PANNELLOFORMA_H
