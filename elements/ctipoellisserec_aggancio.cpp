// What the circle and the ellipse tell the snapping engine: the centre, the outline and
// the tangents under the pointer, tracking from a circle's centre, the point of a trace
// on the circumference, and the outline as lines for the crossings.
#include "elements/ctipoellisserec.h"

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

// The tangents are sought only once the pointer is this far (cm) from the start.
constexpr qreal kDistanzaMinimaTangente = 1;
// The circle's transform must be a uniform scale: off-diagonal terms up to this count as 0.
constexpr qreal kTolleranzaRotazione = 1e-12;

} // namespace

bool CTipoEllisseRec::isCerchio() const
{
    const QTransform t = transform();
    return qFuzzyCompare(m_radius, m_radius2) && qFuzzyCompare(t.m11(), t.m22())
        && std::abs(t.m12()) <= kTolleranzaRotazione && std::abs(t.m21()) <= kTolleranzaRotazione;
}

qreal CTipoEllisseRec::raggioScena() const
{
    const QRectF r = rect();
    return QLineF(mapToScene(r.topLeft()), mapToScene(r.topRight())).length() / 2;
}

bool CTipoEllisseRec::intersecaLinea(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps)
{
    MainWindow* win = myDocument();
    if (!scene() || !win)
        return false;
    if (isCerchio())
        return agganciaCerchio(win->gPOG, tipo, pstart, punto, eps);
    return agganciaEllisse(win->gPOG, tipo, pstart, punto, eps);
}

bool CTipoEllisseRec::agganciaCerchio(const tipoPOG& opzioni, TipoSelezione& tipo, QPointF pstart, QPointF& punto,
                                      qreal eps)
{
    const QPointF centro = mapToScene(m_center);
    if (aggancioElementi::agganciaBaricentro(opzioni, centro, punto, tipo, eps))
        return true;
    bool inFascia = false;
    {
        // The pick shape is the filled ellipse while this is set: the snap wants
        // the band.
        const QScopedValueRollback<bool> senzaClick(myDocument()->selezioneSenzaClick, false);
        inFascia = shape().contains(mapFromScene(punto));
    }
    if (!(opzioni.aggancioAsse || opzioni.aggancioTangente) || !inFascia)
        return false;

    tipo = kAsse;
    const qreal r = raggioScena();
    if (opzioni.aggancioAsse) {
        QPointF i1, i2;
        if (FindLineCircleIntersections(centro.x(), centro.y(), r, pstart, punto, i1, i2)) {
            punto = utility::DistanzaPtPtDbl(i1, punto) < utility::DistanzaPtPtDbl(i2, punto) ? i1 : i2;
        } else if (FindLineCircleIntersections(centro.x(), centro.y(), r, centro, punto, i1, i2)) {
            // No trace yet (a press): the point goes onto the circle along its radius.
            punto = utility::DistanzaPtPtDbl(i1, punto) < utility::DistanzaPtPtDbl(i2, punto) ? i1 : i2;
        }
        aggancioElementi::ortogonaleCerchio(opzioni, scene(), centro, r, pstart, punto, tipo);
    }
    if (opzioni.aggancioTangente && utility::DistanzaPtPtDbl(punto, pstart) > kDistanzaMinimaTangente)
        aggancioElementi::agganciaTangente(centro, r, pstart, punto, tipo, eps);
    return true;
}

bool CTipoEllisseRec::agganciaEllisse(const tipoPOG& opzioni, TipoSelezione& tipo, QPointF pstart, QPointF& punto,
                                      qreal eps)
{
    const QPolygonF contornoScena = mapToScene(contorno(kPartiContorno));
    const QPointF centro = aggancioElementi::baricentro(contornoScena);
    if (aggancioElementi::agganciaBaricentro(opzioni, centro, punto, tipo, eps))
        return true;
    const QPainterPath forma = shape();
    if (!opzioni.aggancioAsse || !forma.contains(mapFromScene(punto)))
        return false;
    return aggancioElementi::agganciaLati(this, contornoScena, forma, opzioni, eps,
        aggancioElementi::OrtogonaleLato::IncrocioPerpendicolare, pstart, punto, tipo);
}

bool CTipoEllisseRec::findSnap(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps)
{
    MainWindow* win = myDocument();
    if (!win || !isCerchio())
        return false;
    return aggancioElementi::tracciamentoDaCentro(win->gPOG, this, mapToScene(m_center), tipo, pstart, punto, eps);
}

bool CTipoEllisseRec::findFromSnap(QPointF pstart, QPointF pend, QPointF& risultato)
{
    if (!isCerchio())
        return false;
    return aggancioElementi::incrocioCirconferenza(scene(), mapToScene(m_center), m_radius, pstart, pend, risultato);
}

QList<QLineFEx> CTipoEllisseRec::convertToLines()
{
    QPainterPath percorso;
    percorso.addEllipse(rect());
    const QPolygonF punti = mapToScene(percorso.toFillPolygon(QTransform()));
    QList<QLineFEx> linee;
    const int n = punti.size();
    linee.reserve(n);
    for (int i = 0; i < n; ++i)
        linee.append(QLineFEx(QLineF(punti.at(i), punti.at((i + 1) % n)), this));
    return linee;
}
