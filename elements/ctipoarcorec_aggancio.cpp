// What the arc tells the snapping engine: its centre, its outline and the tangents from
// the start under the pointer, tracking from its centre, the point of a trace on its
// circle, the outline as lines for the crossings, and its centre and box.
#include "elements/ctipoarcorec.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "elements/aggancioelementi.h"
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
    if (aggancioElementi::agganciaBaricentro(opzioni, centro, punto, tipo, eps))
        return true;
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
        aggancioElementi::ortogonaleCerchio(opzioni, scene(), centro, r, pstart, punto, tipo);
    }
    if (opzioni.aggancioTangente)
        aggancioElementi::agganciaTangente(centro, r, pstart, punto, tipo, eps);
    return true;
}

bool CTipoArcoRec::agganciaContorno(const tipoPOG& opzioni, TipoSelezione& tipo, QPointF pstart, QPointF& punto,
                                    qreal eps)
{
    const QPolygonF contornoScena = mapToScene(utility::curveToPolygon(this, kPartiContorno));
    const QPointF centro = aggancioElementi::baricentro(contornoScena);
    if (aggancioElementi::agganciaBaricentro(opzioni, centro, punto, tipo, eps))
        return true;
    const QPainterPath forma = shape();
    if (!opzioni.aggancioAsse || !forma.contains(mapFromScene(punto)))
        return false;
    return aggancioElementi::agganciaLati(this, contornoScena, forma, opzioni, kFattoreEpsLato * eps,
        aggancioElementi::OrtogonaleLato::PiedeDaPartenza, pstart, punto, tipo);
}

bool CTipoArcoRec::findSnap(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps)
{
    MainWindow* win = myDocument();
    if (!win || !isCircolare())
        return false;
    return aggancioElementi::tracciamentoDaCentro(win->gPOG, this, mapToScene(m_center), tipo, pstart, punto, eps);
}

bool CTipoArcoRec::findFromSnap(QPointF pstart, QPointF pend, QPointF& risultato)
{
    if (!isCircolare())
        return false;
    // The circle as the scene shows it: a scaled arc has a scaled radius.
    return aggancioElementi::incrocioCirconferenza(
        scene(), mapToScene(m_center), raggioScena(), pstart, pend, risultato);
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
    return mapToScene(aggancioElementi::baricentro(utility::curveToPolygon(this, kPartiContorno)));
}

QRectF CTipoArcoRec::getBox()
{
    return QRectF(mapToScene(puntoIniziale()), mapToScene(puntoFinale())).normalized();
}
