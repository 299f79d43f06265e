// The place in the drawing order an element keeps in files, in the clipboard and in undo
// records: a selection lifts the element above the others only while it lasts.
#ifndef ZVALOREREGISTRATO_H
#define ZVALOREREGISTRATO_H

#include "core/ctipielementi.h"

inline double zValueRegistrato(const QGraphicsItem* item)
{
    return CTipiElementi::zSenzaRialzo(item);
}

#endif // ZVALOREREGISTRATO_H
