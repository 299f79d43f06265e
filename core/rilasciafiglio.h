// Letting go of an element's child (a grip, a label, a marker), the one way every
// element does it.
#ifndef RILASCIAFIGLIO_H
#define RILASCIAFIGLIO_H

class QGraphicsItem;

// Takes `figlio` out of the scene and of its parent now and frees it once the events that
// may still reach it are over, so a stale child is never found before it goes. A grip an
// undo record still refers to is set aside instead: it stays with its element, hidden and
// out of reach, so that the record can move it back and the element follows; the
// window's garbage set frees it once no record keeps it.
void rilasciaFiglio(QGraphicsItem* figlio);

#endif // RILASCIAFIGLIO_H
