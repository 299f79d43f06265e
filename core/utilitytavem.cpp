#include "core/utilitytavem.h"

#include "core/calcstatic.h"
#include "core/prompter.h"
#include "core/xgeometriaunit.h"
#include "scene/qlinefex.h"

#include <OgreAxisAlignedBox.h>
#include <OgreVector.h>

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QPoint>
#include <QTransform>
#include <QVector2D>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

static_assert(std::is_same_v<Ogre::Vector3, Ogre::Vector<3, float>>,
              "utilitytavem.h spells Ogre::Vector3 as Vector<3, float>");

namespace {
// Below this share of the squared size of its bounding box an outline has no area to
// take a centroid of.
constexpr qreal kAreaNulla = kZeroExt10;
// Lines closer than this to another's line count as collinear in the compaction.
constexpr qreal kCollinearitaUnione = kZeroExt2;
// The angle between two lines to merge is taken modulo a half turn, centred on 0.
constexpr qreal kSemiangoloMin = -90;
constexpr qreal kSemiangoloMax = 90;
}

utility::utility(QObject* parent) : QObject(parent) {}

// ---------------------------------------------------------------------------
// Messages

void utility::alertMessage(const QString& message)
{
    Prompter::current()->alert(message);
}

// ---------------------------------------------------------------------------
// Geometry: points and lines

qreal utility::DistanzaPtPtDbl(const QPointF& p1, const QPointF& p2)
{
    // The difference is taken in double and its length in float.
    return QVector2D(p2 - p1).length();
}

void utility::PtPolareRadDbl(const QPointF& Orig, const qreal& dis, const qreal& alfaRad, QPointF& PtPol)
{
    PtPol = Orig + dis * QPointF(std::cos(alfaRad), std::sin(alfaRad));
}

QPointF utility::IntersectPerp(const QLineF& seg, const QPointF& pt)
{
    QVector2D u(seg.p2() - seg.p1());
    u.normalize(); // a zero-length seg keeps u null: the foot is p1
    const float lambda = QVector2D::dotProduct(u, QVector2D(pt - seg.p1()));
    return seg.p1() + (u * lambda).toPointF();
}

QPointF utility::orthogonalProjection(const QLineF& seg, const QPointF& p)
{
    const QPointF d = seg.p2() - seg.p1();
    const qreal dd = QPointF::dotProduct(d, d);
    if (dd == 0) // a zero-length line projects everything on its one point
        return seg.p1();
    const qreal t = QPointF::dotProduct(p - seg.p1(), d) / dd;
    return seg.p1() + t * d;
}

double utility::distancePointToLine(const QPointF& point, const QLineF& line)
{
    return QLineF(point, orthogonalProjection(line, point)).length();
}

QLineF utility::orthogonalSegment(const QLineF& seg, const QPointF& P)
{
    return QLineF(P, P + QPointF(-seg.dy(), seg.dx()));
}

QPointF utility::findOrthogonalPoint(const QLineF& linOrg, const QPointF& pend, const QPointF& pstart)
{
    QVector2D normale(float(linOrg.dy()), float(-linOrg.dx()));
    normale.normalize();
    const float lunghezza = QVector2D(pend - pstart).length();
    return pstart + (normale * lunghezza).toPointF();
}

QPointF utility::findParallePoint(const QLineF& linOrg, const QPointF& pend, const QPointF& pstart)
{
    QVector2D direzione(float(linOrg.dx()), float(linOrg.dy()));
    direzione.normalize();
    const float lunghezza = QVector2D(pend - pstart).length();
    return pstart - (direzione * lunghezza).toPointF();
}

QPointF utility::VincolaPunto(const QPointF& PtRif, const qreal& angRad, const QPointF& PtXCmIn)
{
    const QPointF lungo = kOffsetLancio * QPointF(std::cos(angRad), std::sin(angRad));
    const QPointF normale = kOffsetLancio * QPointF(std::cos(angRad + kRad90), std::sin(angRad + kRad90));
    const QLineF A(PtRif, PtRif + lungo);
    const QLineF B(PtRif, PtRif + normale);
    const QLineF A1(PtXCmIn, PtXCmIn + lungo);
    const QLineF B1(PtXCmIn, PtXCmIn + normale);
    QPointF suA, suB;
    A.intersects(B1, &suA);
    B.intersects(A1, &suB);
    QPointF risultato = DistanzaPtPtDbl(PtXCmIn, suA) < DistanzaPtPtDbl(PtXCmIn, suB) ? suA : suB;
    // Rounding must not leave the point a hair off the reference's axes.
    if (std::abs(PtRif.y() - risultato.y()) < kZeroExt6)
        risultato.setY(PtRif.y());
    if (std::abs(PtRif.x() - risultato.x()) < kZeroExt6)
        risultato.setX(PtRif.x());
    return risultato;
}

void utility::swapLine(QLineF& line)
{
    line.setPoints(line.p2(), line.p1());
}

QLineF utility::mapToSceneLine(const QLineF& line, const QGraphicsItem* item)
{
    if (!item)
        return line;
    return QLineF(item->mapToScene(line.p1()), item->mapToScene(line.p2()));
}

QLineF utility::mapFromSceneLine(const QLineF& line, const QGraphicsItem* item)
{
    if (!item)
        return line;
    return QLineF(item->mapFromScene(line.p1()), item->mapFromScene(line.p2()));
}

bool utility::comparePointFuzzy(const QPointF& p1, const QPointF& p2)
{
    return qFuzzyCompare(p1.x(), p2.x()) && qFuzzyCompare(p1.y(), p2.y());
}

bool utility::myFuzziComparePointF(const QPointF& p1, const QPointF& p2)
{
    return std::abs(p1.x() - p2.x()) < kZeroExt6 && std::abs(p1.y() - p2.y()) < kZeroExt6;
}

bool utility::myFuzzyCompare(qreal r1, qreal r2, qreal precisione)
{
    return std::abs(r1 - r2) < precisione;
}

QRectF utility::orientedRectF(const QPointF& p1, const QPointF& p2)
{
    return QRectF(QPointF(std::min(p1.x(), p2.x()), std::min(p1.y(), p2.y())),
                  QPointF(std::max(p1.x(), p2.x()), std::max(p1.y(), p2.y())));
}

double utility::pixelToSceneTolerance(const QGraphicsView* view, int pixelTolerance)
{
    if (!view)
        return 0;
    const QPoint centro = view->viewport()->rect().center();
    const QPointF a = view->mapToScene(centro);
    const QPointF b = view->mapToScene(centro + QPoint(pixelTolerance, 0));
    return QLineF(a, b).length();
}

// ---------------------------------------------------------------------------
// Geometry: circles

bool utility::isPointOnCircumference(const QPointF& center, qreal radius, const QPointF& point,
                                     qreal tolerance)
{
    const QPointF d = point - center;
    const qreal distanza2 = QPointF::dotProduct(d, d);
    const qreal minimo = radius - tolerance;
    const qreal massimo = radius + tolerance;
    return minimo * minimo <= distanza2 && distanza2 <= massimo * massimo;
}

QPointF utility::closestCircleSegmentIntersection(const QPointF& center, qreal radius,
                                                  const QPointF& pstart, const QPointF& pend)
{
    const QPointF d = pend - pstart;
    const QPointF f = pstart - center;
    const qreal qa = QPointF::dotProduct(d, d);
    if (qa == 0) // no line through a single point
        return QPointF(0, 0);
    const qreal qb = 2 * QPointF::dotProduct(f, d);
    const qreal qc = QPointF::dotProduct(f, f) - radius * radius;
    const qreal disc = qb * qb - 4 * qa * qc;
    if (disc < 0)
        return QPointF(0, 0);
    const qreal radice = std::sqrt(disc);
    const QPointF i1 = pstart + ((-qb - radice) * (0.5 / qa)) * d;
    const QPointF i2 = pstart + ((-qb + radice) * (0.5 / qa)) * d;
    const QPointF d1 = i1 - pend;
    const QPointF d2 = i2 - pend;
    return QPointF::dotProduct(d2, d2) > QPointF::dotProduct(d1, d1) ? i1 : i2;
}

// ---------------------------------------------------------------------------
// Geometry: polygons

double utility::polygonArea(const QPolygonF& polygon)
{
    const int n = polygon.size();
    double somma = 0;
    for (int i = 0; i < n; ++i) {
        const QPointF& a = polygon.at(i);
        const QPointF& b = polygon.at((i + 1) % n);
        somma += a.x() * b.y() - b.x() * a.y();
    }
    return somma / 2;
}

bool utility::isCounterClockwise(const QPolygonF& polygon)
{
    return polygonArea(polygon) > 0;
}

bool utility::isClockwiseFast(const QPolygonF& pol)
{
    if (pol.size() < 3)
        return false;
    const QPointF& q0 = pol.at(0);
    const QPointF& q1 = pol.at(1);
    const QPointF& q2 = pol.at(2);
    return (q1.x() - q0.x()) * (q2.y() - q0.y()) - (q1.y() - q0.y()) * (q2.x() - q0.x()) < 0;
}

void utility::areaPerimetro(QPolygonF pol, bool mchiuso, bool& m_orario, QPointF& m_baricentro,
                            qreal& m_area, qreal& m_perimetro, qreal& m_lunghezza)
{
    const int n = pol.size();
    if (n == 0)
        return;

    // The signed area as the sum of each edge's trapezoid down to the x axis (minus the
    // shoelace area): its sign gives the orientation.
    qreal areaTrapezi = 0;
    qreal perimetro = 0;
    qreal lunghezzaAperta = 0;
    // The centroid by the shoelace formula, taken about the first vertex to keep the
    // products small; it holds for any edge, also one whose ordinates sum to zero.
    const QPointF origine = pol.at(0);
    qreal doppiaArea = 0;
    QPointF momento(0, 0);
    for (int i = 0; i < n; ++i) {
        const QPointF p1 = pol.at(i);
        const QPointF p2 = pol.at((i + 1) % n);
        areaTrapezi += (p2.y() + p1.y()) * (p2.x() - p1.x()) / 2;
        const qreal lato = DistanzaPtPtDbl(p1, p2);
        perimetro += lato;
        if (i < n - 1)
            lunghezzaAperta += lato;

        const QPointF a = p1 - origine;
        const QPointF b = p2 - origine;
        const qreal prodotto = a.x() * b.y() - b.x() * a.y();
        doppiaArea += prodotto;
        momento += (a + b) * prodotto;
    }

    const QRectF box = pol.boundingRect();
    const qreal scala2 = box.width() * box.width() + box.height() * box.height();
    if (std::abs(doppiaArea) > kAreaNulla * scala2) {
        m_baricentro = origine + momento / (3 * doppiaArea);
    } else {
        // No area (a point, or vertices in line): the mean of the vertices stands in.
        QPointF somma(0, 0);
        for (const QPointF& p : std::as_const(pol))
            somma += p;
        m_baricentro = somma / n;
    }
    m_area = std::abs(areaTrapezi);
    m_orario = areaTrapezi >= 0;
    m_perimetro = perimetro;
    m_lunghezza = mchiuso ? perimetro : lunghezzaAperta;
}

ClosestEdgeResult utility::closestEdgeWithinTolerance(const QPolygonF& pol, const QPointF& p,
                                                      double tolleranza, bool closed)
{
    ClosestEdgeResult risultato;
    const int n = pol.size();
    if (n < 2)
        return risultato;

    double minima = std::numeric_limits<double>::infinity();
    auto prova = [&](const QPointF& a, const QPointF& b) {
        const QPointF d = b - a;
        const qreal dd = QPointF::dotProduct(d, d);
        QPointF proiezione = a;
        if (dd > 0) {
            const qreal t = std::clamp(QPointF::dotProduct(p - a, d) / dd, 0.0, 1.0);
            proiezione = a + t * d;
        }
        const double distanza = QLineF(p, proiezione).length();
        if (distanza < minima) {
            minima = distanza;
            risultato.edge = QLineF(a, b);
            risultato.nearestPoint = proiezione;
        }
    };
    for (int i = 0; i < n - 1; ++i)
        prova(pol.at(i), pol.at(i + 1));
    if (closed)
        prova(pol.at(n - 1), pol.at(0));
    risultato.usable = minima <= tolleranza;
    return risultato;
}

QPolygonF utility::invertOrder(const QPolygonF& polygon)
{
    QPolygonF inverso = polygon;
    std::reverse(inverso.begin(), inverso.end());
    return inverso;
}

// Each list is reversed (and below, rotated) on its own: with lists of equal length, as
// callers keep them, every height stays with its vertex, and other lengths cannot overrun.
void utility::reversePolygon(QPolygonF& polygon, QVector<qreal>& zValue)
{
    std::reverse(polygon.begin(), polygon.end());
    std::reverse(zValue.begin(), zValue.end());
}

void utility::scorriVerticiMeno(QPolygonF& poli, QVector<qreal>& mz)
{
    if (!poli.isEmpty())
        std::rotate(poli.begin(), poli.begin() + 1, poli.end());
    if (!mz.isEmpty())
        std::rotate(mz.begin(), mz.begin() + 1, mz.end());
}

// ---------------------------------------------------------------------------
// Geometry: lines of the segment compaction

bool utility::unionLines(const QLineFEx& line1, const QLineFEx& line2, QLineFEx& resultLine, qreal eps)
{
    const QPointF P1 = line1.p1(), P2 = line1.p2();
    const QPointF Q1 = line2.p1(), Q2 = line2.p2();
    if (DistanzaPtRettaDbl(Q2, line1) > kCollinearitaUnione
        || DistanzaPtRettaDbl(Q1, line1) > kCollinearitaUnione)
        return false;
    const bool sovrapposte = PtInternoSegDblEps(Q2, line1, eps) || PtInternoSegDblEps(Q1, line1, eps)
        || PtInternoSegDblEps(P2, line2, eps) || PtInternoSegDblEps(P1, line2, eps);
    if (!sovrapposte)
        return false;

    QLineF unione(P1, P2);
    for (const QLineF& candidata : {QLineF(Q1, Q2), QLineF(P1, Q1), QLineF(P2, Q2), QLineF(P1, Q2),
                                    QLineF(P2, Q1)}) {
        if (candidata.length() > unione.length())
            unione = candidata;
    }
    resultLine.setPoints(unione.p1(), unione.p2());
    return true;
}

bool utility::unionAdjoiningLines(const QLineFEx& line1, const QLineFEx& line2, QLineFEx& resultLine,
                                  qreal angmin, qreal eps)
{
    // Opposite directions count as parallel.
    const qreal angolo = normalizzaIntervallo(line1.angleTo(line2), kSemiangoloMin, kSemiangoloMax);
    if (!(std::abs(angolo) < angmin))
        return false;
    const QPointF P1 = line1.p1(), P2 = line1.p2();
    const QPointF Q1 = line2.p1(), Q2 = line2.p2();
    const bool vicine = DistanzaPtPtDbl(P1, Q1) < eps || DistanzaPtPtDbl(P2, Q2) < eps
        || DistanzaPtPtDbl(P1, Q2) < eps || DistanzaPtPtDbl(P2, Q1) < eps;
    if (!vicine)
        return false;

    QLineF unione(P1, Q1);
    for (const QLineF& candidata : {QLineF(P1, Q2), QLineF(P2, Q1), QLineF(P2, Q2)}) {
        if (candidata.length() > unione.length())
            unione = candidata;
    }
    resultLine.setPoints(unione.p1(), unione.p2());
    return true;
}

// ---------------------------------------------------------------------------
// Geometry: space and transforms

QVector3D utility::Q3Point3D_CrossProductTri(const QVector3D& a, const QVector3D& b, const QVector3D& c)
{
    return QVector3D::crossProduct(b - a, c - a);
}

float utility::shortest_distance(float x1, float y1, float z1, float a, float b, float c, float d)
{
    const float norma = std::sqrt(a * a + b * b + c * c);
    if (norma == 0.0f) {
        // 0x + 0y + 0z + d = 0 holds for every point when d is 0, for none otherwise.
        return d == 0.0f ? 0.0f : std::numeric_limits<float>::infinity();
    }
    return std::abs(a * x1 + b * y1 + c * z1 + d) / norma;
}

bool utility::isPointInsidePolygons(const QVector<poly3D>& listPolygon3D,
                                    const Ogre::Vector<3, float>& point)
{
    // Ogre's y is up: the plan is its x-z plane.
    const QPointF pianta(point.x, point.z);
    for (const poly3D& p : listPolygon3D) {
        if (p.pol.containsPoint(pianta, Qt::OddEvenFill) && p.zMin < point.y && point.y < p.zMax)
            return true;
    }
    return false;
}

QRectF utility::projectToZ0(const Ogre::AxisAlignedBox& aligBox)
{
    if (aligBox.isNull())
        return QRectF();
    if (aligBox.isInfinite()) // Ogre keeps no corners for it: it covers the whole plan
        return QRectF(QPointF(-kInfinitoDbl, -kInfinitoDbl), QPointF(kInfinitoDbl, kInfinitoDbl));
    const Ogre::Vector3& minimo = aligBox.getMinimum();
    const Ogre::Vector3& massimo = aligBox.getMaximum();
    const QPolygonF angoli({QPointF(minimo.x, minimo.z), QPointF(massimo.x, minimo.z),
                            QPointF(massimo.x, massimo.z), QPointF(minimo.x, massimo.z)});
    return angoli.boundingRect();
}

void utility::scaleTrasformazione(const QTransform& trans, qreal& scalaX, qreal& scalaY)
{
    scalaX = std::sqrt(trans.m11() * trans.m11() + trans.m12() * trans.m12());
    scalaY = std::sqrt(trans.m21() * trans.m21() + trans.m22() * trans.m22());
    const int segnoDeterminante = calcStatic::sgn(trans.m11() * trans.m22() - trans.m12() * trans.m21());
    scalaX *= segnoDeterminante;
    scalaY *= segnoDeterminante;
    if (calcStatic::sgn(trans.m11()) != calcStatic::sgn(trans.m22()))
        scalaY = -scalaY;
}

// ---------------------------------------------------------------------------
// Sorting

void utility::QuickSortDbl(QVector<qreal>& vt, int da, int a)
{
    // Positions outside the vector are not there to sort.
    da = std::max(da, 1);
    a = std::min(a, int(vt.size()));
    if (da >= a)
        return;
    const qreal perno = vt.at((da + a) / 2 - 1);
    int i = da;
    int j = a;
    do {
        while (vt.at(i - 1) < perno)
            ++i;
        while (perno < vt.at(j - 1))
            --j;
        if (i <= j) {
            std::swap(vt[i - 1], vt[j - 1]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (da < j)
        QuickSortDbl(vt, da, j);
    if (i < a)
        QuickSortDbl(vt, i, a);
}

void utility::OrdinaVettoreDbl(QVector<qreal>& vt, int maxEl)
{
    QuickSortDbl(vt, 1, maxEl);
}
