/*
 * Bridges plain geometry and drawn elements: it compares segment elements on ordered copies, fills
 * an arc the caller already owns, and allocates polygon elements. Null elements are met with false
 * or a null return.
 */
#include "core/xgeometriaelementi.h"

#include "core/globaliunit.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"

#include <QLineF>
#include <QPainterPath>
#include <QRectF>

#include <cmath>

bool SegmentiCoincidentiDbl(const CTipoSegRec* a, const CTipoSegRec* b, qreal eps)
{
    if (!a || !b)
        return false;
    QLineF la(a->getP1Scene(), a->getP2Scene());
    QLineF lb(b->getP1Scene(), b->getP2Scene());
    // Ordering the copies makes the drawing direction irrelevant: (0,0)-(5,0) and (5,0)-(0,0) both
    // become (0,0)-(5,0) before the coordinates are compared.
    OrdinaSegmentoCm(la);
    OrdinaSegmentoCm(lb);
    return std::abs(la.x1() - lb.x1()) < eps && std::abs(la.y1() - lb.y1()) < eps && std::abs(la.x2() - lb.x2()) < eps
           && std::abs(la.y2() - lb.y2()) < eps;
}

CTipoArcoRec* MemorizzaArcoCm(const QPointF& centro, const qreal& raggio, const qreal& inizio, const qreal& ampiezza,
                              CTipoArcoRec* arc, bool nonUsato)
{
    Q_UNUSED(nonUsato);
    if (!arc)
        return nullptr;
    const QRectF quadro(centro.x() - raggio, centro.y() - raggio, 2 * raggio, 2 * raggio);
    QPainterPath percorso;
    // arcTo joins the current position to the arc with a straight line, so without this move the
    // path would start with a stroke from (0,0).
    percorso.arcMoveTo(quadro, inizio);
    percorso.arcTo(quadro, inizio, ampiezza);
    arc->setPath(percorso);
    arc->setIndexFill(0, undefined);
    arc->setAngoloIniziale(inizio);
    arc->setRadius(raggio);
    arc->setCenter(centro);
    return arc;
}

CTipoSolSpezRec* MemorizzaSpezzataRec(const QPolygonF& poly, bool nonUsato)
{
    Q_UNUSED(nonUsato);
    auto* spezzata = new CTipoSolSpezRec(poly, nullptr);
    spezzata->setIndexFill(0, undefined);
    return spezzata;
}
