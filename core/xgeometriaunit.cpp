/*
 * Computes with points, lines, circles and polygons: comparisons, distances, sides, angles,
 * parallels, bisectors, intersections and outline clean-up. The functions keep no state between
 * calls; they return results or write them through reference parameters, and polygon offsetting
 * and cleaning also report problems by message or log. Side tests and the choice of a bisector's
 * direction rest on one cross product, and polygon offsetting builds on the band edges of a single
 * segment. Angles are in radians, except where QLineF::angle or a parameter in degrees is used.
 * The y axis grows down the screen, so "left" here is the side with a positive cross product, not
 * the left seen on screen.
 */
#include "core/xgeometriaunit.h"

#include "core/categorielog.h"
#include "core/globalrecords.h"
#include "core/utilitytavem.h"
#include "scene/qlinefex.h"

#include <QCryptographicHash>
#include <QImage>
#include <QObject>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The tolerances are part of each function's behaviour: callers compare against them.
constexpr qreal kUgualeCoordinata = kTolleranzaZero; // coordinate equality
constexpr qreal kEstensione = kZeroExt6;              // extents and collinearity
constexpr qreal kQuasiVerticale = kZeroExt7;          // the parallel-line builders
constexpr qreal kVerticalePendenza = 1e-12;           // slope of a vertical line
constexpr qreal kAngoloPieno = kRad360 - kZeroExt7;   // closer to a full turn counts as none
constexpr qreal kCerchioDegenere = kZeroExt7;         // squared length of a usable chord
constexpr qreal kParalleleGradi = kZeroExt4;          // bisector: lines this close in angle are parallel
constexpr qreal kLunghezzaBisettrice = 1e11;          // a bisector long enough to cross everything
constexpr qreal kEstensioneBisettriceParallele = 100; // how far the mid line is carried out each way

// Twice the signed area of the triangle A, B, P: its sign tells the side of AB and zero means P is
// in line. For A(0,0), B(1,0), P(0,1) it is 1, which the side tests call left although P is drawn
// below the line.
qreal crossProduct(const QPointF& A, const QPointF& B, const QPointF& P)
{
    return (B.x() - A.x()) * (P.y() - A.y()) - (B.y() - A.y()) * (P.x() - A.x());
}

// Qt's fuzzy point comparison: QPointF's == compares each coordinate with qFuzzyCompare,
// or within 1e-12 when one of them is zero.
bool puntiFuzzyUguali(const QPointF& a, const QPointF& b)
{
    return a == b;
}

QPointF puntoMedio(const QPointF& a, const QPointF& b)
{
    return (a + b) / 2.0;
}

// A line runs "forward" when it goes towards smaller x, or up the screen when vertical.
bool lineaInAvanti(const QLineF& L)
{
    if (std::abs(L.x1() - L.x2()) < kUgualeCoordinata)
        return L.y1() > L.y2();
    return L.x1() > L.x2();
}

// Inside along one axis. An extent with room inside it must hold the coordinate more than
// eps inside its ends; a (near) zero extent, across an axis-parallel segment, has no inside
// at all, so there the coordinate only needs to lie on it within the tolerance.
bool internoAsse(qreal c, qreal a, qreal b, qreal eps, bool conInterno)
{
    const qreal lo = std::min(a, b);
    const qreal hi = std::max(a, b);
    if (conInterno)
        return c - eps > lo && hi > c + eps;
    const qreal tol = std::max(eps, kEstensione);
    return c + tol >= lo && hi >= c - tol;
}
}

// ---------------------------------------------------------------------------
// Points, indices and small values.

void SetPtDbl(QPointF& P, qreal x, qreal y)
{
    P = QPointF(x, y);
}

void SetSeg2PtDbl(QLineF& L, const QPointF& A, const QPointF& B)
{
    L = QLineF(A, B);
}

void OffsetPtDbl(QPointF& P, qreal dx, qreal dy)
{
    P += QPointF(dx, dy);
}

void BaricentroSegDbl(const QLineF& L, QPointF& M)
{
    M = puntoMedio(L.p1(), L.p2());
}

int AssolutoInt(int a)
{
    return std::abs(a);
}

// Works on indices that start from 1, so 0 wraps to n: with n = 5, 5 + 1 gives 1 and 1 - 1 gives
// 5. It corrects by a single turn, so a + b must lie above -n and not beyond 2n.
short IndiceCiclicoInt(short a, short b, short n)
{
    int d = a + b;
    if (d <= 0)
        d += n;
    if (d > n)
        d -= n;
    return short(d);
}

QPointF estremoLinea(const QLineF& L, bool second)
{
    return second ? L.p2() : L.p1();
}

// Wraps v into the range from lo up to, but not including, hi. In 0..360, 370 becomes 10, -90
// becomes 270 because floor rounds down to -1, and 360 becomes 0.
qreal normalizzaIntervallo(qreal v, qreal lo, qreal hi)
{
    const qreal ampiezza = hi - lo;
    if (ampiezza == 0) // an empty interval holds only its start
        return lo;
    return v - lo - std::floor((v - lo) / ampiezza) * ampiezza + lo;
}

QVector2D ruotaPuntoFloat(QVector2D P, float angle, QVector2D O, QVector2D S)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // A zero tile size has no offset to scale: leave that term out rather than divide by 0.
    const float ox = S.x() != 0.0f ? O.x() / S.x() : 0.0f;
    const float oy = S.y() != 0.0f ? O.y() / S.y() : 0.0f;
    // The offset comes off after the rotation, so it acts along the fixed axes and does not turn
    // with the point.
    return QVector2D(P.x() * c - P.y() * s - ox, P.x() * s + P.y() * c - oy);
}

// ---------------------------------------------------------------------------
// Comparisons.

bool PuntiUgualiDbl(const QPointF& A, const QPointF& B)
{
    return std::abs(A.x() - B.x()) < kUgualeCoordinata && std::abs(A.y() - B.y()) < kUgualeCoordinata;
}

// Not the exact negation of PuntiUgualiDbl: both comparisons are strict, so a difference equal to
// the tolerance makes both functions return false.
bool PuntiDiversiDbl(const QPointF& A, const QPointF& B)
{
    return std::abs(A.x() - B.x()) > kUgualeCoordinata || std::abs(A.y() - B.y()) > kUgualeCoordinata;
}

bool PuntiUgualiEpsDbl(const QPointF& A, const QPointF& B, qreal eps)
{
    return std::abs(A.x() - B.x()) < eps && std::abs(A.y() - B.y()) < eps;
}

bool OrdinaEstremiCm(QPointF& A, QPointF& B)
{
    if (std::abs(A.x() - B.x()) < kUgualeCoordinata) {
        // When the two x differ by less than the tolerance, y alone decides the order. Levelling x
        // first keeps rounding noise from remaining between the ends, but it means A can change
        // even when the function returns false.
        A.setX(B.x());
        if (A.y() > B.y()) {
            std::swap(A, B);
            return true;
        }
        return false;
    }
    if (A.x() > B.x()) {
        std::swap(A, B);
        return true;
    }
    return false;
}

bool OrdinaSegmentoCm(QLineF& L)
{
    QPointF a = L.p1();
    QPointF b = L.p2();
    const bool scambiati = OrdinaEstremiCm(a, b);
    L.setPoints(a, b);
    return scambiati;
}

// Compares vertex by vertex from index 0, so the same outline started at another corner or listed
// the other way round counts as different. Two empty polygons are equal.
bool PoligoniUgualiDbl(const QPolygonF& A, const QPolygonF& B)
{
    if (A.size() != B.size())
        return false;
    for (int i = 0; i < A.size(); ++i) {
        if (!puntiFuzzyUguali(A.at(i), B.at(i)))
            return false;
    }
    return true;
}

bool areImagesEqual(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    // Two null images have the same size and format and both hash to an empty array, so they
    // compare as equal.
    return imageHash(a) == imageHash(b);
}

QByteArray imageHash(const QImage& image)
{
    if (image.isNull())
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Md5);
    // Format and size go into the digest ahead of the pixels, because different shapes can hold
    // the same bytes: 4 by 8 and 8 by 4 images of 8-bit pixels both take 32 bytes.
    const char formato = char(image.format());
    const qint32 larghezza = image.width();
    const qint32 altezza = image.height();
    hash.addData(QByteArrayView(&formato, 1));
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(&larghezza), sizeof larghezza));
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(&altezza), sizeof altezza));
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    return hash.result();
}

// ---------------------------------------------------------------------------
// Distances, sides, slopes.

qreal DistanzaPtPtDbl(const QPointF& A, const QPointF& B)
{
    // The coordinates are narrowed to float before the subtraction, so the result has single
    // precision: near 100000 neighbouring floats are 1/128 apart, and distances come out in steps
    // of that size.
    const float dx = float(B.x()) - float(A.x());
    const float dy = float(B.y()) - float(A.y());
    return qreal(std::hypot(dx, dy));
}

// Measures to the endless line through L, not to the segment: the cross product is the area of a
// parallelogram, and dividing it by the length of its base leaves the height. A zero-length L is
// treated as a point.
qreal DistanzaPtRettaDbl(const QPointF& P, const QLineF& L)
{
    const qreal lunghezza = L.length();
    if (lunghezza == 0)
        return QLineF(P, L.p1()).length();
    return std::abs(L.dy() * (P.x() - L.x1()) - L.dx() * (P.y() - L.y1())) / lunghezza;
}

qreal DistanzaConSegnoPtRettaDbl(const QPointF& P, const QLineF& L)
{
    if (L.x1() == L.x2())
        return P.x() - L.x2();
    const qreal m = (L.y2() - L.y1()) / (L.x2() - L.x1());
    // The sign does not depend on the direction of L: it is positive when P has a smaller y than
    // the line at the same x. P(0,-3) against the x axis gives 3. For a vertical line, handled
    // above, positive means a larger x.
    return (P.x() * m - P.y() + L.y1() - L.x1() * m) / std::sqrt(m * m + 1);
}

qreal PosizionePtRettaDbl(const QPointF& P, const QPointF& A, const QPointF& B)
{
    return crossProduct(A, B, P);
}

bool Destra(const QPointF& P, const QPointF& A, const QPointF& B)
{
    return crossProduct(A, B, P) < 0;
}

bool DestraLineaDbl(const QPointF& P, const QLineF& L)
{
    return crossProduct(L.p1(), L.p2(), P) < 0;
}

bool Sinistra(const QPointF& P, const QPointF& A, const QPointF& B)
{
    return crossProduct(A, B, P) > 0;
}

bool sinistraTrePunti(const QPointF& P1, const QPointF& P2, const QPointF& P3)
{
    return crossProduct(P1, P2, P3) > 0;
}

qreal PendenzaRettaDbl(const QLineF& L)
{
    // A nearly vertical line gets a signed infinity instead of a huge quotient. A zero-length line
    // also lands here and yields the negative one, since y2 is not greater than y1.
    if (std::abs(L.dx()) <= kVerticalePendenza)
        return L.y2() > L.y1() ? kInfinitoDbl : -kInfinitoDbl;
    return L.dy() / L.dx();
}

// Both ends must be near the endless line through L, so S may lie far beyond the ends of L and
// still qualify.
bool SegmentoSuRettaDbl(const QLineF& S, const QLineF& L, qreal eps)
{
    return DistanzaPtRettaDbl(S.p1(), L) < eps && DistanzaPtRettaDbl(S.p2(), L) < eps;
}

// ---------------------------------------------------------------------------
// Containment.

bool PtInternoSegDbl(const QPointF& P, const QLineF& L)
{
    return P.x() + kEstensione > std::min(L.x1(), L.x2()) && std::max(L.x1(), L.x2()) > P.x() - kEstensione
        && P.y() + kEstensione > std::min(L.y1(), L.y2()) && std::max(L.y1(), L.y2()) > P.y() - kEstensione;
}

bool PtEsternoSegDbl(const QPointF& P, const QLineF& L)
{
    return !PtInternoSegDbl(P, L);
}

// Like PtInternoSegDbl, it assumes that P is on the line of L. For (0,0)-(10,0) and eps 1, x must
// be strictly between 1 and 9, while y only has to stay within the tolerance of 0.
bool PtInternoSegDblEps(const QPointF& P, const QLineF& L, qreal eps)
{
    // The box shrunk by eps has no inside across a horizontal or vertical segment (nor
    // across one too flat for 2·eps), which would keep collinear axis-parallel lines from
    // ever merging: along such an axis the point only has to lie on the segment.
    const bool internoX = std::abs(L.dx()) > 2 * eps;
    const bool internoY = std::abs(L.dy()) > 2 * eps;
    if (!internoX && !internoY) // no point of it lies more than eps inside its ends
        return false;
    return internoAsse(P.x(), L.x1(), L.x2(), eps, internoX)
        && internoAsse(P.y(), L.y1(), L.y2(), eps, internoY);
}

bool PtInternoSegAperto(const QPointF& P, const QLineF& L)
{
    // The ends are ruled out first because the box test that follows accepts them.
    if (puntiFuzzyUguali(P, L.p1()) || puntiFuzzyUguali(P, L.p2()))
        return false;
    return PtInternoSegDbl(P, L);
}

bool PtInternoPoligonoDbl(const QPointF& P, const QPolygonF& poly)
{
    // With the odd-even rule, an area that a self-crossing outline winds around twice counts as
    // outside.
    return poly.containsPoint(P, Qt::OddEvenFill);
}

// ---------------------------------------------------------------------------
// Angles.

qreal AngoloDuePuntiDbl(const QPointF& A, const QPointF& B)
{
    if (qFuzzyCompare(A.x(), B.x()))
        return B.y() < A.y() ? kRad270 : kRad90;
    qreal a = std::atan((B.y() - A.y()) / (B.x() - A.x()));
    if (B.x() < A.x())
        a += kRad180;
    else if (B.y() < A.y())
        a += kRad360;
    return a;
}

// The same angle with y negated, so it grows anticlockwise on screen as QLineF::angle does, but in
// radians. From (0,0) to (1,1) it is 315 degrees, where AngoloDuePuntiDbl gives 45.
qreal AngoloDuePuntiSchermoDbl(const QPointF& A, const QPointF& B)
{
    if (qFuzzyCompare(A.x(), B.x()))
        return B.y() > A.y() ? kRad270 : kRad90;
    qreal a = std::atan((A.y() - B.y()) / (B.x() - A.x()));
    if (B.x() < A.x())
        a += kRad180;
    else if (B.y() > A.y())
        a += kRad360;
    return a;
}

// Angle at O swept from OB to OA, so the order matters: A(0,1), O(0,0), B(1,0) gives 90 degrees,
// and exchanging A and B gives 270. A result just short of a full turn becomes 0, because rounding
// on coinciding arms would otherwise read as almost 360.
qreal AngoloTrePuntiDbl(const QPointF& A, const QPointF& O, const QPointF& B)
{
    qreal a = AngoloDuePuntiDbl(O, A) - AngoloDuePuntiDbl(O, B);
    if (a < 0)
        a += kRad360;
    if (a > kAngoloPieno)
        a = 0;
    return a;
}

bool RetteParalleleDbl(const QLineF& L1, const QLineF& L2, qreal tolGradi)
{
    const qreal d = L2.angle() - L1.angle();
    // The two tests around 180 let lines running in opposite directions count as parallel, such as
    // 10 and 190 degrees.
    return std::abs(d) < tolGradi || std::abs(d - 180) < tolGradi || std::abs(d + 180) < tolGradi;
}

qreal InterpolaSuSegmentoDbl(const QLineF& L, qreal a, qreal b, const QPointF& P)
{
    if (a == b)
        return a;
    const qreal dx = L.x2() - L.x1();
    const qreal dy = L.y2() - L.y1();
    // Interpolating along the longer axis keeps the divisor as large as possible. With a = 100 and
    // b = 200 on (0,0)-(10,2), a point with x = 3 gets 130 whatever its y. Points beyond the ends
    // are extrapolated, not clamped.
    if (std::abs(dx) > std::abs(dy))
        return a + (P.x() - L.x1()) * (b - a) / dx;
    if (dy == 0) // a zero-length line: every point is its start
        return a;
    return a + (P.y() - L.y1()) * (b - a) / dy;
}

// ---------------------------------------------------------------------------
// Lines.

bool IntersezioneRettaDbl(const QLineF& L1, const QLineF& L2, QPointF& P)
{
    // An unbounded intersection is accepted too, so P may lie outside both segments; callers that
    // need it inside must check.
    return L1.intersects(L2, &P) != QLineF::NoIntersection;
}

bool IntersezioneSegmentiAngDbl(const QLineF& L1, const QLineF& L2, QPointF& P, qreal tolGradi)
{
    if (RetteParalleleDbl(L1, L2, tolGradi))
        return false;
    return IntersezioneRettaDbl(L1, L2, P);
}

void RettaParallelaDbl(const QPointF& P1, const QPointF& P2, qreal dist, QPointF& Q1, QPointF& Q2)
{
    if (std::abs(P2.x() - P1.x()) > kQuasiVerticale) {
        const qreal s = (P2.y() - P1.y()) / (P2.x() - P1.x());
        const qreal h = std::sqrt(s * s + 1);
        // The shift has length dist and goes to the left of travel as seen on screen: (0,0)-(10,0)
        // with dist 2 moves to y = -2. The vertical case below keeps the same side, so going down
        // moves to larger x.
        const QPointF offset = P1.x() < P2.x() ? QPointF(s * dist / h, -dist / h)
                                               : QPointF(-s * dist / h, dist / h);
        Q1 = P1 + offset;
        Q2 = P2 + offset;
        return;
    }
    const qreal x = P2.y() > P1.y() ? P1.x() + dist : P1.x() - dist;
    Q1 = QPointF(x, P1.y());
    Q2 = QPointF(x, P2.y());
}

void SpostaSegmentoParalleloDbl(QPointF& P1, QPointF& P2, short side, qreal dist)
{
    // Side 2 gets the opposite shift by passing the ends exchanged, so the segment also comes back
    // reversed: (0,0)-(10,0) moved by 2 becomes (10,2)-(0,2). With a side other than 0 or 2 the
    // points stay as they are.
    QPointF q1, q2;
    if (side == 0)
        RettaParallelaDbl(P1, P2, dist, q1, q2);
    else if (side == 2)
        RettaParallelaDbl(P2, P1, dist, q1, q2);
    else
        return;
    P1 = q1;
    P2 = q2;
}

// The line starts at P, wherever P lies, and runs one way only: for L pointing to larger x it goes
// towards larger y.
void RettaPerpendicolareDbl(const QPointF& P, const QLineF& L, QLineF& out)
{
    const qreal theta = AngoloDuePuntiDbl(L.p1(), L.p2()) + kRad90;
    out = QLineF(P, P + kOffsetLancio * QPointF(std::cos(theta), std::sin(theta)));
}

void BordiParalleliDbl(const QLineF& S, qreal width, QLineF& left, QLineF& right)
{
    const qreal h = width / 2;
    QPointF offsetSinistra, offsetDestra;
    if (std::abs(S.x1() - S.x2()) <= kQuasiVerticale) {
        offsetSinistra = QPointF(S.y2() < S.y1() ? h : -h, 0);
        offsetDestra = QPointF(S.y2() > S.y1() ? h : -h, 0);
    } else {
        const QPointF u = (S.p2() - S.p1()) / S.length();
        offsetSinistra = h * QPointF(-u.y(), u.x());
        offsetDestra = h * QPointF(u.y(), -u.x());
    }
    // The left edge runs from end to start and the right one from start to end, so together they
    // go round the band. For (0,0)-(10,0) and width 4, left is (10,2)-(0,2) and right is
    // (0,-2)-(10,-2). OffsetPoligonoDbl relies on this reversal.
    left = QLineF(S.p2() + offsetSinistra, S.p1() + offsetSinistra);
    right = QLineF(S.p1() + offsetDestra, S.p2() + offsetDestra);
}

void AllungaSegmentoDbl(QLineF& L, qreal x)
{
    // setLength keeps the first point fixed, so the line is turned round to stretch its other end
    // and then turned back. With x = 4, (0,0)-(10,0) becomes (-2,0)-(12,0): x is the total growth.
    L.setLength(L.length() + x / 2);
    L.setPoints(L.p2(), L.p1());
    L.setLength(L.length() + x / 2);
    L.setPoints(L.p2(), L.p1());
}

void BisettriceAngoloDbl(QLineF& out, const QPointF& A, const QLineF& L, const QPointF& P)
{
    const QPointF V = L.p1();
    const qreal e = DistanzaPtPtDbl(P, V);
    const qreal f = DistanzaPtPtDbl(V, A);
    if (e + f == 0) { // all three points coincide: there is no angle to halve
        out = QLineF(V, P);
        return;
    }
    // The bisector of an angle cuts the opposite side in the ratio of the two arms. With V(0,0),
    // P(3,0) and A(0,1) the arms are 3 and 1, so the end point is 3/4 of the way from P to A, at
    // (0.75,0.75).
    out = QLineF(V, P + (A - P) * (e / (e + f)));
}

// Returns 0 when `out` is a half line starting at the crossing, or at the middle between collinear
// lines. For separate parallel lines `out` is the mid line, and the result is 1 if both run the
// same way and 2 if they run opposite ways.
int BisettriceDueRetteDbl(const QLineF& L1, const QLineF& L2, QLineF& out, bool left)
{
    const qreal f = L2.angle() - L1.angle();
    const bool parallele = std::abs(f) < kParalleleGradi || std::abs(f - 180) < kParalleleGradi
        || std::abs(f + 180) < kParalleleGradi;
    QPointF X;
    if (!parallele && IntersezioneRettaDbl(L1, L2, X)) {
        const qreal alfa = (AngoloDuePuntiSchermoDbl(L2.p2(), L2.p1())
                            + AngoloDuePuntiSchermoDbl(L1.p1(), L1.p2())) / 2;
        QPointF fine = X + kLunghezzaBisettrice * QPointF(std::cos(alfa), -std::sin(alfa));
        // Averaging two angles that wrap at a full turn can give the right line but the opposite
        // direction, so the end is mirrored through X when it falls on the wrong side of L1. For
        // (0,0)-(10,0) followed by (10,0)-(10,10), `left` true points into the corner, towards
        // smaller x and larger y.
        if (left != (crossProduct(L1.p1(), L1.p2(), fine) > 0))
            fine = 2 * X - fine;
        out = QLineF(X, fine);
        return 0;
    }

    if (DistanzaPtRettaDbl(L1.p1(), L2) >= kUgualeCoordinata) {
        // The start of one line is paired with the end of the other, which suits lines running
        // opposite ways: (0,0)-(10,0) and (10,4)-(0,4) give the middles (0,2) and (10,2), and
        // `out` goes from (1010,2) to (-990,2)...
        const QPointF M1 = puntoMedio(L1.p1(), L2.p2());
        const QPointF M2 = puntoMedio(L1.p2(), L2.p1());
        out = QLineF(M2 + (M2 - M1) * kEstensioneBisettriceParallele,
                     M1 + (M1 - M2) * kEstensioneBisettriceParallele);
        return lineaInAvanti(L1) == lineaInAvanti(L2) ? 1 : 2;
    }

    // Collinear: the normal through the middle of the gap between them.
    const qreal beta = AngoloDuePuntiSchermoDbl(L2.p1(), L2.p2());
    // The closer pair of ends bounds the gap: for (0,0)-(4,0) and (6,0)-(10,0) the distances are
    // 10 and 2, so M is (5,0).
    const QPointF M = DistanzaPtPtDbl(L1.p1(), L2.p2()) < DistanzaPtPtDbl(L2.p1(), L1.p2())
        ? puntoMedio(L1.p1(), L2.p2())
        : puntoMedio(L2.p1(), L1.p2());
    QPointF fine = M + kLunghezzaBisettrice * QPointF(std::cos(beta + kRad90), -std::sin(beta + kRad90));
    if (left != (crossProduct(L1.p1(), L1.p2(), fine) > 0))
        fine = 2 * M - fine;
    out = QLineF(M, fine);
    return 0;
}

int ContaIntersezioniPoligonoDbl(const QPolygonF& poly, const QLineF& L)
{
    int conteggio = 0;
    const int n = poly.size();
    for (int i = 0; i < n; ++i) {
        // The modulo adds the closing edge. A segment passing exactly through a vertex touches two
        // edges there, so that one point can count twice.
        const QLineF lato(poly.at(i), poly.at((i + 1) % n));
        if (L.intersects(lato, nullptr) == QLineF::BoundedIntersection)
            ++conteggio;
    }
    return conteggio;
}

// P is both input and output: on entry it is the place to search around, and on success it becomes
// the exact crossing. Pairs with the same parent are skipped, and the first match in list order
// wins, not the nearest. On false, P is unchanged.
bool IntersezioneListaLineeDbl(const QList<QLineFEx>& lines, QPointF& P, qreal eps)
{
    for (int i = 0; i < lines.size(); ++i) {
        for (int j = i + 1; j < lines.size(); ++j) {
            if (lines.at(i).parent() == lines.at(j).parent())
                continue;
            QPointF incrocio;
            if (lines.at(i).intersects(lines.at(j), &incrocio) != QLineF::BoundedIntersection)
                continue;
            if (std::abs(P.x() - incrocio.x()) < eps && std::abs(P.y() - incrocio.y()) < eps) {
                P = incrocio;
                return true;
            }
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// Circles.

bool FindLineCircleIntersections(qreal cx, qreal cy, qreal r, const QPointF& P1, const QPointF& P2,
                                 QPointF& I1, QPointF& I2)
{
    const QPointF d = P2 - P1;
    const QPointF f = P1 - QPointF(cx, cy);
    const qreal qa = QPointF::dotProduct(d, d);
    if (qa <= kCerchioDegenere)
        return false;
    // Putting P1 + t·d into the circle's equation gives a quadratic in t. For radius 5 at the
    // origin and the line (-10,3)-(10,3), t is 0.7 and 0.3, so I1 is (4,3) and I2 is (-4,3). I1 is
    // the one further along from P1, and t is not limited to the segment.
    const qreal qb = 2 * QPointF::dotProduct(f, d);
    const qreal qc = QPointF::dotProduct(f, f) - r * r;
    const qreal delta = qb * qb - 4 * qa * qc;
    if (delta < 0)
        return false;
    if (delta == 0) {
        const qreal t = -qb / (2 * qa);
        I1 = I2 = P1 + t * d;
        return true;
    }
    const qreal radice = std::sqrt(delta);
    I1 = P1 + ((-qb + radice) / (2 * qa)) * d;
    I2 = P1 + ((-qb - radice) / (2 * qa)) * d;
    return true;
}

QPolygonF IntersezioniSegmentoCerchioDbl(qreal cx, qreal cy, qreal r, const QPointF& P1,
                                         const QPointF& P2)
{
    QPolygonF punti;
    const QPointF d = P2 - P1;
    const QPointF f = P1 - QPointF(cx, cy);
    const qreal qa = QPointF::dotProduct(d, d);
    const qreal qb = 2 * QPointF::dotProduct(f, d);
    const qreal qc = QPointF::dotProduct(f, f) - r * r;
    const qreal delta = qb * qb - 4 * qa * qc;
    if (qa <= kCerchioDegenere || delta < 0)
        return punti;
    // Here t must lie between the two ends. Shortening the line of the same example to
    // (-10,3)-(0,3) gives t = 1.4 and 0.6, so only (-4,3) is returned.
    auto sulSegmento = [](qreal t) { return t >= 0 && t <= 1; };
    if (delta == 0) {
        const qreal t = -qb / (2 * qa);
        if (sulSegmento(t))
            punti << P1 + t * d;
        return punti;
    }
    const qreal radice = std::sqrt(delta);
    const qreal t1 = (-qb + radice) / (2 * qa);
    const qreal t2 = (-qb - radice) / (2 * qa);
    if (sulSegmento(t1))
        punti << P1 + t1 * d;
    if (sulSegmento(t2))
        punti << P1 + t2 * d;
    return punti;
}

// ---------------------------------------------------------------------------
// Polygons.

void OffsetPoligonoDbl(QPolygonF& poly, qreal dist, bool estremi, int n)
{
    // Only the vertices the polygon has can be offset.
    if (n < 0 || n > poly.size())
        n = poly.size();
    if (n == 0)
        return;

    // Both sides are built in full and the choice comes later, so the winding of the polygon need
    // not be known. `poly` is written only at the end, which leaves it unchanged if coincident
    // vertices stop the work; a repeated closing point counts as such a pair.
    constexpr int kLati = 2; // side 0 the left lines, side 1 the right ones
    QVector<QLineF> linee[kLati] = {QVector<QLineF>(n), QVector<QLineF>(n)};
    for (int k = 0; k < n; ++k) {
        const QLineF lato(poly.at(k), poly.at((k + 1) % n));
        if (std::abs(lato.dx()) < kEstensione && std::abs(lato.dy()) < kEstensione) {
            utility::alertMessage(QObject::tr(
                "Alcuni vertici consecutivi sono coincidenti. Impossibile eseguire l'operazione."));
            return;
        }
        // The width is doubled because BordiParalleliDbl puts each edge half of it away from the
        // segment.
        BordiParalleliDbl(lato, 2 * dist, linee[0][k], linee[1][k]);
    }

    // Where an offset line starts and ends: the left lines run reversed.
    auto offsetInizio = [&](int s, int k) { return s == 0 ? linee[s][k].p2() : linee[s][k].p1(); };
    auto offsetFine = [&](int s, int k) { return s == 0 ? linee[s][k].p1() : linee[s][k].p2(); };

    bool bordiParalleli = false;
    QPolygonF candidati[kLati] = {QPolygonF(n), QPolygonF(n)};
    qreal perimetro[kLati] = {0, 0};
    for (int s = 0; s < kLati; ++s) {
        for (int k = 0; k < n; ++k) {
            const int dopo = (k + 1) % n;
            QPointF vertice;
            if (linee[s][k].intersects(linee[s][dopo], &vertice) == QLineF::NoIntersection) {
                // Edges in line (or folding back) have no crossing: their shared vertex,
                // offset along the first of them, lies on both lines when they are in line.
                bordiParalleli = true;
                vertice = offsetFine(s, k);
            }
            candidati[s][dopo] = vertice;
        }
        if (estremi && n >= 2) {
            // An open outline: its end vertices are offset along their own edges.
            candidati[s][0] = offsetInizio(s, 0);
            candidati[s][n - 1] = offsetFine(s, n - 2);
        }
        for (int k = 0; k < n; ++k)
            perimetro[s] += DistanzaPtPtDbl(candidati[s].at(k), candidati[s].at((k + 1) % n));
    }

    int scelto = 0;
    // A positive dist takes the longer outline and a negative one the shorter. For a 10 by 10
    // square and dist 1 the candidates measure 32 and 48, so the outer one wins; with -1 the inner
    // one does.
    if (dist > 0 ? perimetro[1] > perimetro[0] : perimetro[1] < perimetro[0])
        scelto = 1;
    for (int k = 0; k < n; ++k)
        poly[k] = candidati[scelto].at(k);

    if (bordiParalleli)
        utility::alertMessage(QObject::tr("Alcuni dei bordi sono paralleli!"));
}

void pulisciPoligono(QPolygonF& poly, QVector<qreal>& quote)
{
    if (quote.size() < poly.size()) {
        qCWarning(logCore, "pulisciPoligono: %lld heights for %lld vertices, outline left as it is",
                  qlonglong(quote.size()), qlonglong(poly.size()));
        return;
    }
    // Vertices and heights are matched by index, so they must be removed together.
    auto togli = [&](int i) {
        poly.remove(i);
        quote.remove(i);
    };

    // Going backwards, a removal shifts only vertices already visited, and the size and neighbours
    // are read afresh each time. A vertex goes when it is in line with its neighbours in height as
    // well as in plan: between (0,0) at 0 and (10,10) at 10, (5,5) is dropped at height 5 but
    // stays at height 7.
    for (int j = poly.size() - 1; j >= 0; --j) {
        const int n = poly.size();
        const int iPrec = (j - 1 + n) % n;
        const int iSucc = (j + 1) % n;
        const QPointF prec = poly.at(iPrec);
        const QPointF succ = poly.at(iSucc);
        const QPointF cur = poly.at(j);
        const qreal zPrec = quote.at(iPrec);
        const qreal zSucc = quote.at(iSucc);
        const qreal zCur = quote.at(j);
        const qreal h = prec.x() - succ.x();
        const qreal g = prec.y() - succ.y();
        const qreal m = zPrec - zSucc;
        bool allineato = false;
        if (std::abs(h) > kEstensione) {
            // t is the position along the line through the neighbours, taken on the first axis
            // with a usable extent to avoid dividing by nearly zero. It is not limited to 0..1, so
            // the tip of a spike folding back on the same line is removed too.
            const qreal t = (cur.x() - succ.x()) / h;
            allineato = std::abs(g * t + succ.y() - cur.y()) < kEstensione
                && std::abs(m * t + zSucc - zCur) < kEstensione;
        } else if (std::abs(g) > kEstensione) {
            const qreal t = (cur.y() - succ.y()) / g;
            allineato = std::abs(h * t + succ.x() - cur.x()) < kEstensione
                && std::abs(zCur - (m * t + zSucc)) < kEstensione;
        } else if (std::abs(m) > kEstensione) {
            const qreal t = (zCur - zSucc) / m;
            allineato = std::abs(h * t + succ.x() - cur.x()) < kEstensione
                && std::abs(g * t + succ.y() - cur.y()) < kEstensione;
        }
        if (allineato)
            togli(j);
    }

    // Neighbours at the same point are merged whatever their heights, and the height of the
    // earlier one remains. The check after this loop does the same for the last and first vertex.
    for (int k = poly.size() - 2; k >= 0; --k) {
        if (utility::myFuzziComparePointF(poly.at(k), poly.at(k + 1)))
            togli(k + 1);
    }

    if (poly.size() > 1 && utility::myFuzziComparePointF(poly.first(), poly.last()))
        togli(poly.size() - 1);
}

QPolygonF togliPuntoChiusura(const QPolygonF& poly, qreal tol)
{
    QPolygonF copia = poly;
    if (copia.size() > 1) {
        const QPointF d = copia.last() - copia.first();
        // Comparing squares avoids a square root. At most one point is removed, even if several
        // lie at the start.
        if (QPointF::dotProduct(d, d) <= tol * tol)
            copia.removeLast();
    }
    return copia;
}

QPolygonF verticiAngolari(const QPolygonF& poly, qreal a, qreal b, qreal tol)
{
    QPolygonF angoli;
    const QPolygonF p = togliPuntoChiusura(poly, tol);
    const int n = p.size();
    if (n <= 2)
        return angoli;
    const qreal tol2 = tol * tol;
    for (int i = 0; i < n; ++i) {
        const QPointF v = p.at(i);
        const QPointF versoPrec = p.at((i - 1 + n) % n) - v;
        const QPointF versoSucc = p.at((i + 1) % n) - v;
        const qreal lPrec2 = QPointF::dotProduct(versoPrec, versoPrec);
        const qreal lSucc2 = QPointF::dotProduct(versoSucc, versoSucc);
        // A side no longer than the tolerance has no reliable direction, so the vertex is passed
        // over.
        if (lPrec2 <= tol2 || lSucc2 <= tol2)
            continue;
        const qreal coseno = QPointF::dotProduct(versoSucc, versoPrec) / std::sqrt(lPrec2 * lSucc2);
        // Rounding can push the cosine slightly past 1, where acos would give NaN, hence the
        // clamp. The angle is unsigned, from 0 to 180: a straight vertex gives 180, and a reflex
        // corner of 270 reads as 90. Vertices at or below a and strictly below b are kept.
        const qreal phi = qRadiansToDegrees(std::acos(std::clamp(coseno, -1.0, 1.0)));
        if (phi < b && phi <= a)
            angoli << v;
    }
    return angoli;
}

// ---------------------------------------------------------------------------
// Line intersection of the sweeps.

namespace {
// Below this the determinant of the two directions means parallel lines, and a line's y
// change means a line along x.
constexpr qreal kDeterminanteNullo = 1e-12;
constexpr qreal kMezzo = 0.5;

// Height of the line at a point of it, interpolated on y, or on x when y hardly changes. Both
// changes being zero would divide by zero; TrovaIntersezione rules that out through its
// determinant before calling.
qreal quotaSullaLinea(const tPunto& p1, const tPunto& p2, const tPunto& punto)
{
    if (std::abs(p2.y - p1.y) <= kDeterminanteNullo)
        return p1.z + (punto.x - p1.x) * (p2.z - p1.z) / (p2.x - p1.x);
    return p1.z + (punto.y - p1.y) * (p2.z - p1.z) / (p2.y - p1.y);
}
}

bool TrovaIntersezione(const tPunto& a1, const tPunto& a2, const tPunto& b1, const tPunto& b2, tPunto& risultato)
{
    // The determinant is zero for parallel lines and also when either line has coincident ends;
    // both return false with `risultato` untouched.
    const qreal den = (b2.x - b1.x) * (a2.y - a1.y) - (b1.y - b2.y) * (a1.x - a2.x);
    if (std::abs(den) <= kDeterminanteNullo)
        return false;
    const qreal o = b2.y * b1.x - b1.y * b2.x;
    const qreal r = a1.y * a2.x - a2.y * a1.x;
    tPunto punto;
    punto.x = (o * (a1.x - a2.x) - (b2.x - b1.x) * r) / den;
    punto.y = ((b1.y - b2.y) * r - o * (a2.y - a1.y)) / den;
    // The lines cross in plan but may pass at different heights, so z is the mean of the two.
    // (0,0,0)-(10,10,10) and (0,10,20)-(10,0,20) meet at (5,5), with heights 5 and 20, giving
    // 12.5.
    punto.z = (quotaSullaLinea(a1, a2, punto) + quotaSullaLinea(b1, b2, punto)) * kMezzo;
    risultato = punto;
    return true;
}
