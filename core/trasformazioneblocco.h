// The placement an element of an imported drawing takes when it leaves the drawing's
// block and stands free on a floor: the block's turn and stretch, without its shift.
#ifndef TRASFORMAZIONEBLOCCO_H
#define TRASFORMAZIONEBLOCCO_H

#include <QTransform>

// The block's angle (atan2(m12, m11)) and the lengths of its two axes, composed as the
// block's own placement composes them (rotate, then scale), the y scale negative for a
// mirrored block: the block's linear part. The shift is left out: the element is placed
// at its own scene position.
QTransform trasformazioneBlocco(const QTransform& blocco);

#endif // TRASFORMAZIONEBLOCCO_H
