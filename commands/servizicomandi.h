// Small services the undo commands share: the window behind a scene, and the one way
// of saying that a step needs an element class this version does not have yet.
#ifndef SERVIZICOMANDI_H
#define SERVIZICOMANDI_H

#include "core/globaliunit.h"

#include <initializer_list>

class QGraphicsItem;
class QGraphicsScene;
class MainWindow;

namespace serviziComandi {

// The main window that owns `scena` (its parent object), or null.
MainWindow* finestraDellaScena(const QGraphicsScene* scena);

// When `item` is of one of `tipi` (item kinds), says once per step and kind that
// `passo` cannot do its part for it, because that class is not available in this
// version; true when the item is of such a kind.
bool avvisaSeNonDisponibile(const QGraphicsItem* item, const char* passo, std::initializer_list<int> tipi);

// Says once per step and subject that `passo` cannot do `cosa` (a plain phrase) because
// what it needs is not available in this version.
void avvisaNonDisponibile(const char* passo, const char* cosa);

}

#endif // SERVIZICOMANDI_H
