#include "exchange/dxfimport/conversionepolilinee.h"

#include "elements/ctiposolspezrec.h"
#include "exchange/dxfimport/elementoimportato.h"
#include "platform/drawingdb/oddbcurve.h"
#include "platform/drawingdb/oddbpolyline.h"
#include "platform/drawingdb/oddbspline.h"

#include <QList>
#include <QPolygonF>

namespace {

// Chords of a spline per control point.
constexpr int kCordePerPuntoControllo = 10;

struct PuntiPolilinea {
    QPolygonF poligono;
    QList<qreal> altezze;

    void aggiungi(const OdGePoint3d& p)
    {
        poligono << puntoScena(p);
        altezze << lunghezzaScena(p.z);
    }
};

// The vertices of a polyline through its parameters (a vertex's parameter is its
// index): the start point, each whole parameter before the end, then the end point
// when asked for (a closed polyline's end point is its start point again).
PuntiPolilinea puntiDaiParametri(const OdDbCurve* curva, bool conPuntoFinale)
{
    PuntiPolilinea punti;
    double inizio = 0, fine = 0;
    OdGePoint3d p;
    if (curva->getStartParam(inizio) != eOk || curva->getEndParam(fine) != eOk)
        return punti;
    if (curva->getStartPoint(p) == eOk)
        punti.aggiungi(p);
    for (double parametro = inizio; parametro < fine - 1;) {
        parametro += 1;
        if (curva->getPointAtParam(parametro, p) == eOk)
            punti.aggiungi(p);
    }
    // A polyline of one vertex ends where it starts: that point is not a second one.
    if (conPuntoFinale && fine > inizio && curva->getEndPoint(p) == eOk)
        punti.aggiungi(p);
    return punti;
}

} // namespace

void OdDbPolyline_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* target)
{
    const OdDbPolylinePtr polilinea(entity);
    // The elevation reaches the element through the heights of the points.
    const PuntiPolilinea punti = puntiDaiParametri(polilinea.get(), !polilinea->isClosed());
    if (punti.poligono.size() < 2)
        return;
    auto* solido = new CTipoSolSpezRec(punti.poligono, nullptr);
    solido->setMyDocument(finestraImportazione(target));
    solido->setAltezzeVertici(punti.altezze);
    solido->setChiuso(polilinea->isClosed());
    solido->aggiornaPos();
    solido->createSelectionPolygon();
    completaElementoImportato(solido, entity, target);
}

void convert2dPolyline(OdDb2dPolyline* polyline, OdDbEntity* penEntity, CTipiElementi* target)
{
    const PuntiPolilinea punti = puntiDaiParametri(polyline, true);
    auto* solido = new CTipoSolSpezRec(punti.poligono, nullptr);
    // The polygon lies at height 0 whatever the polyline's elevation.
    solido->setAltezzeVertici(QList<qreal>(punti.poligono.size(), 0.0));
    solido->setChiuso(polyline->isClosed());
    solido->setMyDocument(finestraImportazione(target));
    solido->aggiornaPos();
    solido->createSelectionPolygon();
    completaElementoImportato(solido, penEntity, target);
}

void OdDb2dPolyline_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* target)
{
    const OdDb2dPolylinePtr polilinea(entity);
    convert2dPolyline(polilinea.get(), entity, target);
}

void convert3dPolyline(OdDb3dPolyline* polyline, CTipiElementi* target)
{
    // A B-spline polyline is drawn through the points computed along it, its fit
    // vertices; its control vertices stand off the curve.
    const bool soloAdattati = polyline->polyType() == OdDb::k3dQuadSplinePoly
                              || polyline->polyType() == OdDb::k3dCubicSplinePoly;
    PuntiPolilinea punti;
    for (OdDbObjectIteratorPtr it = polyline->vertexIterator(); !it->done(); it->step()) {
        const OdDb3dPolylineVertexPtr vertice = OdDb3dPolylineVertex::cast(it->entity().get());
        if (vertice && (!soloAdattati || vertice->vertexType() == OdDb::k3dFitVertex))
            punti.aggiungi(vertice->position());
    }
    if (punti.poligono.size() < 3)
        return;
    auto* solido = new CTipoSolSpezRec(static_cast<QGraphicsItem*>(nullptr), nullptr);
    solido->setMyDocument(finestraImportazione(target));
    QPen penna;
    setEntityPen(polyline, penna, g_coloreBlocco);
    solidoImportatoTreD(solido, penna.color());
    solido->setPolygon(punti.poligono);
    solido->setAltezzeVertici(punti.altezze);
    solido->setChiuso(polyline->isClosed());
    solido->aggiornaPos();
    solido->createSelectionPolygon();
    completaElementoImportato(solido, polyline, target);
}

void OdDb3dPolyline_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* target)
{
    const OdDb3dPolylinePtr polilinea(entity);
    convert3dPolyline(polilinea.get(), target);
}

void OdDbSpline_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* target)
{
    const OdDbSplinePtr spline(entity);
    double inizio = 0, fine = 0;
    spline->getStartParam(inizio);
    spline->getEndParam(fine);
    PuntiPolilinea punti;
    OdGePoint3d p;
    if (spline->getStartPoint(p) == eOk)
        punti.aggiungi(p);
    const int puntiControllo = spline->numControlPoints();
    const double passo = (fine - inizio) / (puntiControllo * kCordePerPuntoControllo);
    // A spline without control points, or of no length, is its two end points.
    if (puntiControllo > 0 && passo > 0) {
        for (double q = inizio; q < fine - passo;) {
            const double prossimo = q + passo;
            // Parameters so large that the step no longer moves them end the walk.
            if (prossimo <= q)
                break;
            q = prossimo;
            if (spline->getPointAtParam(q, p) == eOk)
                punti.aggiungi(p);
        }
    }
    if (spline->getEndPoint(p) == eOk)
        punti.aggiungi(p);
    auto* solido = new CTipoSolSpezRec(punti.poligono, nullptr);
    solido->setAltezzeVertici(QList<qreal>(punti.poligono.size(), 0.0));
    solido->setMyDocument(finestraImportazione(target));
    solido->setChiuso(spline->isClosed());
    solido->aggiornaPos();
    solido->createSelectionPolygon();
    completaElementoImportato(solido, entity, target);
    etichetteImportate(solido, target);
}
