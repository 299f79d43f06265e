// Asked with no order, the scene's index gives its items as it holds them, unsorted: a walk
// that treats every item alike need not pay for sorting a large drawing by stacking order.
#ifndef ORDINEINDICE_H
#define ORDINEINDICE_H

#include <Qt>

inline constexpr auto kOrdineDellIndice = Qt::SortOrder(-1);

#endif // ORDINEINDICE_H
