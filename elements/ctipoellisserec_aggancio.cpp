// What the circle and the ellipse tell the snapping engine: the centre, the outline and
// the tangents under the pointer, tracking from a circle's centre, the point of a trace
// on the circumference, and the outline as lines for the crossings.
#include "elements/ctipoellisserec.h"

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
#include <QTransform>

#include <cmath>

using namespace elementoCurvo;

namespace {

constexpr qreal kTreQuartiGiro = 270;
// The tangents are sought only once the pointer is this far (cm) from the start.
constexpr qreal kDistanzaMinimaTangente = 1;
// The circle's transform must be a uniform scale: off-diagonal terms up to this count as 0.
constexpr qreal kTolleranzaRotazione = 1e-12;
// Snap tolerance of a trace on the circumference, in screen pixels.
constexpr int kPixelCirconferenza = 5;

bool puntiFuzzyUguali(const QPointF& a, const QPointF& b)
{
    return qFuzzyCompare(a.x(), b.x()) && qFuzzyCompare(a.y(), b.y());
}

// Within the angle tolerance of `riferimento` degrees, on either side of the full turn.
bool angoloVicino(qreal angolo, qreal riferimento)
{
    return std::abs(angolo - riferimento) < kTolleranzaAngolo
        || (riferimento == 0 && std::abs(angolo - kGiro) < kTolleranzaAngolo);
}

// The first view of the scene, null without one.
QGraphicsView* primaVistaScena(const QGraphicsScene* scena)
{
    if (!scena || scena->views().isEmpty())
        return nullptr;
    return scena->views().first();
}

// The scene is tracing a segment or a polygon, so a perpendicular from its start counts.
bool tracciaSegmentoOPoligono(const QGraphicsScene* scena)
{
    const auto* s = dynamic_cast<const Scene*>(scena);
    return s && (s->getPolyToDraw() || s->getSegToDraw());
}

// While it is set the pick shape is the filled ellipse: the snap wants the outline band.
class SenzaSelezioneSenzaClick
{
public:
    explicit SenzaSelezioneSenzaClick(MainWindow* win)
        : m_win(win)
        , m_valore(win && win->selezioneSenzaClick)
    {
        if (m_win)
            m_win->selezioneSenzaClick = false;
    }
    ~SenzaSelezioneSenzaClick()
    {
        if (m_win)
            m_win->selezioneSenzaClick = m_valore;
    }
    SenzaSelezioneSenzaClick(const SenzaSelezioneSenzaClick&) = delete;
    SenzaSelezioneSenzaClick& operator=(const SenzaSelezioneSenzaClick&) = delete;

private:
    MainWindow* m_win;
    bool m_valore;
};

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
    if (opzioni.aggancioBaricentro && vicino(centro, punto, eps)) {
        punto = centro;
        tipo = kBaricentro;
        return true;
    }
    bool inFascia = false;
    {
        const SenzaSelezioneSenzaClick fascia(myDocument());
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
        const bool daPartenza = !puntiFuzzyUguali(pstart, punto);
        if (daPartenza && tracciaSegmentoOPoligono(scene()) && opzioni.aggancioOrtogonale) {
            const qreal w = QLineF(punto, centro).angleTo(QLineF(pstart, punto));
            if (angoloVicino(w, 0) && FindLineCircleIntersections(centro.x(), centro.y(), r, pstart, centro, i1, i2)) {
                punto = i2;
                tipo = kOrthogonal;
            }
        }
    }
    if (opzioni.aggancioTangente && utility::DistanzaPtPtDbl(punto, pstart) > kDistanzaMinimaTangente) {
        // From a start inside the circle there is no tangent: the values are not numbers
        // and no comparison below holds.
        const qreal t = QLineF(pstart, centro).length();
        const qreal beta = qDegreesToRadians(QLineF(pstart, centro).angle());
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

bool CTipoEllisseRec::agganciaEllisse(const tipoPOG& opzioni, TipoSelezione& tipo, QPointF pstart, QPointF& punto,
                                      qreal eps)
{
    const QPolygonF contornoScena = mapToScene(contorno(kPartiContorno));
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
    const int n = contornoScena.size();
    for (int i = 0; i < n; ++i) {
        const QLineF lato(contornoScena.at(i), contornoScena.at((i + 1) % n));
        const QPointF piede = utility::IntersectPerp(lato, punto);
        if (!forma.contains(mapFromScene(piede)) || !PtInternoSegDbl(piede, lato))
            continue;
        const qreal distanza = utility::DistanzaPtPtDbl(piede, punto);
        if (distanza >= migliore)
            continue;
        migliore = distanza;
        if (migliore >= eps)
            continue;
        punto = piede;
        tipo = kAsse;
        trovato = true;
        if (puntiFuzzyUguali(punto, pstart) || !tracciaSegmentoOPoligono(scene()) || !opzioni.aggancioOrtogonale)
            continue;
        const qreal w = lato.angleTo(QLineF(pstart, punto));
        if (angoloVicino(w, kQuartoGiro) || angoloVicino(w, kTreQuartiGiro)) {
            const QPointF direzione = utility::findOrthogonalPoint(lato, punto, pstart);
            QPointF piedeDaPartenza;
            if (QLineF(pstart, direzione).intersects(lato, &piedeDaPartenza) != QLineF::NoIntersection) {
                punto = piedeDaPartenza;
                tipo = kOrthogonal;
            }
        }
    }
    return trovato;
}

bool CTipoEllisseRec::findSnap(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps)
{
    MainWindow* win = myDocument();
    if (!win || !isCerchio())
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

bool CTipoEllisseRec::findFromSnap(QPointF pstart, QPointF pend, QPointF& risultato)
{
    if (!isCerchio())
        return false;
    const QPointF centro = mapToScene(m_center);
    const qreal tolleranza = utility::pixelToSceneTolerance(primaVistaScena(scene()), kPixelCirconferenza);
    if (!utility::isPointOnCircumference(centro, m_radius, pend, tolleranza))
        return false;
    risultato = utility::closestCircleSegmentIntersection(centro, m_radius, pstart, pend);
    return true;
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
