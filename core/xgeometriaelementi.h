// The geometry helpers that take or make elements: kept apart from xgeometriaunit, whose
// plain functions know nothing of the element classes.
#ifndef XGEOMETRIAELEMENTI_H
#define XGEOMETRIAELEMENTI_H

#include <QPointF>
#include <QPolygonF>
#include <QtGlobal>

class CTipoArcoRec;
class CTipoSegRec;
class CTipoSolSpezRec;

// True when the two segments, in scene coordinates and with their ends ordered by x
// (then y), have all four coordinates within eps of each other.
bool SegmentiCoincidentiDbl(const CTipoSegRec* a, const CTipoSegRec* b, qreal eps);

// Gives `arc` the circle of `centro` and `raggio` from `inizio` through `ampiezza`
// degrees as its drawn path, without fill, with its start angle, radius and centre; its
// end angle and kind are the caller's. Returns the arc. The last argument is not used.
CTipoArcoRec* MemorizzaArcoCm(const QPointF& centro, const qreal& raggio, const qreal& inizio, const qreal& ampiezza,
                              CTipoArcoRec* arc, bool nonUsato = false);

// A new polygon element on `poly`, without fill and without a parent: the caller puts
// it under a floor and registers it. The second argument is not used.
CTipoSolSpezRec* MemorizzaSpezzataRec(const QPolygonF& poly, bool nonUsato = false);

#endif // XGEOMETRIAELEMENTI_H
