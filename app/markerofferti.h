// The marker kinds the panel's pickers offer, in their rows' order: the dimension page's
// marker picker shows them from row 0, the segment page's terminator pickers after their
// "Nessuno" row.
#ifndef MARKEROFFERTI_H
#define MARKEROFFERTI_H

#include "core/globaliunit.h"

constexpr MarkerType kMarkerOfferti[] = {freccie, frecciepiene, trattino, quadrato, cerchio, croce};

#endif // MARKEROFFERTI_H
