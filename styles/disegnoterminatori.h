// The pictures of the line-end markers, drawn about the painter's origin in a 20 x 20
// pixel frame: a start terminator (the line leaves to the right), an end terminator (the
// line arrives from the left) and a dimension marker (on a cross). Filled shapes take the
// pen's colour; codes without a picture draw nothing.
#ifndef DISEGNOTERMINATORI_H
#define DISEGNOTERMINATORI_H

#include "core/globaliunit.h"

class QPainter;

namespace disegnoterminatori {

// Half the vertical stroke of the cross on a closed combo's face; the pop-up rows use
// the whole half size.
constexpr qreal kMezzaCroceCombo = 20.0 / 3.0;
constexpr qreal kMezzaCroceRiga = 10.0;

void disegnaInizio(QPainter& painter, int marker, qreal mezzaCroce);
void disegnaFine(QPainter& painter, int marker, qreal mezzaCroce);
void disegnaMarker(QPainter& painter, int marker, qreal mezzaCroce);

} // namespace disegnoterminatori

#endif // DISEGNOTERMINATORI_H
