#include "exchange/dxfimport/conversionecurve.h"

#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "exchange/dxfimport/elementoimportato.h"
#include "platform/drawingdb/oddbarc.h"
#include "platform/drawingdb/oddbline.h"
#include "platform/drawingdb/oddbpoint.h"
#include "platform/drawingdb/oddbpolyline.h"
#include "scene/mypuntographicitem.h"

#include <QPainterPath>

#include <cmath>

namespace {

// Degrees per radian of an arc's angles: kept counter-clockwise, since the arc's path
// counts angles counter-clockwise as the screen shows them, which with y negated is the
// drawing's own sense.
constexpr double kGradiArco = 57.29577951308232;
// Half side of a point marker's rectangle.
constexpr qreal kMezzoLatoPunto = 5;

// A segment from p1 to p2 placed at p1, with the heights of its two ends.
CTipoSegRec* segmentoImportato(const OdGePoint3d& p1, const OdGePoint3d& p2, CTipiElementi* target)
{
    auto* segmento = new CTipoSegRec(static_cast<QGraphicsItem*>(nullptr), nullptr);
    segmento->setMyDocument(finestraImportazione(target));
    const QPointF inizio = puntoScena(p1);
    segmento->setPosNoSignal(inizio);
    segmento->setZ1(lunghezzaScena(p1.z));
    segmento->setZ2(lunghezzaScena(p2.z));
    segmento->setLine(QLineF(QPointF(0, 0), puntoScena(p2) - inizio));
    return segmento;
}

} // namespace

void OdDbLine_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* target)
{
    const OdDbLinePtr linea(entity);
    OdGePoint3d p1 = linea->startPoint();
    OdGePoint3d p2 = linea->endPoint();
    p1.transformBy(m_matrix);
    p2.transformBy(m_matrix);
    CTipoSegRec* segmento = segmentoImportato(p1, p2, target);
    segmento->aggiornaPosNoLabels();
    completaElementoImportato(segmento, entity, target);
}

void convertProxyLine(OdDbLine* line, OdDbEntity* proxy, CTipiElementi* target)
{
    if (line->thickness() != 0.0)
        return;
    CTipoSegRec* segmento = segmentoImportato(line->startPoint(), line->endPoint(), target);
    completaElementoImportato(segmento, proxy, target);
    etichetteImportate(segmento, target);
}

void OdDbArc_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* target)
{
    const OdDbArcPtr arco(entity);
    double inizio = arco->startAngle();
    double fine = arco->endAngle();
    // Seen from below the arc runs the other way round and its angles are mirrored on
    // the y axis: drawn from the mirror of its end to the mirror of its start.
    if (pianoCapovolto(arco->normal())) {
        const double inizioPiano = inizio;
        inizio = M_PI - fine;
        fine = M_PI - inizioPiano;
    }
    const qreal raggio = lunghezzaScena(arco->radius());
    const qreal a0 = inizio * kGradiArco;
    const qreal a1 = fine * kGradiArco;
    const QPointF centro = puntoScena(arco->center());

    auto* elemento = new CTipoArcoRec(static_cast<QGraphicsItem*>(nullptr), nullptr);
    elemento->setMyDocument(finestraImportazione(target));
    elemento->setRadius(raggio);
    elemento->setAngoloIniziale(a0);
    elemento->setAngoloFinale(a1);
    elemento->setCenter(centro);
    const QRectF riquadro(centro.x() - raggio, centro.y() - raggio, 2 * raggio, 2 * raggio);
    qreal ampiezza = a1 - a0;
    if (ampiezza < 0)
        ampiezza += 360;
    QPainterPath percorso;
    percorso.arcMoveTo(riquadro, a0);
    percorso.arcTo(riquadro, a0, ampiezza);
    elemento->setPath(percorso);
    elemento->aggiornaPos();
    completaElementoImportato(elemento, entity, target);
    etichetteImportate(elemento, target);
}

void OdDbCircle_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* target)
{
    const OdDbCirclePtr cerchio(entity);
    const qreal r = lunghezzaScena(cerchio->radius());
    auto* elemento = new CTipoEllisseRec(QRectF(-r, -r, 2 * r, 2 * r), nullptr);
    elemento->setMyDocument(finestraImportazione(target));
    elemento->setRadius1(r);
    elemento->setRadius2(r);
    // The item stands on the centre; its own centre stays at its origin.
    elemento->setCenter(puntoScena(cerchio->center()));
    elemento->setPosNoSignal(elemento->getCenter());
    // Its rectangle and centre are already in place: what is left is the labels, made
    // once below (none in a block).
    elemento->setCenter(QPointF(0, 0));
    completaElementoImportato(elemento, entity, target);
    etichetteImportate(elemento, target);
}

void OdDbEllipse_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* target)
{
    const OdDbEllipsePtr ellisse(entity);
    if (ellisse->visibility() != OdDb::kVisible)
        return;
    OdRxObjectPtrArray pezzi;
    if (ellisse->explode(pezzi) != eOk)
        return;
    MainWindow* finestra = finestraImportazione(target);
    for (const OdRxObjectPtr& pezzo : pezzi) {
        if (const OdDbLinePtr linea = OdDbLine::cast(pezzo.get())) {
            auto* segmento = new CTipoSegRec(QLineF(puntoScena(linea->startPoint()), puntoScena(linea->endPoint())),
                                             nullptr, finestra);
            segmento->setMyDocument(finestra);
            completaElementoImportato(segmento, entity, target);
        } else if (const OdDb2dPolylinePtr polilinea = OdDb2dPolyline::cast(pezzo.get())) {
            auto* solido = new CTipoSolSpezRec(nullptr, finestra);
            solido->setMyDocument(finestra);
            QPolygonF poligono;
            if (polilinea->polyType() == OdDb::k2dSimplePoly) {
                for (OdDbObjectIteratorPtr it = polilinea->vertexIterator(); !it->done(); it->step()) {
                    const OdDb2dVertexPtr vertice = OdDb2dVertex::cast(it->entity().get());
                    // The vertices lie in the ellipse's plane: taken where they are
                    // drawn, so that a mirrored ellipse is not mirrored again.
                    if (vertice && vertice->vertexType() == OdDb::k2dVertex)
                        poligono << puntoScena(polilinea->vertexPosition(vertice.get()));
                }
            }
            solido->setPolygon(poligono);
            solido->setChiuso(polilinea->isClosed());
            solido->aggiornaPos();
            solido->createSelectionPolygon();
            completaElementoImportato(solido, entity, target);
        }
    }
}

void OdDbPoint_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* target)
{
    const OdDbPointPtr punto(entity);
    const OdGePoint3d posizione = punto->position();
    const QPointF p = puntoScena(posizione);
    auto* marcatore = new MyPuntoGraphicItem(0, puntino, p, nullptr);
    marcatore->setPosNoSignal(p);
    marcatore->setRect(QRectF(-kMezzoLatoPunto, -kMezzoLatoPunto, 2 * kMezzoLatoPunto, 2 * kMezzoLatoPunto));
    marcatore->setQuotaELemento(lunghezzaScena(posizione.z));
    marcatore->setMyDocument(finestraImportazione(target));
    // A point takes only its colour: its thickness and stacking stay its own.
    QPen penna;
    setEntityPen(entity, penna, g_coloreBlocco);
    marcatore->setPen(penna);
    marcatore->setPenSpessore(1);
    marcatore->setParentItem(genitoreImportazione(target));
    marcatore->setFlag(QGraphicsItem::ItemIsMovable, true);
    marcatore->setSelectableMovable();
}
