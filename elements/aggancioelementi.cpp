/*
 * Moves the end of a trace onto nearby geometry. `punto` comes in as the point under the pointer
 * and, when a snap takes, goes out as the snapped one, with `tipo` naming the kind; the functions
 * here that return false leave both as they were. Nothing is kept between calls: the options, the
 * start `pstart` and the tolerance come from the caller, and the scene is asked only what is being
 * drawn, what lies under a point and which view it has.
 */
#include "elements/aggancioelementi.h"

#include "core/ctipielementi.h"
#include "core/globalrecords.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/elementicomuni.h"
#include "scene/scene.h"

#include <QGraphicsView>
#include <QLineF>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>

namespace aggancioElementi {

bool puntiUguali(const QPointF& a, const QPointF& b)
{
    // The comparison is relative, so it tightens as coordinates shrink: a coordinate of exactly 0
    // matches only 0.
    return qFuzzyCompare(a.x(), b.x()) && qFuzzyCompare(a.y(), b.y());
}

bool angoloPresso(qreal angolo, qreal riferimento)
{
    // QLineF angles run from 0 up to the full turn, so a direction a hair below 0 reads as almost
    // a full turn; the second test catches it, and only a reference of 0 needs it.
    return std::abs(angolo - riferimento) < kTolleranzaAngolo
        || (riferimento == 0 && std::abs(angolo - kGiro) < kTolleranzaAngolo);
}

bool tracciaSegmentoOPoligono(const QGraphicsScene* scena)
{
    // A null scene, or one of another class, fails the cast and counts as not tracing.
    const auto* s = dynamic_cast<const Scene*>(scena);
    return s && (s->getPolyToDraw() || s->getSegToDraw());
}

QGraphicsView* primaVista(const QGraphicsScene* scena)
{
    if (!scena || scena->views().isEmpty())
        return nullptr;
    return scena->views().first();
}

QPointF baricentro(const QPolygonF& contorno)
{
    bool orario = false;
    QPointF centro;
    qreal area = 0, perimetro = 0, lunghezza = 0;
    // The call works out several figures at once; only the centroid is of use here.
    utility::areaPerimetro(contorno, true, orario, centro, area, perimetro, lunghezza);
    return centro;
}

bool agganciaBaricentro(const tipoPOG& opzioni, QPointF centro, QPointF& punto, TipoSelezione& tipo, qreal eps)
{
    if (!opzioni.aggancioBaricentro || !vicino(centro, punto, eps))
        return false;
    punto = centro;
    tipo = kBaricentro;
    return true;
}

void agganciaElementoSotto(
    QGraphicsScene* scena, const QGraphicsItem* escluso, QPointF pstart, QPointF& punto, TipoSelezione& tipo)
{
    auto* s = dynamic_cast<Scene*>(scena);
    if (!s)
        return;
    const QGraphicsItem* muro = s->getMurToDraw();
    const QGraphicsItem* segmento = s->getSegToDraw();
    const QList<QGraphicsItem*> sotto = s->itemsSottoPunto(punto);
    for (QGraphicsItem* item : sotto) {
        if (item == escluso || (muro && item == muro) || (segmento && item == segmento))
            continue;
        auto* elemento = dynamic_cast<CTipiElementi*>(item);
        if (elemento && elemento->findFromSnap(pstart, punto, punto))
            tipo = kAsse;
        // The first item that is not skipped ends the search, even when it is no CTipiElementi or
        // finds no snap; items further down the list are not tried.
        break;
    }
}

void ortogonaleCerchio(const tipoPOG& opzioni, const QGraphicsScene* scena, QPointF centro, qreal raggio,
    QPointF pstart, QPointF& punto, TipoSelezione& tipo)
{
    if (puntiUguali(punto, pstart) || !tracciaSegmentoOPoligono(scena) || !opzioni.aggancioOrtogonale)
        return;
    // Zero means that the trace heads straight for the centre: from (-30, 0) through `punto` (-10,
    // 0) with the centre at (0, 0), both lines point along +x. A `punto` past the centre gives
    // half a turn and is left alone.
    const qreal w = QLineF(punto, centro).angleTo(QLineF(pstart, punto));
    QPointF i1, i2;
    if (angoloPresso(w, 0) && FindLineCircleIntersections(centro.x(), centro.y(), raggio, pstart, centro, i1, i2)) {
        punto = i2;
        tipo = kOrthogonal;
    }
}

void agganciaTangente(QPointF centro, qreal raggio, QPointF pstart, QPointF& punto, TipoSelezione& tipo, qreal eps)
{
    const QLineF versoCentro(pstart, centro);
    const qreal t = versoCentro.length();
    const qreal beta = qDegreesToRadians(versoCentro.angle());
    // Start, centre and tangent point form a right triangle with its right angle at the tangent
    // point: with radius 3 and distance 5, the tangent is 4 long and leaves the centre line at
    // asin(0.6), about 36.9 degrees, on either side.
    const qreal alfa = std::asin(raggio / t);
    const qreal lunghezza = std::sqrt(t * t - raggio * raggio);
    QPointF t1, t2;
    // `beta` is negated because QLineF counts angles counter-clockwise on screen, while scene y
    // grows downwards.
    utility::PtPolareRadDbl(pstart, lunghezza, -beta - alfa, t1);
    utility::PtPolareRadDbl(pstart, lunghezza, alfa - beta, t2);
    for (const QPointF& tangente : {t1, t2}) {
        // After a snap the second tangent is compared with the moved point, so it can take over
        // only when the two tangent points lie within eps of each other.
        if (vicino(tangente, punto, eps)) {
            punto = tangente;
            tipo = kTangente;
        }
    }
}

bool tracciamentoDaCentro(const tipoPOG& opzioni, QGraphicsItem* item, QPointF centro, TipoSelezione& tipo,
    QPointF pstart, QPointF& punto, qreal eps)
{
    const QLineF versoPartenza(centro, pstart);
    const QLineF normale = utility::orthogonalSegment(versoPartenza, pstart);

    // The line through the centre is tried first, so it wins where both aids are within eps, as
    // they are close to the start.
    if (opzioni.tracciamentoParallelo && utility::distancePointToLine(punto, versoPartenza) < eps) {
        const QLineF riferimento = DestraLineaDbl(punto, normale) ? QLineF(pstart, centro) : versoPartenza;
        punto = utility::findParallePoint(riferimento, punto, pstart);
        // A trace along the radius is square to the circle, hence this type; agganciaElementoSotto
        // may still replace it with kAsse.
        tipo = kOrthogonal;
        agganciaElementoSotto(item->scene(), item, pstart, punto, tipo);
        return true;
    }
    if (opzioni.tracciamentoOrtogonale && utility::distancePointToLine(punto, normale) < eps) {
        const QLineF riferimento = DestraLineaDbl(punto, versoPartenza) ? versoPartenza : QLineF(pstart, centro);
        punto = utility::findOrthogonalPoint(riferimento, punto, pstart);
        // Square to the radius means parallel to the circle's tangent there, hence the tangent
        // type.
        tipo = kTangente;
        return true;
    }
    return false;
}

bool incrocioCirconferenza(
    const QGraphicsScene* scena, QPointF centro, qreal raggio, QPointF pstart, QPointF pend, QPointF& risultato)
{
    // The pixel tolerance is turned into scene units through the first view, so the reach stays
    // the same on screen at different zooms.
    const qreal tolleranza = utility::pixelToSceneTolerance(primaVista(scena), kPixelCirconferenza);
    if (!utility::isPointOnCircumference(centro, raggio, pend, tolleranza))
        return false;
    risultato = utility::closestCircleSegmentIntersection(centro, raggio, pstart, pend);
    return true;
}

bool agganciaLati(const QGraphicsItem* item, const QPolygonF& contornoScena, const QPainterPath& forma,
    const tipoPOG& opzioni, qreal soglia, OrtogonaleLato ortogonale, QPointF pstart, QPointF& punto,
    TipoSelezione& tipo)
{
    bool trovato = false;
    qreal migliore = _MAX_REAL_;
    const int n = int(contornoScena.size());
    for (int i = 0; i < n; ++i) {
        // The modulo joins the last point back to the first, so the outline needs no repeated
        // closing point.
        const QLineF lato(contornoScena.at(i), contornoScena.at((i + 1) % n));
        const QPointF piede = utility::IntersectPerp(lato, punto);
        // The tests that cost nothing first: most sides' feet fall outside them, and the
        // shape's test of a curve's band costs more than the rest of the loop.
        if (!PtInternoSegDbl(piede, lato))
            continue;
        const qreal distanza = utility::DistanzaPtPtDbl(piede, punto);
        // The foot is in scene coordinates and the shape in the item's own, hence the mapping. On
        // equal distances the earlier side stays.
        if (distanza >= migliore || !forma.contains(item->mapFromScene(piede)))
            continue;
        // The distance is recorded even when it is not under `soglia`: a later side that is no
        // nearer could not pass that limit either.
        migliore = distanza;
        if (migliore >= soglia)
            continue;
        punto = piede;
        tipo = kAsse;
        trovato = true;
        // A trace of no length has no direction to compare with the side, so the point then stays
        // on the foot already found.
        if (puntiUguali(punto, pstart) || !tracciaSegmentoOPoligono(item->scene()) || !opzioni.aggancioOrtogonale)
            continue;
        // The two angles are the two sides the trace can come from: for a side from (0, 0) to (10,
        // 0), a trace from (4, 5) to (4, 0) gives 90 and one from (4, -5) gives 270.
        const qreal w = lato.angleTo(QLineF(pstart, punto));
        if (!angoloPresso(w, kQuartoGiro) && !angoloPresso(w, kTreQuartiGiro))
            continue;
        if (ortogonale == OrtogonaleLato::PiedeDaPartenza) {
            punto = utility::IntersectPerp(lato, pstart);
            tipo = kOrthogonal;
            continue;
        }
        const QPointF direzione = utility::findOrthogonalPoint(lato, punto, pstart);
        QPointF piedeDaPartenza;
        // Only parallel lines are turned down; a crossing on the extension of either line is
        // accepted too, so the result may lie beyond the side's ends. Without a crossing the foot
        // and kAsse remain.
        if (QLineF(pstart, direzione).intersects(lato, &piedeDaPartenza) != QLineF::NoIntersection) {
            punto = piedeDaPartenza;
            tipo = kOrthogonal;
        }
    }
    return trovato;
}

bool tracciaDaiLati(const QPolygonF& contorno, qreal larghezzaFascia, bool saltaLatiNulli, const tipoPOG& opzioni,
    QPointF pstart, QPointF& punto, TipoSelezione& tipo, qreal eps, QLineF& latoPreso)
{
    QPainterPathStroker tratto;
    // The width is that of the whole band, half of it on each side of the line.
    tratto.setWidth(larghezzaFascia);
    for (qsizetype i = 0; i < contorno.size(); ++i) {
        const QLineF lato(contorno.at(i), contorno.at((i + 1) % contorno.size()));
        if (saltaLatiNulli && lato.length() <= 0)
            continue;
        QPainterPath percorso(lato.p1());
        percorso.lineTo(lato.p2());
        // Sides are tried in outline order. Near a corner the start can lie in two bands: the
        // earlier side is tried first, and the next one gets its turn if neither aid takes.
        if (!tratto.createStroke(percorso).contains(pstart))
            continue;
        const QLineF rovescio(lato.p2(), lato.p1());
        if (opzioni.tracciamentoOrtogonale
            && utility::distancePointToLine(punto, utility::orthogonalSegment(lato, pstart)) < eps) {
            const QLineF riferimento = DestraLineaDbl(punto, lato) ? lato : rovescio;
            punto = utility::findOrthogonalPoint(riferimento, punto, pstart);
            tipo = kOrthogonal;
            latoPreso = lato;
            return true;
        }
        if (opzioni.tracciamentoParallelo && utility::distancePointToLine(punto, lato) < eps) {
            // The angle tells which way the trace runs along the side. For a side from (0, 0) to
            // (10, 0) and a start at (2, 0), a point at (7, 0) gives 0 and takes the reversed
            // side; one at (1, 0) gives 180 and takes the side as it is. Other angles pass on to
            // the next side.
            const qreal x = lato.angleTo(QLineF(pstart, punto));
            QLineF linea;
            if (angoloPresso(x, 0))
                linea = rovescio;
            else if (angoloPresso(x, kMezzoGiro))
                linea = lato;
            else
                continue;
            punto = utility::findParallePoint(linea, punto, pstart);
            tipo = kAsseTrac;
            latoPreso = lato;
            return true;
        }
    }
    return false;
}

} // namespace aggancioElementi
