// The graphics items that are alive now. A pointer to an item that has been freed
// cannot be told apart from a live one by touching it, so the classes whose items are
// kept and reused later (elements, measure labels) register each item in their
// constructor and remove it in their destructor; utility::myGraphicsItemValid asks
// here. An item whose class does not register is never reported as live.
#ifndef REGISTROITEM_H
#define REGISTROITEM_H

#include "core/globaliunit.h"

class QGraphicsItem;

namespace registroItem {

// Records the item as live (from its constructor); null is ignored.
void registra(const QGraphicsItem* item);

// Forgets the item (from its destructor).
void rimuovi(const QGraphicsItem* item);

// True while the item is registered and not yet removed.
bool vivo(const QGraphicsItem* item);

}

#endif // REGISTROITEM_H
