// The window keeps one default element of each kind: copying properties writes into it
// and pasting reads from it. Undoing a paste pastes once more, from a stand-in default
// that holds the element's properties of before; these helpers make such stand-ins and
// swap them in and out.
#ifndef MODELLIPROPRIETA_H
#define MODELLIPROPRIETA_H

class CTipiElementi;
class MainWindow;

namespace modelliProprieta {

// Whether elements of `tipo` (an item kind, 65536 + n) copy and paste properties
// through a default element.
bool gestito(int tipo);

// A new element of `tipo` in no scene, belonging to `win`'s document and to the caller;
// null for a kind without a default element.
CTipiElementi* nuovo(MainWindow* win, int tipo);

// Makes `modello` the window's default element of `tipo` and returns the one that was
// there (null, changing nothing, for a kind without one or a model of another class).
CTipiElementi* scambia(MainWindow* win, int tipo, CTipiElementi* modello);

}

#endif // MODELLIPROPRIETA_H
