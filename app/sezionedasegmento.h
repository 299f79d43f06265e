// Where the camera of a section along a plan segment stands and what it looks at: on
// the perpendicular through the segment's middle, a fixed distance either side of it.
#ifndef SEZIONEDASEGMENTO_H
#define SEZIONEDASEGMENTO_H

#include "core/globaliunit.h"

#include <QLineF>
#include <QPointF>

namespace sezioneDaSegmento {

// How far from the segment the camera stands, in plan units; the near plane goes
// back onto the segment.
constexpr qreal kDistanzaCamera = 200;
// The far plane, when it lies before the near one, goes this many times beyond it.
constexpr qreal kFattoreLontano = 10;

struct Posa {
    QPointF occhio;
    QPointF bersaglio;
};

// The camera for `linea` looking towards `verso`, one of the direction dialog's
// answers (DialogUsaAsseSez::kVersoBasso or kVersoAlto): for a vertical segment the
// camera stands to its left looking right (up or right) or to its right looking left
// (down or left); for any other, on the side of larger plan y (up or right) or of
// smaller plan y (down or left).
Posa posa(const QLineF& linea, int verso);

}

#endif // SEZIONEDASEGMENTO_H
