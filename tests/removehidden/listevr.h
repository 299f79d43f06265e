// The engine's result lists filled by hand for the vector view's tests: faces of 2D
// contours and section lines, in stored coordinates (the drawing shows (x, y) at
// (−x, −y)). The engine's state owns what these return and frees it on reset.
#ifndef LISTEVR_H
#define LISTEVR_H

#include "RemoveHidden/poligonovr.h"

#include <QLineF>
#include <QList>
#include <QPolygonF>

#include <cstdint>

namespace removehidden {

// One face per polygon, one contour each; null for an empty list.
PoligonoVR* listaFacceVR(const QList<QPolygonF>& facce, int32_t& numero);
// One segment per line.
SegmentoVR* listaSegmentiVR(const QList<QLineF>& linee, int32_t& numero);
// The stored point that the drawing shows at `inScena` with scale 1.
QPointF memorizzato(const QPointF& inScena);

} // namespace removehidden

#endif // LISTEVR_H
