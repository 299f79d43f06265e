// The mark of an element shown on screen but left out of print, drawn the same way by
// every element kind.
#ifndef NONSTAMPATO_H
#define NONSTAMPATO_H

#include "core/globaliunit.h"

class QPainter;
class QRectF;

namespace nonStampato {

// A grey dashed frame around `riquadro` (item coordinates), cosmetic so that it keeps its
// width at any zoom, at full opacity, unfilled; the painter keeps that pen and brush.
void disegnaCornice(QPainter* painter, const QRectF& riquadro);

}

#endif // NONSTAMPATO_H
