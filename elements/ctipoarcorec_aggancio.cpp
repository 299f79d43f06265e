// What the arc tells the snapping engine: its centre, its outline and the tangents from
// the start under the pointer, tracking from its centre, the point of a trace on its
// circle, the outline as lines for the crossings, and its centre and box.
#include "elements/ctipoarcorec.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/elementicomuni.h"
#include "elements/elementocurvo.h"
#include "scene/qlinefex.h"
#include "scene/scene.h"

#include <QGraphicsView>
#include <QPainterPath>
#include <QScopedValueRollback>
#include <QTransform>

#include <cmath>

using namespace elementoCurvo;

namespace {

// Off-diagonal terms of the transform up to this count as 0 for a circular arc.
constexpr qreal kTolleranzaRotazioneArco = 1e-12;
// The nearest side is taken as snapped onto within this many times eps.
constexpr qreal kFattoreEpsLato = 10;
constexpr qreal kTreQuartiGiroArco = 270;
// Snap tolerance of a trace on the circle, in screen pixels.
constexpr int kPixelCirconferenzaArco = 5;

bool puntiUgualiFuzzy(const QPointF& a, const QPointF& b)
{
    return qFuzzyCompare(a.x(), b.x()) && qFuzzyCompare(a.y(), b.y());
}

// Within the angle tolerance of `riferimento` degrees, on either side of the full turn.
bool angoloPresso(qreal angolo, qreal riferimento)
{
    return std::abs(angolo - riferimento) < kTolleranzaAngolo
        || (riferimento == 0 && std::abs(angolo - kGiro) < kTolleranzaAngolo);
}

bool tracciaSegmentoOPoligonoArco(const QGraphicsScene* scena)
{
    const auto* s = dynamic_cast<const Scene*>(scena);
    return s && (s->getPolyToDraw() || s->getSegToDraw());
}

QGraphicsView* primaVistaArco(const QGraphicsScene* scena)
{
    if (!scena || scena->views().isEmpty())
        return nullptr;
    return scena->views().first();
}

// The crossing of the line a→b with the circle that is nearer to `vicinoA`; false when
// the line misses the circle.
bool incrocioVicino(QPointF centro, qreal raggio, QPointF a, QPointF b, QPointF vicinoA, QPointF& incrocio)
{
    QPointF i1, i2;
    if (!FindLineCircleIntersections(centro.x(), centro.y(), raggio, a, b, i1, i2))
        return false;
    incrocio = utility::DistanzaPtPtDbl(i1, vicinoA) < utility::DistanzaPtPtDbl(i2, vicinoA) ? i1 : i2;
    return true;
}

} // namespace

bool CTipoArcoRec::isCircolare() const
{
    const QTransform t = transform();
    return qFuzzyCompare(t.m11(), t.m22()) && std::abs(t.m12()) <= kTolleranzaRotazioneArco
        && std::abs(t.m21()) <= kTolleranzaRotazioneArco;
}

qreal CTipoArcoRec::raggioScena() const
{
    return QLineF(mapToScene(m_center), mapToScene(m_center + QPointF(m_radius, 0))).length();
}

bool CTipoArcoRec::intersecaLinea(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps)
{
    MainWindow* win = myDocument();
    if (!scene() || !win)
        return false;
    const tipoPOG& opzioni = win->gPOG;
    if (!isCircolare())
        return agganciaContorno(opzioni, tipo, pstart, punto, eps);

    const QPointF centro = mapToScene(m_center);
    if (opzioni.aggancioBaricentro && vicino(centro, punto, eps)) {
        punto = centro;
        tipo = kBaricentro;
        return true;
    }
    // The pick shape must be the band along the arc, whatever the window picks with.
    QScopedValueRollback<bool> senzaClick(win->selezioneSenzaClick, false);
    if (!(opzioni.aggancioAsse || opzioni.aggancioTangente) || !shape().contains(mapFromScene(punto)))
        return false;

    tipo = kAsse;
    const qreal r = raggioScena();
    if (opzioni.aggancioAsse) {
        QPointF incrocio;
        if (incrocioVicino(centro, r, centro, punto, punto, incrocio))
            punto = incrocio;
        if (incrocioVicino(centro, r, pstart, punto, punto, incrocio))
            punto = incrocio;
        const bool daPartenza = !puntiUgualiFuzzy(punto, pstart);
        if (daPartenza && tracciaSegmentoOPoligonoArco(scene()) && opzioni.aggancioOrtogonale) {
            const qreal w = QLineF(punto, centro).angleTo(QLineF(pstart, punto));
            QPointF i1, i2;
            if (angoloPresso(w, 0) && FindLineCircleIntersections(centro.x(), centro.y(), r, pstart, centro, i1, i2)) {
                punto = i2;
                tipo = kOrthogonal;
            }
        }
    }
    if (opzioni.aggancioTangente) {
        // From a start inside the circle there is no tangent: the values are not numbers
        // and no comparison below holds.
        const QLineF versoCentro(pstart, centro);
        const qreal t = versoCentro.length();
        const qreal beta = qDegreesToRadians(versoCentro.angle());
        const qreal alfa = std::asin(r / t);
        const qreal lunghezza = std::sqrt(t * t - r * r);
        QPointF t1, t2;
        utility::PtPolareRadDbl(pstart, lunghezza, -beta - alfa, t1);
        utility::PtPolareRadDbl(pstart, lunghezza, alfa - beta, t2);
        for (const QPointF& tangente : {t1, t2}) {
            if (vicino(tangente, punto, eps)) {
                punto = tangente;
                tipo = kTangente;
            }
        }
    }
    return true;
}

bool CTipoArcoRec::agganciaContorno(const tipoPOG& opzioni, TipoSelezione& tipo, QPointF pstart, QPointF& punto,
                                    qreal eps)
{
    const QPolygonF contornoScena = mapToScene(utility::curveToPolygon(this, kPartiContorno));
    bool orario = false;
    QPointF baricentro;
    qreal area = 0, perimetro = 0, lunghezza = 0;
    utility::areaPerimetro(contornoScena, true, orario, baricentro, area, perimetro, lunghezza);
    if (opzioni.aggancioBaricentro && vicino(baricentro, punto, eps)) {
        punto = baricentro;
        tipo = kBaricentro;
        return true;
    }
    const QPainterPath forma = shape();
    if (!opzioni.aggancioAsse || !forma.contains(mapFromScene(punto)))
        return false;

    bool trovato = false;
    qreal migliore = _MAX_REAL_;
    const int n = int(contornoScena.size());
    for (int i = 0; i < n; ++i) {
        const QLineF lato(contornoScena.at(i), contornoScena.at((i + 1) % n));
        const QPointF piede = utility::IntersectPerp(lato, punto);
        if (!forma.contains(mapFromScene(piede)) || !PtInternoSegDbl(piede, lato))
            continue;
        const qreal distanza = utility::DistanzaPtPtDbl(piede, punto);
        if (distanza >= migliore)
            continue;
        migliore = distanza;
        if (migliore >= kFattoreEpsLato * eps)
            continue;
        punto = piede;
        tipo = kAsse;
        trovato = true;
        if (puntiUgualiFuzzy(punto, pstart) || !tracciaSegmentoOPoligonoArco(scene()) || !opzioni.aggancioOrtogonale)
            continue;
        const qreal w = lato.angleTo(QLineF(pstart, punto));
        if (angoloPresso(w, kQuartoGiro) || angoloPresso(w, kTreQuartiGiroArco)) {
            punto = utility::IntersectPerp(lato, pstart);
            tipo = kOrthogonal;
        }
    }
    return trovato;
}

bool CTipoArcoRec::findSnap(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps)
{
    MainWindow* win = myDocument();
    if (!win || !isCircolare())
        return false;
    const tipoPOG& opzioni = win->gPOG;
    const QPointF centro = mapToScene(m_center);
    const QLineF versoPartenza(centro, pstart);
    const QLineF normale = utility::orthogonalSegment(versoPartenza, pstart);

    if (opzioni.tracciamentoParallelo && utility::distancePointToLine(punto, versoPartenza) < eps) {
        const QLineF riferimento = DestraLineaDbl(punto, normale) ? QLineF(pstart, centro) : versoPartenza;
        punto = utility::findParallePoint(riferimento, punto, pstart);
        tipo = kOrthogonal;
        if (auto* s = dynamic_cast<Scene*>(scene())) {
            const QGraphicsItem* muro = s->getMurToDraw();
            const QGraphicsItem* segmento = s->getSegToDraw();
            const QList<QGraphicsItem*> sotto = s->itemsSottoPunto(punto);
            for (QGraphicsItem* item : sotto) {
                if (item == this || (muro && item == muro) || (segmento && item == segmento))
                    continue;
                auto* elemento = dynamic_cast<CTipiElementi*>(item);
                if (elemento && elemento->findFromSnap(pstart, punto, punto))
                    tipo = kAsse;
                break;
            }
        }
        return true;
    }
    if (opzioni.tracciamentoOrtogonale && utility::distancePointToLine(punto, normale) < eps) {
        const QLineF riferimento = DestraLineaDbl(punto, versoPartenza) ? versoPartenza : QLineF(pstart, centro);
        punto = utility::findOrthogonalPoint(riferimento, punto, pstart);
        tipo = kTangente;
        return true;
    }
    return false;
}

bool CTipoArcoRec::findFromSnap(QPointF pstart, QPointF pend, QPointF& risultato)
{
    if (!isCircolare())
        return false;
    const QPointF centro = mapToScene(m_center);
    // The circle as the scene shows it: a scaled arc has a scaled radius.
    const qreal r = raggioScena();
    const qreal tolleranza = utility::pixelToSceneTolerance(primaVistaArco(scene()), kPixelCirconferenzaArco);
    if (!utility::isPointOnCircumference(centro, r, pend, tolleranza))
        return false;
    risultato = utility::closestCircleSegmentIntersection(centro, r, pstart, pend);
    return true;
}

QList<QLineFEx> CTipoArcoRec::convertToLines()
{
    QPolygonF punti = mapToScene(path().toFillPolygon(QTransform()));
    // The flattening closes an open arc with its chord, which is not drawn: no line of it.
    if (m_tipoArco == arco && punti.size() > 2 && punti.constFirst() == punti.constLast())
        punti.removeLast();
    QList<QLineFEx> linee;
    const int n = int(punti.size());
    if (n < 2)
        return linee;
    linee.reserve(n - 1);
    for (int i = 0; i + 1 < n; ++i)
        linee.append(QLineFEx(QLineF(punti.at(i), punti.at((i + 1) % n)), this));
    return linee;
}

QPointF CTipoArcoRec::getCenter()
{
    if (isCircolare())
        return m_center;
    bool orario = false;
    QPointF baricentro;
    qreal area = 0, perimetro = 0, lunghezza = 0;
    utility::areaPerimetro(utility::curveToPolygon(this, kPartiContorno), true, orario, baricentro, area, perimetro,
                           lunghezza);
    return mapToScene(baricentro);
}

QRectF CTipoArcoRec::getBox()
{
    return QRectF(mapToScene(puntoIniziale()), mapToScene(puntoFinale())).normalized();
}
