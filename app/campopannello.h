// The field pattern of the properties panel's pages: a field acts only when the user
// changed its text, and only with a number in range; otherwise the formatter tells the
// user, and the field keeps its text, selected, with the focus.
#ifndef CAMPOPANNELLO_H
#define CAMPOPANNELLO_H

#include <QtGlobal>

class MyFormatter;
class QLineEdit;

namespace campopannello {

// The open range the panel's fields use.
constexpr qreal kMassimo = 1e99;
constexpr qreal kMinimo = -1e99;
// The smallest radius or side that still draws an element: 0 and below make a
// degenerate one, which a linked edit would then divide by.
constexpr qreal kMisuraMinima = 1e-6;

// The field's value, read with `formato` in [minimo, massimo]; false when the text was
// not changed or was refused (an emptied field too, with the formatter's message). A value read clears the field's modified flag,
// so that leaving the field again repeats nothing.
bool leggi(const MyFormatter& formato, QLineEdit* campo, qreal minimo, qreal massimo, qreal& valore);
// The same for a count: only a whole number in [minimo, massimo].
bool leggiIntero(const MyFormatter& formato, QLineEdit* campo, int minimo, int massimo, int& valore);

} // namespace campopannello

#endif // CAMPOPANNELLO_H
