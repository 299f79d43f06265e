// The plan's tool and snap cursors. They are drawn at run time: black strokes on a
// white halo, so that each shows on light and dark drawings alike.
#ifndef CURSORI_H
#define CURSORI_H

#include "core/globaliunit.h"

#include <QCursor>
#include <QPoint>

class QBitmap;

namespace cursori {

// In the order the scene keeps its cursor members.
enum Cursore {
    kPenna = 0, kAggEstremita, kAggPerTrac, kSeleziona, kAggAsse, kAggBari, kZoom, kOrigine,
    kRuota, kDeforma, kRibalta, kRototrasla1, kRototrasla2, kRototrasla3, kRototrasla4,
    kStira, kAggAsseTrac, kAggInters, kAggSuperp, kAggTangente, kTrim, kForatura,
    kSecchiello, kTaglia, kMisura1, kMisura2, kLasso,
    kNumeroCursori
};

// Side of the square image in pixels.
int lato(Cursore c);
// Hot spot in image pixels.
QPoint puntoCaldoImmagine(Cursore c);
// An image point on a screen of that device pixel ratio: the product, truncated
// toward zero.
QPoint puntoCaldo(QPoint pixel, qreal rapporto);

// The image (set bits black) and its mask (set bits shown; image bits outside it
// would be drawn inverted by some systems, so the mask always covers the image).
QBitmap immagine(Cursore c);
QBitmap maschera(Cursore c);

// The cursor for a screen of that device pixel ratio; each is drawn once.
QCursor cursore(Cursore c, qreal rapporto);

}

#endif // CURSORI_H
