// The toolbox's geometry and the line record it merges: projections, polygon orientation,
// area and centroid, the segment-compaction merges, and the single-precision numbers the
// snapping relies on.
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "scene/qlinefex.h"
#include "tests/testrunner.h"

#include <OgreAxisAlignedBox.h>
#include <OgreVector.h>

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QRandomGenerator>
#include <QTest>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tst_geometryutility {
namespace {

// Tests each axis on its own, so the accepted zone is a square of half-width tol around b, borders
// included. A NaN coordinate makes the comparison false, so a broken result cannot pass as near.
bool vicini(const QPointF& a, const QPointF& b, qreal tol)
{
    return std::abs(a.x() - b.x()) <= tol && std::abs(a.y() - b.y()) <= tol;
}

// Builds the text printed when a merge test fails. The line record passes as a plain QLineF here,
// so its owner, colour and width are not in the message.
QString testo(const QLineF& l)
{
    // arg() writes a double with six significant digits, so two lines that differ beyond the sixth
    // digit print alike even though the comparison told them apart.
    return QStringLiteral("(%1, %2)-(%3, %4)").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
}

// Owners are compared by identity only and never dereferenced here.
int g_proprietari[2] = {};
// Turns the address of one of two ints into an owner pointer: distinct for 0 and 1 and never null,
// which is all an identity check needs. The index must be 0 or 1, and following the pointer would
// read an int as if it were an element.
CTipiElementi* proprietario(int i)
{
    return reinterpret_cast<CTipiElementi*>(&g_proprietari[i]);
}

class TestUtilityGeometria : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // --- points and lines ----------------------------------------------------

    void distanceIsSinglePrecision()
    {
        // The nearest float to 0.1, widened to double, is about 0.1000000015. That is some 1.5e-8
        // off in relative terms, far beyond QCOMPARE's 1e-12 for doubles, so the result matches
        // 0.1f and not 0.1.
        const qreal d = utility::DistanzaPtPtDbl(QPointF(0, 0), QPointF(0.1, 0));
        QCOMPARE(d, qreal(0.1f));
        QVERIFY(d != 0.1);
    }

    // Two functions are held to the same foot of the perpendicular, and the distance must agree
    // with it: from (3, 4) to (3, 0) is 4.
    void feetOfPerpendiculars()
    {
        const QLineF asse(0, 0, 10, 0);
        QCOMPARE(utility::IntersectPerp(asse, QPointF(3, 4)), QPointF(3, 0));
        QCOMPARE(utility::orthogonalProjection(asse, QPointF(3, 4)), QPointF(3, 0));
        QCOMPARE(utility::distancePointToLine(QPointF(3, 4), asse), 4.0);
        // A zero-length line has only its one point.
        const QLineF punto(2, 2, 2, 2);
        // With no direction to project on, a plain projection would divide 0 by 0. The expected
        // answer is the point itself, and the distance becomes point to point: (5, 6) to (2, 2) is
        // 3 across and 4 up, hence 5.
        QCOMPARE(utility::IntersectPerp(punto, QPointF(5, 6)), QPointF(2, 2));
        QCOMPARE(utility::orthogonalProjection(punto, QPointF(5, 6)), QPointF(2, 2));
        QCOMPARE(utility::distancePointToLine(QPointF(5, 6), punto), 5.0);
    }

    void constructedPoints()
    {
        const QLineF asse(0, 0, 10, 0);
        // The segment starts at the given point and keeps the axis length of 10, turned from +x to
        // +y. The direction matters: ending at (1, -9) would fail.
        QCOMPARE(utility::orthogonalSegment(asse, QPointF(1, 1)), QLineF(1, 1, 1, 11));
        // This result and the next both lie 5 from (1, 1), which is also the distance between the
        // two points passed in (3, 4, 5). Here the step goes across the axis towards negative y,
        // below it goes back along the axis towards negative x.
        QCOMPARE(utility::findOrthogonalPoint(asse, QPointF(4, 5), QPointF(1, 1)), QPointF(1, -4));
        QCOMPARE(utility::findParallePoint(asse, QPointF(4, 5), QPointF(1, 1)), QPointF(-4, 1));
        QPointF polare;
        // The result comes back through the last argument: 10 units from (1, 1) at a right angle
        // gives (1, 11). The cosine of a right angle is about 6e-17 in doubles, not 0, which is
        // why the check allows 1e-12.
        utility::PtPolareRadDbl(QPointF(1, 1), 10, kRad90, polare);
        QVERIFY(vicini(polare, QPointF(1, 11), 1e-12));
        // The corners arrive in mixed order. A QRectF built straight from them would have width 2
        // - 5 = -3; the expected one starts at the smaller x and y and measures 3 by 6.
        QCOMPARE(utility::orientedRectF(QPointF(5, 1), QPointF(2, 7)), QRectF(2, 1, 3, 6));
        QLineF l(1, 2, 3, 4);
        utility::swapLine(l);
        QCOMPARE(l, QLineF(3, 4, 1, 2));
    }

    // The point keeps its larger component, measured along the direction or along its normal, and
    // loses the other. At angle 0, (10, 3) keeps the 10 and drops the 3, while (3, 10) moves to
    // the normal and becomes (0, 10).
    void constrainedPoint_data()
    {
        QTest::addColumn<qreal>("angle");
        QTest::addColumn<QPointF>("input");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("along the direction") << 0.0 << QPointF(10, 3) << QPointF(10, 0);
        QTest::newRow("along the normal") << 0.0 << QPointF(3, 10) << QPointF(0, 10);
        // The turned direction is the case where rounding shows: a cosine of 6e-17 times 10 would
        // leave an x of about 6e-16.
        QTest::newRow("vertical direction") << kRad90 << QPointF(3, 10) << QPointF(0, 10);
    }
    void constrainedPoint()
    {
        QFETCH(qreal, angle);
        QFETCH(QPointF, input);
        QFETCH(QPointF, expected);
        const QPointF r = utility::VincolaPunto(QPointF(0, 0), angle, input);
        // Exactly on the axis, not a rounding hair off it.
        QCOMPARE(r.x(), expected.x());
        // QCOMPARE on doubles is relative, so an expected 0 is matched by 0 alone and a tiny
        // remainder fails the row.
        QCOMPARE(r.y(), expected.y());
    }

    void fuzzyComparisons()
    {
        QVERIFY(!utility::comparePointFuzzy(QPointF(0, 0), QPointF(0, 1e-300))); // 0 never fuzzy-equals non-zero
        // The tolerance here is relative: 1e-11 on 100 is 1e-13, inside Qt's 1e-12. The next
        // function uses an absolute one instead, which is why it accepts 1e-300 against 0 and
        // refuses 2e-6.
        QVERIFY(utility::comparePointFuzzy(QPointF(100, 100), QPointF(100 + 1e-11, 100)));
        QVERIFY(utility::myFuzziComparePointF(QPointF(0, 0), QPointF(0, 1e-300)));
        QVERIFY(!utility::myFuzziComparePointF(QPointF(0, 0), QPointF(2e-6, 0)));
        QVERIFY(!utility::myFuzzyCompare(0, kZeroExt6)); // strict
        QVERIFY(utility::myFuzzyCompare(1, 1.05, 0.1));
    }

    void mapsLinesThroughItems()
    {
        // The item needs no scene, since its own position is enough for the mapping: (10, 20) is
        // added to both ends, so (5, 5) becomes (15, 25), and the way back subtracts it.
        QGraphicsRectItem item(0, 0, 10, 10);
        item.setPos(10, 20);
        const QLineF l(0, 0, 5, 5);
        QCOMPARE(utility::mapToSceneLine(l, &item), QLineF(10, 20, 15, 25));
        QCOMPARE(utility::mapFromSceneLine(QLineF(10, 20, 15, 25), &item), l);
        // Without an item the line comes back unchanged, so a caller may pass coordinates that are
        // already in the scene.
        QCOMPARE(utility::mapToSceneLine(l, nullptr), l);
    }

    void pixelToleranceInScene()
    {
        // The view is declared after the scene and so is destroyed before it. At scale 2 one scene
        // unit covers two pixels, so 10 pixels are 5 scene units.
        QGraphicsScene scene(0, 0, 1000, 1000);
        QGraphicsView view(&scene);
        view.resize(200, 200);
        view.scale(2, 2);
        QVERIFY(std::abs(utility::pixelToSceneTolerance(&view, 10) - 5) < 1e-9);
        // A missing view gives a tolerance of 0 rather than the pixel count taken as scene units.
        QCOMPARE(utility::pixelToSceneTolerance(nullptr, 10), 0.0);
    }

    // --- circles -------------------------------------------------------------

    void pointOnCircumference_data()
    {
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<qreal>("tolerance");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("on");
        // 10.5, 9.5 and 0.5 are exact in binary, so the two included bounds can be tested right on
        // the edge without rounding deciding the result.
        QTest::newRow("outer bound included") << 10.0 << 0.5 << QPointF(10.5, 0) << true;
        QTest::newRow("inner bound included") << 10.0 << 0.5 << QPointF(0, -9.5) << true;
        QTest::newRow("outside") << 10.0 << 0.5 << QPointF(10.6, 0) << false;
        // The centre is 1 away from a circle of radius 1, which a bare |distance - radius| <= 3
        // would accept. The expected false means a tolerance wider than the radius must not
        // swallow the centre, while (2.5, 0), 1.5 off the circle, still counts.
        QTest::newRow("tolerance above radius: centre still out") << 1.0 << 3.0 << QPointF(0, 0) << false;
        QTest::newRow("tolerance above radius: ring") << 1.0 << 3.0 << QPointF(2.5, 0) << true;
    }
    void pointOnCircumference()
    {
        QFETCH(qreal, radius);
        QFETCH(qreal, tolerance);
        QFETCH(QPointF, point);
        QFETCH(bool, on);
        QCOMPARE(utility::isPointOnCircumference(QPointF(0, 0), radius, point, tolerance), on);
    }

    void circleCrossingNearestToEnd()
    {
        const QPointF c(0, 0);
        // The whole line is intersected, not just the segment: (10, 0) lies beyond the end at (5,
        // 0). It wins because it is 5 from that end, whereas (-10, 0) is 15 away. The next line
        // swaps the sides, showing that the second point decides and not the sign of x.
        QCOMPARE(utility::closestCircleSegmentIntersection(c, 10, QPointF(-20, 0), QPointF(5, 0)), QPointF(10, 0));
        QCOMPARE(utility::closestCircleSegmentIntersection(c, 10, QPointF(20, 0), QPointF(-5, 0)), QPointF(-10, 0));
        // The line y = 20 misses a circle of radius 10. The answer is then (0, 0), with nothing in
        // the returned point to mark it as no crossing.
        QCOMPARE(utility::closestCircleSegmentIntersection(c, 10, QPointF(-20, 20), QPointF(20, 20)), QPointF(0, 0));
        const QPointF degenere = utility::closestCircleSegmentIntersection(c, 10, QPointF(3, 3), QPointF(3, 3));
        QCOMPARE(degenere, QPointF(0, 0)); // no line through one point, and no NaN
    }

    // --- polygons ------------------------------------------------------------

    void areaAndOrientation_data()
    {
        QTest::addColumn<QPolygonF>("poly");
        QTest::addColumn<double>("area");
        QTest::addColumn<bool>("counterClockwise");
        QTest::addColumn<bool>("clockwiseFast");
        // The area is signed: these vertices give +100 and the same ones reversed give -100. The
        // names of the turns assume y pointing up; on a y-down screen they look the other way
        // round.
        const QPolygonF antiorario({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10), QPointF(0, 10)});
        QPolygonF orario = antiorario;
        std::reverse(orario.begin(), orario.end());
        QTest::newRow("counter-clockwise (y up)") << antiorario << 100.0 << true << false;
        QTest::newRow("clockwise (y up)") << orario << -100.0 << false << true;
        QTest::newRow("empty") << QPolygonF() << 0.0 << false << false;
        // With no area, neither orientation test is true, so one must not be used as the negation
        // of the other.
        QTest::newRow("two vertices") << QPolygonF({QPointF(0, 0), QPointF(5, 5)}) << 0.0 << false << false;
        // Counter-clockwise overall, but its first three vertices turn the other way:
        // the fast test reads only those.
        QTest::newRow("concave, first turn against")
            << QPolygonF({QPointF(10, 10), QPointF(5, 3), QPointF(0, 10), QPointF(0, 0), QPointF(10, 0)})
            << 65.0 << true << true;
    }
    void areaAndOrientation()
    {
        QFETCH(QPolygonF, poly);
        QFETCH(double, area);
        QFETCH(bool, counterClockwise);
        QFETCH(bool, clockwiseFast);
        QCOMPARE(utility::polygonArea(poly), area);
        QCOMPARE(utility::isCounterClockwise(poly), counterClockwise);
        // In the concave row the first two edges are (-5, -7) and (-5, 7), whose cross product is
        // -70, so the fast test answers clockwise. The full sum over the outline is +130, giving
        // an area of 65 and the opposite answer. The fast test is therefore reliable on convex
        // outlines only.
        QCOMPARE(utility::isClockwiseFast(poly), clockwiseFast);
    }

    // The area column is unsigned, with the turn in its own column. The perimeter includes the
    // closing side whatever the closed flag says; the length includes it only when the flag is
    // set.
    void areaPerimeterCentroid_data()
    {
        QTest::addColumn<QPolygonF>("poly");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("clockwise");
        QTest::addColumn<QPointF>("centroid");
        QTest::addColumn<qreal>("area");
        QTest::addColumn<qreal>("perimeter");
        QTest::addColumn<qreal>("length");
        // Edges whose two ordinates sum to zero (crossing or lying on the x axis) are
        // where a centroid taken from trapezoids down to the axis divides by zero.
        const QPolygonF rettangolo({QPointF(0, -10), QPointF(40, -10), QPointF(40, 10), QPointF(0, 10)});
        // Reversing the vertices may change the clockwise flag and nothing else: centroid, area
        // and both lengths have to stay as they were.
        QPolygonF rettangoloInverso = rettangolo;
        std::reverse(rettangoloInverso.begin(), rettangoloInverso.end());
        QTest::newRow("rectangle across the x axis")
            << rettangolo << true << false << QPointF(20, 0) << 800.0 << 120.0 << 120.0;
        QTest::newRow("same, other way round")
            << rettangoloInverso << true << true << QPointF(20, 0) << 800.0 << 120.0 << 120.0;
        QTest::newRow("square centred on the origin")
            << QPolygonF({QPointF(-10, -10), QPointF(10, -10), QPointF(10, 10), QPointF(-10, 10)})
            << true << false << QPointF(0, 0) << 400.0 << 80.0 << 80.0;
        const qreal ipotenusa = 30 * std::sqrt(2.0);
        QTest::newRow("triangle with an edge on the x axis")
            << QPolygonF({QPointF(0, 0), QPointF(30, 0), QPointF(0, 30)}) << true << false << QPointF(10, 10)
            << 450.0 << 60 + ipotenusa << 60 + ipotenusa;
        // Checked as two blocks: 20 by 10 centred on (10, 5) and 10 by 10 centred on (5, 15). The
        // weighted mean of x is (200 * 10 + 100 * 5) / 300 = 25/3, and y comes to the same value.
        QTest::newRow("L shape")
            << QPolygonF({QPointF(0, 0), QPointF(20, 0), QPointF(20, 10), QPointF(10, 10), QPointF(10, 20),
                          QPointF(0, 20)})
            << true << false << QPointF(25.0 / 3, 25.0 / 3) << 300.0 << 80.0 << 80.0;
        // The missing side measures about 111.8, so the perimeter is about 261.8 while the length
        // stays at the 150 actually drawn. Area and centroid are those of the closed triangle.
        const qreal chiusura = std::sqrt(100.0 * 100 + 50 * 50);
        QTest::newRow("open polyline still closes for the area")
            << QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 50)}) << false << false
            << QPointF(200.0 / 3, 50.0 / 3) << 2500.0 << 150 + chiusura << 150.0;
        // Zero area leaves nothing to divide by, so the centroid falls back to the mean vertex, (0
        // + 10 + 20) / 3 = 10. The closed length is 20 out and 20 back. A shape without area is
        // reported as clockwise.
        QTest::newRow("vertices in line: mean of the vertices")
            << QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(20, 0)}) << true << true << QPointF(10, 0)
            << 0.0 << 40.0 << 40.0;
        QTest::newRow("single vertex") << QPolygonF({QPointF(5, 5)}) << false << true << QPointF(5, 5) << 0.0
                                       << 0.0 << 0.0;
    }
    void areaPerimeterCentroid()
    {
        QFETCH(QPolygonF, poly);
        QFETCH(bool, closed);
        QFETCH(bool, clockwise);
        QFETCH(QPointF, centroid);
        QFETCH(qreal, area);
        QFETCH(qreal, perimeter);
        QFETCH(qreal, length);
        // The outputs start from values no row expects, with the flag set to the opposite of the
        // right answer, so a function that left one unwritten would fail.
        bool orario = !clockwise;
        QPointF baricentro(-1, -1);
        qreal a = -1, p = -1, l = -1;
        utility::areaPerimetro(poly, closed, orario, baricentro, a, p, l);
        // A NaN would fail the next check too; testing it first gives a division by zero its own
        // message.
        QVERIFY2(std::isfinite(baricentro.x()) && std::isfinite(baricentro.y()), "centroid is a number");
        QVERIFY2(vicini(baricentro, centroid, 1e-9),
                 qPrintable(QStringLiteral("%1, %2").arg(baricentro.x()).arg(baricentro.y())));
        QCOMPARE(orario, clockwise);
        QVERIFY(std::abs(a - area) < 1e-9);
        // Edge lengths are single precision.
        QVERIFY2(std::abs(p - perimeter) < 1e-4, qPrintable(QString::number(p)));
        // Floats near 112 are about 7.6e-6 apart, so 1e-4 leaves room for the rounding of several
        // edges, while the area above is held to 1e-9.
        QVERIFY2(std::abs(l - length) < 1e-4, qPrintable(QString::number(l)));
    }

    // An empty polygon leaves all five outputs as the caller set them, unlike a single vertex,
    // which does write its results. Callers must therefore initialise the variables before the
    // call.
    void areaPerimeterOfEmptyWritesNothing()
    {
        bool orario = true;
        QPointF baricentro(7, 7);
        qreal a = 1, p = 2, l = 3;
        utility::areaPerimetro(QPolygonF(), true, orario, baricentro, a, p, l);
        QCOMPARE(orario, true);
        QCOMPARE(baricentro, QPointF(7, 7));
        QCOMPARE(a, 1.0);
        QCOMPARE(p, 2.0);
        QCOMPARE(l, 3.0);
    }

    void closestEdge()
    {
        const QPolygonF angolo({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)});
        // Halfway between the two edges: the earlier one.
        ClosestEdgeResult r = utility::closestEdgeWithinTolerance(angolo, QPointF(12, -2), 3, false);
        QVERIFY(r.usable);
        QCOMPARE(r.edge, QLineF(0, 0, 10, 0));
        QCOMPARE(r.nearestPoint, QPointF(10, 0));
        // The nearest point on both edges is the shared corner (10, 0), at sqrt(8), about 2.83:
        // inside the tolerance of 3 above, outside the 2 used here.
        QVERIFY(!utility::closestEdgeWithinTolerance(angolo, QPointF(12, -2), 2, false).usable);

        const QPolygonF quadrato({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});
        // The last argument adds the side from the last vertex back to the first. The point is 1
        // away from that side; without it the nearest edges are about 50 away, so the same query
        // below finds nothing.
        r = utility::closestEdgeWithinTolerance(quadrato, QPointF(-1, 50), 5, true);
        QVERIFY(r.usable);
        QCOMPARE(r.edge, QLineF(0, 100, 0, 0));
        QCOMPARE(r.nearestPoint, QPointF(0, 50));
        QVERIFY(!utility::closestEdgeWithinTolerance(quadrato, QPointF(-1, 50), 5, false).usable);

        // A single vertex has no edge, even when closing is requested and the point lies right on
        // it. The result must then carry a null edge and the origin, so usable has to be read
        // before the other two fields.
        r = utility::closestEdgeWithinTolerance(QPolygonF({QPointF(1, 1)}), QPointF(1, 1), 5, true);
        QVERIFY(!r.usable);
        QVERIFY(r.edge.isNull());
        QCOMPARE(r.nearestPoint, QPointF(0, 0));
    }

    void reordersVerticesWithHeights()
    {
        // invertOrder returns a new polygon and leaves its input alone, whereas reversePolygon
        // below changes both of its arguments in place.
        const QPolygonF abc({QPointF(1, 0), QPointF(2, 0), QPointF(3, 0)});
        QCOMPARE(utility::invertOrder(abc), QPolygonF({QPointF(3, 0), QPointF(2, 0), QPointF(1, 0)}));
        QPolygonF p = abc;
        QVector<qreal> z{10, 20, 30};
        utility::reversePolygon(p, z);
        QCOMPARE(p, utility::invertOrder(abc));
        QCOMPARE(z, (QVector<qreal>{30, 20, 10}));
        p = abc;
        z = {10, 20, 30};
        // Rotates by one position: the first vertex goes to the end and its height goes with it,
        // so 10 still belongs to (1, 0).
        utility::scorriVerticiMeno(p, z);
        QCOMPARE(p, QPolygonF({QPointF(2, 0), QPointF(3, 0), QPointF(1, 0)}));
        QCOMPARE(z, (QVector<qreal>{20, 30, 10}));
        // Lists of other lengths must not overrun.
        QVector<qreal> corta{1};
        utility::scorriVerticiMeno(p, corta);
        utility::reversePolygon(p, corta);
        QVector<qreal> vuota;
        utility::scorriVerticiMeno(p, vuota);
        QCOMPARE(corta, QVector<qreal>{1});
        QVERIFY(vuota.isEmpty());
    }

    // --- segment compaction --------------------------------------------------

    void mergesOverlappingLines_data()
    {
        QTest::addColumn<QLineF>("line1");
        QTest::addColumn<QLineF>("line2");
        QTest::addColumn<bool>("merged");
        QTest::addColumn<QLineF>("expected");
        QTest::newRow("horizontal, overlapping")
            << QLineF(0, 0, 100, 0) << QLineF(50, 0, 150, 0) << true << QLineF(0, 0, 150, 0);
        QTest::newRow("vertical, overlapping")
            << QLineF(0, 0, 0, 100) << QLineF(0, 50, 0, 150) << true << QLineF(0, 0, 0, 150);
        // When one line contains the other, the result is the containing line with its own
        // direction, here running from 100 down to 0. The next row shows the same when the
        // container is the second argument.
        QTest::newRow("vertical, one inside the other")
            << QLineF(0, 100, 0, 0) << QLineF(0, 20, 0, 80) << true << QLineF(0, 100, 0, 0);
        QTest::newRow("horizontal, the second holds the first")
            << QLineF(40, 5, 60, 5) << QLineF(100, 5, 0, 5) << true << QLineF(100, 5, 0, 5);
        QTest::newRow("oblique, overlapping")
            << QLineF(0, 0, 100, 50) << QLineF(50, 25, 200, 100) << true << QLineF(0, 0, 200, 100);
        // The ends are taken as they are rather than flattened onto one axis, so the merged line
        // keeps the 0.005 at its far end.
        QTest::newRow("within the collinearity tolerance")
            << QLineF(0, 0, 100, 0) << QLineF(50, 0.005, 150, 0.005) << true << QLineF(0, 0, 150, 0.005);
        QTest::newRow("touching end to end")
            << QLineF(0, 0, 100, 0) << QLineF(100, 0, 200, 0) << false << QLineF();
        // The shared stretch runs from 99.5 to 100, half a unit against the eps of 1.0 passed by
        // the test. Touching end to end shares no length at all and is refused as well.
        QTest::newRow("overlap shorter than eps")
            << QLineF(0, 0, 100, 0) << QLineF(99.5, 0, 200, 0) << false << QLineF();
        // Two equal lines return false, so a caller cannot read false as proof that the lines do
        // not overlap.
        QTest::newRow("identical") << QLineF(0, 0, 0, 100) << QLineF(0, 0, 0, 100) << false << QLineF();
        QTest::newRow("parallel, apart") << QLineF(0, 0, 100, 0) << QLineF(0, 1, 100, 1) << false << QLineF();
        QTest::newRow("collinear, apart") << QLineF(0, 0, 100, 0) << QLineF(150, 0, 200, 0) << false << QLineF();
        QTest::newRow("crossing") << QLineF(0, 0, 100, 0) << QLineF(50, -50, 50, 50) << false << QLineF();
    }
    void mergesOverlappingLines()
    {
        QFETCH(QLineF, line1);
        QFETCH(QLineF, line2);
        QFETCH(bool, merged);
        QFETCH(QLineF, expected);
        // The two inputs have different non-null owners and the result starts with none, so an
        // owner copied from either one would show in the last check.
        const QLineFEx primo(line1, proprietario(0));
        const QLineFEx secondo(line2, proprietario(1));
        // A line far from the test data marks the result: on a refused merge it must still be
        // there, because the function may write its output only when it returns true.
        const QLineF prima(7, 7, 8, 8);
        QLineFEx risultato(prima, nullptr);
        QCOMPARE(utility::unionLines(primo, secondo, risultato, 1.0), merged);
        const QLineF atteso = merged ? expected : prima;
        QVERIFY2(risultato.p1() == atteso.p1() && risultato.p2() == atteso.p2(), qPrintable(testo(risultato)));
        QCOMPARE(risultato.parent(), nullptr); // the owner is the caller's to set
    }

    void mergesAdjoiningLines_data()
    {
        QTest::addColumn<QLineF>("line1");
        QTest::addColumn<QLineF>("line2");
        QTest::addColumn<bool>("merged");
        QTest::addColumn<QLineF>("expected");
        // The second line runs towards the first. The shared end (100, 0) disappears and the two
        // outer ends remain, in the direction of the first line.
        QTest::newRow("opposite directions meeting at an end")
            << QLineF(0, 0, 100, 0) << QLineF(200, 0, 100, 0) << true << QLineF(0, 0, 200, 0);
        // The gap is 0.5 and the slope of 0.5 over 99.5 is about 0.29 degrees. The next row has no
        // gap but turns by about 5.7 degrees, and the last one is straight with a gap of 5, so
        // each of them fails for a single reason.
        QTest::newRow("small angle, small gap")
            << QLineF(0, 0, 100, 0) << QLineF(100.5, 0, 200, 0.5) << true << QLineF(0, 0, 200, 0.5);
        QTest::newRow("angle too wide")
            << QLineF(0, 0, 100, 0) << QLineF(100, 0, 200, 10) << false << QLineF();
        QTest::newRow("ends too far apart")
            << QLineF(0, 0, 100, 0) << QLineF(105, 0, 200, 0) << false << QLineF();
    }
    void mergesAdjoiningLines()
    {
        QFETCH(QLineF, line1);
        QFETCH(QLineF, line2);
        QFETCH(bool, merged);
        QFETCH(QLineF, expected);
        const QLineF prima(7, 7, 8, 8);
        QLineFEx risultato(prima, nullptr);
        QCOMPARE(utility::unionAdjoiningLines(QLineFEx(line1, proprietario(0)), QLineFEx(line2, proprietario(1)),
                                              risultato, 1.0, 1.0),
                 merged);
        // As with overlapping lines, a refusal must leave the earlier content of the result in
        // place.
        const QLineF atteso = merged ? expected : prima;
        QVERIFY2(risultato.p1() == atteso.p1() && risultato.p2() == atteso.p2(), qPrintable(testo(risultato)));
    }

    // --- space and transforms ------------------------------------------------

    void scaleOfTransform_data()
    {
        QTest::addColumn<QTransform>("transform");
        QTest::addColumn<qreal>("sx");
        QTest::addColumn<qreal>("sy");
        QTest::newRow("identity") << QTransform() << 1.0 << 1.0;
        QTest::newRow("scaled") << QTransform::fromScale(2, 3) << 2.0 << 3.0;
        // The sign survives: a mirror comes back as a negative x factor, so code that needs a size
        // has to take the absolute value.
        QTest::newRow("mirror about the y axis") << QTransform(-1, 0, 0, 1, 0, 0) << -1.0 << 1.0;
        // The diagonal terms are both 0 in a quarter turn, yet the scale is 1, so the factors
        // cannot simply be read from m11 and m22. The singular row then asks for plain zeros
        // rather than NaN.
        QTest::newRow("quarter turn") << QTransform(0, 1, -1, 0, 0, 0) << 1.0 << 1.0;
        QTest::newRow("singular") << QTransform(0, 0, 0, 0, 0, 0) << 0.0 << 0.0;
    }
    void scaleOfTransform()
    {
        QFETCH(QTransform, transform);
        QFETCH(qreal, sx);
        QFETCH(qreal, sy);
        qreal x = 99, y = 99;
        utility::scaleTrasformazione(transform, x, y);
        QCOMPARE(x, sx);
        QCOMPARE(y, sy);
    }

    void spaceHelpers()
    {
        // The product is not normalised: edges of 2 and 1 at a right angle give a length of 2,
        // twice the area of the triangle, and the vertex order decides the sign.
        QCOMPARE(utility::Q3Point3D_CrossProductTri(QVector3D(0, 0, 0), QVector3D(2, 0, 0), QVector3D(0, 1, 0)),
                 QVector3D(0, 0, 2));
        QCOMPARE(utility::shortest_distance(1, 2, 3, 0, 0, 1, 0), 3.0f);
        QCOMPARE(utility::shortest_distance(1, 1, 1, 1, 1, 1, -3), 0.0f);
        // No plane at all: every point satisfies 0 = 0, none satisfies 5 = 0.
        QCOMPARE(utility::shortest_distance(1, 2, 3, 0, 0, 0, 0), 0.0f);
        QCOMPARE(utility::shortest_distance(1, 2, 3, 0, 0, 0, 5), std::numeric_limits<float>::infinity());
    }

    void pointInsidePrisms()
    {
        poly3D stanza;
        stanza.pol = QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});
        stanza.zMin = 0;
        stanza.zMax = 300;
        // The second prism starts as a copy, then moves to x 200 to 300 and elevation 300 to 500,
        // leaving a gap in plan between x 100 and 200.
        poly3D soppalco = stanza;
        soppalco.pol.translate(200, 0);
        soppalco.zMin = 300;
        soppalco.zMax = 500;
        const QVector<poly3D> lista{stanza, soppalco};
        // Ogre's y is the elevation, its z the plan's y.
        QVERIFY(utility::isPointInsidePolygons(lista, Ogre::Vector3(50, 100, 50)));
        // Elevation 300 is the top of the first prism. The second one starts at the same height
        // but does not cover x = 50, so neither can claim the point.
        QVERIFY(!utility::isPointInsidePolygons(lista, Ogre::Vector3(50, 300, 50))); // bounds excluded
        QVERIFY(utility::isPointInsidePolygons(lista, Ogre::Vector3(250, 400, 50)));
        // The elevation fits the first prism, but x = 150 falls in the gap between the two
        // outlines.
        QVERIFY(!utility::isPointInsidePolygons(lista, Ogre::Vector3(150, 100, 50)));
        QVERIFY(!utility::isPointInsidePolygons({}, Ogre::Vector3(50, 100, 50)));
    }

    void boxProjectedOnPlan()
    {
        const Ogre::AxisAlignedBox box(Ogre::Vector3(1, 2, 3), Ogre::Vector3(4, 5, 6));
        // The elevation, 2 to 5, is dropped; x gives 1 to 4 and Ogre's z gives 3 to 6 as the
        // plan's y.
        QCOMPARE(utility::projectToZ0(box), QRectF(QPointF(1, 3), QPointF(4, 6)));
        // A default Ogre box is empty and has no corners to project, so a null rectangle is
        // expected. The infinite box is tested by containment because it has no exact size to
        // compare with.
        QVERIFY(utility::projectToZ0(Ogre::AxisAlignedBox()).isNull());
        Ogre::AxisAlignedBox infinito;
        infinito.setInfinite();
        QVERIFY(utility::projectToZ0(infinito).contains(QRectF(-1e6, -1e6, 2e6, 2e6)));
    }

    // --- sorting -------------------------------------------------------------

    void sortsPositions()
    {
        QVector<qreal> v{5, 3, 9, 1, 7, 2};
        // The second argument is a count: the first four values are sorted, while 7 and 2 stay
        // where they were.
        utility::OrdinaVettoreDbl(v, 4);
        QCOMPARE(v, (QVector<qreal>{1, 3, 5, 9, 7, 2}));
        v = {5, 3, 9, 1, 7, 2};
        // Positions count from 1 and both ends are included: 2 to 5 covers 3, 9, 1, 7, which
        // become 1, 3, 7, 9 between the untouched 5 and 2.
        utility::QuickSortDbl(v, 2, 5);
        QCOMPARE(v, (QVector<qreal>{5, 1, 3, 7, 9, 2}));
        v = {2, 2, 2, 1};
        utility::QuickSortDbl(v, 0, 100); // positions outside the vector are ignored
        QCOMPARE(v, (QVector<qreal>{1, 2, 2, 2}));

        QVector<qreal> casuali(500);
        // The fixed seed gives the same numbers on each run, so a failure can be repeated. With
        // 500 values drawn from 0 to 99, repeats are certain, and std::sort provides the
        // reference.
        QRandomGenerator rng(1234);
        for (qreal& x : casuali)
            x = rng.bounded(100); // many repeats
        QVector<qreal> atteso = casuali;
        std::sort(atteso.begin(), atteso.end());
        utility::OrdinaVettoreDbl(casuali, int(casuali.size()));
        QCOMPARE(casuali, atteso);
    }

    // --- the line record -----------------------------------------------------

    void lineRecord()
    {
        const QLineFEx vuoto;
        QVERIFY(vuoto.isNull());
        // The default colour is opaque black, alpha included; a plain 0 would be fully
        // transparent.
        QCOMPARE(vuoto.colore(), QRgb(0xff000000));
        QCOMPARE(vuoto.larghezza(), 0.0f);
        QVERIFY(!vuoto.m_aggiunto);
        QCOMPARE(vuoto.parent(), nullptr);

        QLineFEx record(1, 2, 3, 4, proprietario(0));
        QCOMPARE(record.linea(), QLineF(1, 2, 3, 4));
        QCOMPARE(record.parent(), proprietario(0));
        QCOMPARE(QLineFEx(QPointF(1, 2), QPointF(3, 4)).parent(), nullptr);
        record.m_aggiunto = true;
        record.setColore(qRgb(10, 20, 30));
        record.setLarghezza(2.5f);
        // Declared first and assigned afterwards on purpose: writing both on one line would call
        // the copy constructor instead of the assignment operator. The constructor has its own
        // check at the end, and both must carry the owner and the added flag along with the
        // coordinates.
        QLineFEx copia;
        copia = record;
        QCOMPARE(copia.linea(), record.linea());
        QCOMPARE(copia.parent(), proprietario(0));
        QVERIFY(copia.m_aggiunto);
        QCOMPARE(copia.colore(), qRgb(10, 20, 30));
        QCOMPARE(copia.larghezza(), 2.5f);
        const QLineFEx costruita(record);
        QVERIFY(costruita.m_aggiunto);
        QCOMPARE(costruita.parent(), proprietario(0));
    }
};

TAVEM_TEST(TestUtilityGeometria)

} // namespace
} // namespace tst_geometryutility

#include "tst_geometryutility.moc"
