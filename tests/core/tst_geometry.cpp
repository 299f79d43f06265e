// The plane-geometry helpers and the three-point arc: snapping, offsets and joins compare
// their results with fixed tolerances, so the numbers (and the degenerate inputs) matter.
#include "core/calcstatic.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "core/xgeometriaunit.h"
#include "scene/qlinefex.h"
#include "tests/testrunner.h"

#include <QImage>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace tst_geometry {
namespace {

// Answers every alert and remembers its text.
class RecordingPrompter : public Prompter
{
public:
    // Appending keeps the alerts in the order they came, so a test can compare the whole list and
    // notice a missing, extra or reordered one.
    void alert(const QString& message) override { messages << message; }
    QStringList messages;
};

// This text and the next are compared with the recorded alerts as whole strings, so a change of
// wording or punctuation where the alert is raised must be repeated here.
const QString kMsgCoincidenti =
    QStringLiteral("Alcuni vertici consecutivi sono coincidenti. Impossibile eseguire l'operazione.");
const QString kMsgParalleli = QStringLiteral("Alcuni dei bordi sono paralleli!");

// Measures x and y separately and includes the bound, so a point off by tol along both axes still
// passes although it lies 1.41 tol away. A NaN coordinate fails, since comparisons with NaN are
// false.
bool vicini(const QPointF& a, const QPointF& b, qreal tol)
{
    return std::abs(a.x() - b.x()) <= tol && std::abs(a.y() - b.y()) <= tol;
}

// Twelve significant digits are enough to show a difference of 1e-9 on coordinates around 100, the
// tightest tolerance confrontaPoligoni is called with.
QString testo(const QPolygonF& p)
{
    QStringList punti;
    for (const QPointF& v : p)
        punti << QStringLiteral("(%1, %2)").arg(v.x(), 0, 'g', 12).arg(v.y(), 0, 'g', 12);
    return punti.join(QLatin1Char(' '));
}

// Vertices are compared index by index, so the same outline starting from another vertex, or
// running the other way, fails. A failed QVERIFY2 returns from this function only, and the calling
// test goes on to its next statement.
void confrontaPoligoni(const QPolygonF& attuale, const QPolygonF& atteso, qreal tol)
{
    const QString dettaglio = testo(attuale) + QStringLiteral(" | expected ") + testo(atteso);
    // Must come before the loop, which indexes both polygons up to the expected size.
    QVERIFY2(attuale.size() == atteso.size(), qPrintable(dettaglio));
    for (int i = 0; i < atteso.size(); ++i)
        QVERIFY2(vicini(attuale.at(i), atteso.at(i), tol), qPrintable(dettaglio));
}

// Listed clockwise as seen on a y-down screen and left open: the edge from (0, 100) back to (0, 0)
// is implied. Repeating the first vertex would turn it into the case that offsetsPolygon expects
// to be refused.
const QPolygonF kQuadrato({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});

// Most slots check pure functions through tables of rows. The prompter matters where a helper
// reports a refusal by an alert: it is a member, so it outlives each test that has it installed.
class TestGeometria : public QObject
{
    Q_OBJECT

    RecordingPrompter m_prompter;

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so the messages
    // a row compares are its own.
    void init()
    {
        m_prompter.messages.clear();
        Prompter::install(&m_prompter);
    }
    // Runs after failed rows too, so m_prompter is not left installed beyond the life of the test
    // object.
    void cleanup() { Prompter::install(nullptr); }

    // --- small values ---------------------------------------------------------

    void wrapsIntoInterval_data()
    {
        QTest::addColumn<qreal>("v");
        QTest::addColumn<qreal>("lo");
        QTest::addColumn<qreal>("hi");
        QTest::addColumn<qreal>("expected");
        // The period is hi - lo and the interval is closed below and open above: 370 - 360 = 10,
        // and -10 + 360 = 350.
        QTest::newRow("above") << 370.0 << 0.0 << 360.0 << 10.0;
        QTest::newRow("below") << -10.0 << 0.0 << 360.0 << 350.0;
        // With a period of 180, the bound 90 itself is outside and becomes 90 - 180 = -90. In the
        // next row 180 - 180 = 0, so opposite directions fold onto one value.
        QTest::newRow("upper bound wraps to lower") << 90.0 << -90.0 << 90.0 << -90.0;
        QTest::newRow("half turn centred") << 180.0 << -90.0 << 90.0 << 0.0;
        // Here the period is 0, and a plain remainder by it would be NaN. The expected answer is
        // the lower bound, whatever the value passed in.
        QTest::newRow("empty interval") << 42.0 << 5.0 << 5.0 << 5.0;
    }
    void wrapsIntoInterval()
    {
        QFETCH(qreal, v);
        QFETCH(qreal, lo);
        QFETCH(qreal, hi);
        QFETCH(qreal, expected);
        const qreal r = normalizzaIntervallo(v, lo, hi);
        QVERIFY2(std::isfinite(r), "no NaN for an empty interval");
        // QCOMPARE on doubles allows a relative error only, which leaves no slack around an
        // expected 0: the half turn row has to come out exact.
        QCOMPARE(r, expected);
    }

    void cyclicIndex()
    {
        // Indices count from 1: 3 + 2 = 5 runs past 4 and becomes 1, while 1 - 1 = 0 becomes 4.
        // The casts are there because QCOMPARE wants both sides of one type.
        QCOMPARE(IndiceCiclicoInt(3, 2, 4), short(1));
        QCOMPARE(IndiceCiclicoInt(1, -1, 4), short(4));
        QCOMPARE(IndiceCiclicoInt(2, 1, 4), short(3));
    }

    void texturePointWithZeroTileSize()
    {
        // The quarter turn takes (1, 0) to (0, 1). In x the shift is 2 / 4 = 0.5, giving -0.5; in
        // y the tile size is 0, so the 3 is left out and 1 remains. The tolerance covers the
        // cosine of a float right angle, which is not quite 0.
        const QVector2D r = ruotaPuntoFloat(QVector2D(1, 0), float(kRad90), QVector2D(2, 3), QVector2D(4, 0));
        QVERIFY(std::abs(r.x() - (0.0f - 0.5f)) < 1e-6f);
        QVERIFY2(std::isfinite(r.y()), "a zero tile size must not divide by zero");
        QVERIFY(std::abs(r.y() - 1.0f) < 1e-6f);
    }

    void ordersSegmentEnds_data()
    {
        QTest::addColumn<QLineF>("line");
        QTest::addColumn<QLineF>("expected");
        QTest::addColumn<bool>("swapped");
        // The two x differ by only 1e-12, so the segment is ordered by y instead: the end at y = 0
        // comes first and takes its own x along.
        QTest::newRow("near vertical takes x2")
            << QLineF(5, 10, 5 + 1e-12, 0) << QLineF(5 + 1e-12, 0, 5 + 1e-12, 10) << true;
        QTest::newRow("by x") << QLineF(10, 0, 0, 5) << QLineF(0, 5, 10, 0) << true;
        QTest::newRow("already ordered") << QLineF(0, 5, 10, 0) << QLineF(0, 5, 10, 0) << false;
    }
    void ordersSegmentEnds()
    {
        QFETCH(QLineF, line);
        QFETCH(QLineF, expected);
        QFETCH(bool, swapped);
        // The line is reordered in place and the result tells whether the ends were exchanged, so
        // the call has to precede the coordinate checks.
        QCOMPARE(OrdinaSegmentoCm(line), swapped);
        QCOMPARE(line.x1(), expected.x1());
        QCOMPARE(line.y1(), expected.y1());
        QCOMPARE(line.x2(), expected.x2());
        QCOMPARE(line.y2(), expected.y2());
    }

    // --- distances, sides ----------------------------------------------------

    void distanceIsSinglePrecision()
    {
        const qreal d = DistanzaPtPtDbl(QPointF(0, 0), QPointF(0.1, 0));
        // 0.1 rounded to float and widened again is about 0.1000000015. The error of 1.5e-9 is far
        // above what QCOMPARE forgives, so this pins the rounding. Small whole results, such as
        // the 3-4-5 triangle below, are not affected.
        QCOMPARE(d, qreal(0.1f));
        QVERIFY(d != 0.1);
        QCOMPARE(DistanzaPtPtDbl(QPointF(1, 1), QPointF(4, 5)), 5.0);
    }

    void distanceFromLine()
    {
        QCOMPARE(DistanzaPtRettaDbl(QPointF(50, 7), QLineF(0, 0, 100, 0)), 7.0);
        QCOMPARE(DistanzaPtRettaDbl(QPointF(3, 4), QLineF(0, 0, 0, 0)), 5.0); // zero length: to p1
        // Signed: exactly vertical lines are taken apart.
        QCOMPARE(DistanzaConSegnoPtRettaDbl(QPointF(7, 3), QLineF(5, 0, 5, 10)), 2.0);
        // The sign convention differs between the two cases: here it is line minus point, 0 - 3 =
        // -3, while for the vertical line above it is point minus line, 7 - 5 = 2.
        QCOMPARE(DistanzaConSegnoPtRettaDbl(QPointF(0, 3), QLineF(0, 0, 10, 0)), -3.0);
    }

    void sidesAreReadWithYUp()
    {
        const QLineF est(0, 0, 100, 0);
        // y-down: a point below the line on screen has y > 0 and is on the left.
        QVERIFY(Sinistra(QPointF(50, 10), est.p1(), est.p2()));
        QVERIFY(DestraLineaDbl(QPointF(50, -10), est));
        // A point on the line is on neither side, so a false answer from one function does not
        // imply a true one from the other.
        QVERIFY(!Destra(QPointF(50, 0), est.p1(), est.p2()));
        QVERIFY(!Sinistra(QPointF(50, 0), est.p1(), est.p2()));
        // A vertical line has no finite slope, so the sign of the infinite value carries its
        // direction: positive when y grows from p1 to p2, negative when it falls.
        QCOMPARE(PendenzaRettaDbl(QLineF(0, 0, 0, 5)), kInfinitoDbl);
        QCOMPARE(PendenzaRettaDbl(QLineF(0, 5, 0, 0)), -kInfinitoDbl);
    }

    // --- containment -----------------------------------------------------------

    void pointInSegmentBox()
    {
        const QLineF L(0, 0, 100, 50);
        QVERIFY(PtInternoSegDbl(QPointF(0, 0), L));
        QVERIFY(PtInternoSegDbl(QPointF(100, 50), L));
        QVERIFY(PtEsternoSegDbl(QPointF(100.1, 50), L));
        // The open variant leaves the ends out: (0, 0) is inside for PtInternoSegDbl above and not
        // for this one.
        QVERIFY(!PtInternoSegAperto(QPointF(0, 0), L));
        QVERIFY(PtInternoSegAperto(QPointF(50, 25), L));
    }

    void pointInsideSegmentByEps_data()
    {
        QTest::addColumn<QLineF>("line");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<qreal>("eps");
        QTest::addColumn<bool>("inside");
        const QLineF diagonale(0, 0, 100, 50);
        QTest::newRow("oblique, well inside") << diagonale << QPointF(50, 25) << 1.0 << true;
        // The point lies on the line but only about 0.56 from the first end, less than the eps of
        // 1. A larger eps therefore shortens the accepted stretch rather than widening it.
        QTest::newRow("oblique, within eps of an end") << diagonale << QPointF(0.5, 0.25) << 1.0 << false;
        const QLineF orizzontale(0, 0, 100, 0);
        QTest::newRow("horizontal, well inside") << orizzontale << QPointF(50, 0) << 1.0 << true;
        QTest::newRow("horizontal, within eps of start") << orizzontale << QPointF(0.5, 0) << 1.0 << false;
        QTest::newRow("horizontal, within eps of end") << orizzontale << QPointF(99.5, 0) << 1.0 << false;
        QTest::newRow("horizontal, off the line") << orizzontale << QPointF(50, 5) << 1.0 << false;
        // A horizontal segment has no extent in y, so a strict test on both axes would reject
        // every point of it. With eps 0 the middle must still count as inside.
        QTest::newRow("horizontal, eps 0") << orizzontale << QPointF(50, 0) << 0.0 << true;
        // Drawn from y = 100 down to y = 0, so the test cannot assume that the first end has the
        // smaller coordinate.
        const QLineF verticale(20, 100, 20, 0);
        QTest::newRow("vertical, well inside") << verticale << QPointF(20, 40) << 1.0 << true;
        QTest::newRow("vertical, beyond the end") << verticale << QPointF(20, 101) << 1.0 << false;
        // A segment without length has no inside, not even for the point where it lies.
        QTest::newRow("zero length") << QLineF(5, 5, 5, 5) << QPointF(5, 5) << 1.0 << false;
    }
    void pointInsideSegmentByEps()
    {
        QFETCH(QLineF, line);
        QFETCH(QPointF, point);
        QFETCH(qreal, eps);
        QFETCH(bool, inside);
        QCOMPARE(PtInternoSegDblEps(point, line, eps), inside);
    }

    // --- angles ------------------------------------------------------------------

    void directionAngles_data()
    {
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<qreal>("sceneAngle");  // y down
        QTest::addColumn<qreal>("screenAngle"); // y up
        QTest::newRow("east") << QPointF(10, 0) << 0.0 << 0.0;
        QTest::newRow("down the screen") << QPointF(0, 10) << kRad90 << kRad270;
        QTest::newRow("up the screen") << QPointF(0, -10) << kRad270 << kRad90;
        QTest::newRow("west") << QPointF(-10, 0) << kRad180 << kRad180;
        // Turning the y axis over makes the two angles add up to a full turn: 7 * 45 = 315 in the
        // scene and 45 on screen.
        QTest::newRow("north-east on screen") << QPointF(10, -10) << 7 * kRad45 << kRad45;
        // Coincident points have no direction. Both functions answer a right angle, so a caller
        // who must tell this case from a vertical line has to compare the points first.
        QTest::newRow("same point") << QPointF(0, 0) << kRad90 << kRad90;
    }
    void directionAngles()
    {
        QFETCH(QPointF, b);
        QFETCH(qreal, sceneAngle);
        QFETCH(qreal, screenAngle);
        // The difference is not wrapped, so an answer of a full turn where 0 is expected fails:
        // the range is part of what is checked.
        QVERIFY(std::abs(AngoloDuePuntiDbl(QPointF(0, 0), b) - sceneAngle) < 1e-12);
        QVERIFY(std::abs(AngoloDuePuntiSchermoDbl(QPointF(0, 0), b) - screenAngle) < 1e-12);
    }

    void angleBetweenDirections()
    {
        const QPointF O(0, 0);
        QCOMPARE(AngoloTrePuntiDbl(QPointF(10, 0), O, QPointF(20, 0)), 0.0);
        // The order of the arguments matters. In scene angles the result is the first direction
        // less the third: 90 - 0 = 90 here, and 0 - 90 = -90, read as 270, when they are exchanged
        // in the next line.
        QVERIFY(std::abs(AngoloTrePuntiDbl(QPointF(0, 10), O, QPointF(10, 0)) - kRad90) < 1e-12);
        QVERIFY(std::abs(AngoloTrePuntiDbl(QPointF(10, 0), O, QPointF(0, 10)) - kRad270) < 1e-12);
        // Only 0 and ±180 differences count as parallel, not 359.98.
        const QLineF a = QLineF::fromPolar(10, 359.99);
        const QLineF b = QLineF::fromPolar(10, 0.01);
        QVERIFY(!RetteParalleleDbl(a, b, 0.1));
        QVERIFY(RetteParalleleDbl(QLineF(0, 0, 10, 0), QLineF(0, 5, -10, 5), 0.1));
    }

    void interpolatesAlongSegment()
    {
        // The point is 40 of 100 along the segment, so the value is 0 + 0.4 * 50 = 20. The next
        // line repeats it on a steep segment, where y is the long axis. A segment without length
        // gives the first value, 7.
        QCOMPARE(InterpolaSuSegmentoDbl(QLineF(0, 0, 100, 10), 0, 50, QPointF(40, 4)), 20.0);
        QCOMPARE(InterpolaSuSegmentoDbl(QLineF(0, 0, 10, 100), 0, 50, QPointF(1, 40)), 20.0);
        const qreal r = InterpolaSuSegmentoDbl(QLineF(3, 3, 3, 3), 7, 9, QPointF(3, 3));
        QVERIFY2(std::isfinite(r), "zero-length segment must not divide by zero");
        QCOMPARE(r, 7.0);
    }

    // --- lines -------------------------------------------------------------------

    void movesSegmentParallel_data()
    {
        QTest::addColumn<QPointF>("p1");
        QTest::addColumn<QPointF>("p2");
        QTest::addColumn<int>("side");
        QTest::addColumn<QPointF>("q1");
        QTest::addColumn<QPointF>("q2");
        // Side 0 moves the segment by (dy, -dx) scaled to the distance: rightwards (100, 0) goes
        // to y = -10, and the vertical row below, running down, goes to x = 10. Side 2 takes the
        // opposite normal and exchanges the ends.
        QTest::newRow("side 0") << QPointF(0, 0) << QPointF(100, 0) << 0 << QPointF(0, -10) << QPointF(100, -10);
        QTest::newRow("side 2 runs back") << QPointF(0, 0) << QPointF(100, 0) << 2 << QPointF(100, 10) << QPointF(0, 10);
        QTest::newRow("vertical") << QPointF(0, 0) << QPointF(0, 100) << 0 << QPointF(10, 0) << QPointF(10, 100);
        // Side 1 leaves both points as they were and nothing reports it, so a caller sees no
        // movement at all.
        QTest::newRow("other side: unchanged") << QPointF(0, 0) << QPointF(100, 0) << 1 << QPointF(0, 0) << QPointF(100, 0);
    }
    void movesSegmentParallel()
    {
        QFETCH(QPointF, p1);
        QFETCH(QPointF, p2);
        QFETCH(int, side);
        QFETCH(QPointF, q1);
        QFETCH(QPointF, q2);
        SpostaSegmentoParalleloDbl(p1, p2, short(side), 10);
        QVERIFY(vicini(p1, q1, 1e-12));
        QVERIFY(vicini(p2, q2, 1e-12));
    }

    void bisectorOfCoincidentPoints()
    {
        QLineF out;
        BisettriceAngoloDbl(out, QPointF(5, 5), QLineF(5, 5, 9, 9), QPointF(5, 5));
        QVERIFY2(std::isfinite(out.x2()) && std::isfinite(out.y2()), "no NaN when all points coincide");
        // The line gives the vertex through its first end. Both arms are 10 long, so the bisector
        // ends at the middle of the chord from (10, 0) to (0, 10), which is (5, 5).
        BisettriceAngoloDbl(out, QPointF(10, 0), QLineF(0, 0, 1, 1), QPointF(0, 10));
        QCOMPARE(out.p1(), QPointF(0, 0));
        QVERIFY(vicini(out.p2(), QPointF(5, 5), 1e-6));
    }

    void bisectorOfTwoLines_data()
    {
        QTest::addColumn<QLineF>("l1");
        QTest::addColumn<QLineF>("l2");
        QTest::addColumn<bool>("left");
        QTest::addColumn<int>("result");
        QTest::addColumn<QPointF>("start");
        QTest::newRow("crossing, left") << QLineF(0, 0, 100, 0) << QLineF(0, 0, 0, -100) << true << 0 << QPointF(0, 0);
        QTest::newRow("crossing, right") << QLineF(0, 0, 100, 0) << QLineF(0, 0, 0, -100) << false << 0 << QPointF(0, 0);
        // Codes 1 and 2 tell parallel lines running the same way from those running opposite ways.
        // The start column is not read for them; the middle line at y = 5 is checked instead.
        QTest::newRow("parallel, same way") << QLineF(0, 0, 100, 0) << QLineF(0, 10, 100, 10) << true << 1 << QPointF();
        QTest::newRow("parallel, opposite") << QLineF(0, 0, 100, 0) << QLineF(100, 10, 0, 10) << true << 2 << QPointF();
        // Lines on one axis have no single crossing but still give 0. The bisector starts at x =
        // 150, midway between the facing ends 100 and 200, and left chooses the side it leaves on.
        QTest::newRow("collinear, left") << QLineF(0, 0, 100, 0) << QLineF(200, 0, 300, 0) << true << 0 << QPointF(150, 0);
        QTest::newRow("collinear, right") << QLineF(0, 0, 100, 0) << QLineF(200, 0, 300, 0) << false << 0 << QPointF(150, 0);
    }
    void bisectorOfTwoLines()
    {
        QFETCH(QLineF, l1);
        QFETCH(QLineF, l2);
        QFETCH(bool, left);
        QFETCH(int, result);
        QFETCH(QPointF, start);
        QLineF out;
        QCOMPARE(BisettriceDueRetteDbl(l1, l2, out, left), result);
        if (result == 0) {
            QVERIFY(vicini(out.p1(), start, 1e-9));
            QCOMPARE(Sinistra(out.p2(), l1.p1(), l1.p2()), left);
        } else {
            // The middle line between the two.
            QVERIFY(std::abs(out.y1() - 5) < 1e-9 && std::abs(out.y2() - 5) < 1e-9);
        }
        // The condition picks the crossing rows alone, since collinear segments have no
        // intersection for QLineF. Those rows meet at (0, 0) along the two axes, so a bisector has
        // dx and dy of equal size.
        if (l1.intersects(l2, nullptr) == QLineF::BoundedIntersection) // crossing: at 45 degrees
            QVERIFY(std::abs(std::abs(out.dx()) - std::abs(out.dy())) < 1e-3);
    }

    void countsPolygonCrossings()
    {
        // The line enters at x = 0 and leaves at x = 100. The next one stops inside at x = 50 and
        // meets just the left side, which is the implied edge from the last vertex to the first.
        QCOMPARE(ContaIntersezioniPoligonoDbl(kQuadrato, QLineF(-10, 50, 110, 50)), 2);
        QCOMPARE(ContaIntersezioniPoligonoDbl(kQuadrato, QLineF(-10, 50, 50, 50)), 1); // closing edge counts
        QCOMPARE(ContaIntersezioniPoligonoDbl(QPolygonF(), QLineF(0, 0, 1, 1)), 0);
    }

    void intersectionOfListedLines()
    {
        // Only identity matters: the owners are never dereferenced here.
        int proprietari[2] = {};
        auto* primo = reinterpret_cast<CTipiElementi*>(&proprietari[0]);
        auto* secondo = reinterpret_cast<CTipiElementi*>(&proprietari[1]);
        const QList<QLineFEx> linee = {QLineFEx(0, 0, 10, 10, primo), QLineFEx(0, 10, 10, 0, primo),
                                       QLineFEx(0, 5, 10, 5, secondo)};
        // The crossing (5, 5) is about 0.22 away: within the reach of 0.5, so p is moved onto it,
        // but beyond the 0.1 tried next, which must leave its point untouched.
        QPointF p(5.2, 5.1);
        QVERIFY(IntersezioneListaLineeDbl(linee, p, 0.5));
        QVERIFY(vicini(p, QPointF(5, 5), 1e-12));
        QPointF lontano(5.2, 5.1);
        QVERIFY(!IntersezioneListaLineeDbl(linee, lontano, 0.1));
        QCOMPARE(lontano, QPointF(5.2, 5.1));
        // Lines of the same element are not intersected with each other.
        QPointF stesso(5, 5);
        QVERIFY(!IntersezioneListaLineeDbl(linee.mid(0, 2), stesso, 0.5));
    }

    // --- circles -------------------------------------------------------------

    void lineCircleCrossings()
    {
        QPointF i1, i2;
        QVERIFY(FindLineCircleIntersections(10, 10, 5, QPointF(0, 10), QPointF(20, 10), i1, i2));
        // The crossings come in a fixed order: the one further along the line's direction first,
        // here x = 15 and then x = 5. A tangent still counts as success and gives the same point
        // twice.
        QCOMPARE(i1, QPointF(15, 10));
        QCOMPARE(i2, QPointF(5, 10));
        QCOMPARE(DistanzaPtPtDbl(i1, i2), 10.0);
        QVERIFY(FindLineCircleIntersections(10, 10, 5, QPointF(0, 15), QPointF(20, 15), i1, i2)); // tangent
        QCOMPARE(i1, QPointF(10, 15));
        QCOMPARE(i2, QPointF(10, 15));
        QVERIFY(!FindLineCircleIntersections(10, 10, 5, QPointF(3, 3), QPointF(3, 3), i1, i2));
        QVERIFY(!FindLineCircleIntersections(10, 10, 5, QPointF(0, 20), QPointF(20, 20), i1, i2));

        // Only the crossings on the segment itself.
        const QPolygonF sulSegmento = IntersezioniSegmentoCerchioDbl(10, 10, 5, QPointF(10, 10), QPointF(30, 10));
        // The endless line also meets the circle at x = 5, but that lies behind the start at x =
        // 10 and is dropped. A segment wholly inside the circle, from 11 to 12 below, gives
        // nothing.
        QCOMPARE(sulSegmento, QPolygonF({QPointF(15, 10)}));
        QCOMPARE(IntersezioniSegmentoCerchioDbl(10, 10, 5, QPointF(0, 10), QPointF(20, 10)).size(), 2);
        QVERIFY(IntersezioniSegmentoCerchioDbl(10, 10, 5, QPointF(11, 10), QPointF(12, 10)).isEmpty());
    }

    // --- polygons ------------------------------------------------------------

    void offsetsPolygon_data()
    {
        QTest::addColumn<QPolygonF>("poly");
        QTest::addColumn<qreal>("dist");
        QTest::addColumn<int>("n");
        QTest::addColumn<QPolygonF>("expected");
        QTest::addColumn<QStringList>("messages");
        // A positive distance moves each edge outwards and a vertex becomes the crossing of its
        // two moved edges: (0, 0) goes to (-10, -10).
        QTest::newRow("square grows")
            << kQuadrato << 10.0 << -1
            << QPolygonF({QPointF(-10, -10), QPointF(110, -10), QPointF(110, 110), QPointF(-10, 110)})
            << QStringList();
        QTest::newRow("square shrinks")
            << kQuadrato << -10.0 << -1
            << QPolygonF({QPointF(10, 10), QPointF(90, 10), QPointF(90, 90), QPointF(10, 90)})
            << QStringList();
        // The same square listed the other way round. It must still grow for a positive distance,
        // so the sign means outwards and inwards, not left and right of the edges.
        const QPolygonF senso({QPointF(0, 100), QPointF(100, 100), QPointF(100, 0), QPointF(0, 0)});
        QTest::newRow("other orientation grows")
            << senso << 10.0 << -1
            << QPolygonF({QPointF(-10, 110), QPointF(110, 110), QPointF(110, -10), QPointF(-10, -10)})
            << QStringList();
        const QPolygonF ripetuto({QPointF(0, 0), QPointF(100, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});
        QTest::newRow("repeated vertex refused") << ripetuto << 10.0 << -1 << ripetuto << QStringList{kMsgCoincidenti};
        // An explicitly closed polygon has its last vertex on its first, which counts as two
        // consecutive coincident ones. Callers have to remove the closing vertex before asking for
        // an offset.
        const QPolygonF chiuso({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100), QPointF(0, 0)});
        QTest::newRow("closing vertex refused") << chiuso << 10.0 << -1 << chiuso << QStringList{kMsgCoincidenti};
        // At (50, 0) the two edges lie on one line, so their moved copies have no single crossing
        // and the vertex goes straight out to (50, -10). Unlike the coincident rows, the alert
        // here does not mean that the polygon was left alone.
        QTest::newRow("vertex in line: offset, then warned")
            << QPolygonF({QPointF(0, 0), QPointF(50, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)})
            << 10.0 << -1
            << QPolygonF({QPointF(-10, -10), QPointF(50, -10), QPointF(110, -10), QPointF(110, 110), QPointF(-10, 110)})
            << QStringList{kMsgParalleli};
        QTest::newRow("count past the vertices")
            << kQuadrato << 10.0 << 9
            << QPolygonF({QPointF(-10, -10), QPointF(110, -10), QPointF(110, 110), QPointF(-10, 110)})
            << QStringList();
        // With n = 3 the first three vertices form a triangle closed by the diagonal from (100,
        // 100) to (0, 0). Moving that diagonal out by 10 shifts its crossings with the other edges
        // by 10 * 1.414 = 14.14, giving x = -24.14 and y = 124.14. The fourth vertex stays put.
        const qreal r2 = 10 * std::sqrt(2.0);
        QTest::newRow("first three vertices only")
            << kQuadrato << 10.0 << 3
            << QPolygonF({QPointF(-10 - r2, -10), QPointF(110, -10), QPointF(110, 110 + r2), QPointF(0, 100)})
            << QStringList();
    }
    void offsetsPolygon()
    {
        QFETCH(QPolygonF, poly);
        QFETCH(qreal, dist);
        QFETCH(int, n);
        QFETCH(QPolygonF, expected);
        QFETCH(QStringList, messages);
        OffsetPoligonoDbl(poly, dist, false, n);
        confrontaPoligoni(poly, expected, 1e-9);
        // Compares number, order and text at once, so a row with an empty list also proves that no
        // alert was raised.
        QCOMPARE(m_prompter.messages, messages);
    }

    void cleansPolygon_data()
    {
        QTest::addColumn<QPolygonF>("poly");
        QTest::addColumn<QVector<qreal>>("heights");
        QTest::addColumn<QPolygonF>("expected");
        QTest::addColumn<QVector<qreal>>("expectedHeights");
        const QPolygonF allineato({QPointF(0, 0), QPointF(50, 0), QPointF(100, 0), QPointF(100, 100)});
        QTest::newRow("vertex in line dropped")
            << allineato << QVector<qreal>{3, 3, 3, 3}
            << QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)}) << QVector<qreal>{3, 3, 3};
        // Seen from above (50, 0) is in line, but its height of 1 is off the straight 0 between
        // its neighbours, so dropping it would change the shape. In the next row the height 5 is
        // just halfway from 0 to 10 and the vertex goes, together with its height.
        QTest::newRow("vertex in line but higher kept")
            << allineato << QVector<qreal>{0, 1, 0, 0} << allineato << QVector<qreal>{0, 1, 0, 0};
        QTest::newRow("heights in line with the plan kept in step")
            << allineato << QVector<qreal>{0, 5, 10, 7}
            << QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)}) << QVector<qreal>{0, 10, 7};
        QTest::newRow("closing vertex dropped")
            << QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 0)})
            << QVector<qreal>{1, 2, 3, 1}
            << QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)}) << QVector<qreal>{1, 2, 3};
        // Two heights for four vertices cannot be matched by index, so neither list is changed and
        // a warning is logged instead.
        QTest::newRow("too few heights: left alone")
            << allineato << QVector<qreal>{0, 0} << allineato << QVector<qreal>{0, 0};
    }
    void cleansPolygon()
    {
        QFETCH(QPolygonF, poly);
        QFETCH(QVector<qreal>, heights);
        QFETCH(QPolygonF, expected);
        QFETCH(QVector<qreal>, expectedHeights);
        // Has to be announced before the call, and only for this case: Qt Test fails a test whose
        // expected message does not arrive.
        if (heights.size() < poly.size())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^pulisciPoligono")));
        pulisciPoligono(poly, heights);
        QCOMPARE(poly, expected);
        QCOMPARE(heights, expectedHeights);
    }

    void cornerVertices()
    {
        const QPolygonF poly({QPointF(0, 0), QPointF(50, 0), QPointF(100, 0), QPointF(100, 100),
                              QPointF(0, 100), QPointF(0, 1e-9)});
        // The last vertex is 1e-9 from the first, so it counts as a closing one with a tolerance
        // of 1e-6 and stays with a tolerance of 0.
        QCOMPARE(togliPuntoChiusura(poly, 1e-6).size(), 5);
        QCOMPARE(togliPuntoChiusura(poly, 0).size(), 6);
        // With 135 the four right angles are returned and the straight vertex (50, 0) is not.
        // Lowered to 45 in the next check, the limit excludes the right angles as well.
        QCOMPARE(verticiAngolari(poly, 135, 179, 1e-6),
                 QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)}));
        QVERIFY(verticiAngolari(poly, 45, 179, 1e-6).isEmpty());
        QVERIFY(verticiAngolari(QPolygonF({QPointF(0, 0), QPointF(1, 0), QPointF(0, 0)}), 180, 181, 0).isEmpty());
    }

    void comparesPolygons()
    {
        QVERIFY(PoligoniUgualiDbl(QPolygonF(), QPolygonF()));
        // Rounding noise passes, 1e-13 around 0 and 1e-11 around 100, while the 0.001 in the next
        // check is a real difference.
        QVERIFY(PoligoniUgualiDbl(kQuadrato, QPolygonF({QPointF(0, 1e-13), QPointF(100 + 1e-11, 0),
                                                        QPointF(100, 100), QPointF(0, 100)})));
        QVERIFY(!PoligoniUgualiDbl(kQuadrato, QPolygonF({QPointF(0, 0), QPointF(100.001, 0),
                                                         QPointF(100, 100), QPointF(0, 100)})));
        QVERIFY(!PoligoniUgualiDbl(kQuadrato, kQuadrato.mid(0, 3)));
    }

    // --- images ----------------------------------------------------------------

    void comparesImages()
    {
        QCOMPARE(imageHash(QImage()), QByteArray());
        QImage rosso(4, 4, QImage::Format_RGB32);
        rosso.fill(Qt::red);
        QImage copia = rosso.copy();
        QVERIFY(areImagesEqual(rosso, copia));
        QCOMPARE(imageHash(rosso).size(), 16);
        // The pixels are the same opaque red, so this shows that the format takes part in the
        // comparison.
        QVERIFY(!areImagesEqual(rosso, rosso.convertToFormat(QImage::Format_ARGB32)));
        copia.setPixel(1, 1, qRgb(0, 0, 255));
        QVERIFY(!areImagesEqual(rosso, copia));
        // The same bytes in another shape are another image.
        QImage largo(8, 2, QImage::Format_RGB32);
        largo.fill(Qt::red);
        // Guards the premise of the next check: 8 x 2 and 4 x 4 pixels both take 64 bytes, so only
        // the shape can tell the hashes apart.
        QCOMPARE(largo.sizeInBytes(), rosso.sizeInBytes());
        QVERIFY(imageHash(largo) != imageHash(rosso));
    }

    // --- arc through three points --------------------------------------------

    void arcThroughThreePoints_data()
    {
        QTest::addColumn<QPointF>("p1");
        QTest::addColumn<QPointF>("p2");
        QTest::addColumn<QPointF>("p3");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("sweep");
        QTest::addColumn<double>("tol");
        // p1 is where the arc starts, p2 where it ends, and the third argument is the point it
        // passes through. Angles are in degrees with y up, so (0, -100) reads as 90 and (-100, 0)
        // as 180.
        const QPointF p1(0, -100), p2(-100, 0);
        // Points rounded to four decimals lie a hair off the circle, which moves the centre
        // by about 1e-4; the exact ones give the exact arc.
        const double k = 100 / std::sqrt(2.0);
        QTest::newRow("quarter counter-clockwise, rounded")
            << p1 << p2 << QPointF(-70.7107, -70.7107) << true << QPointF(0, 0) << 100.0 << 90.0 << 90.0 << 1e-3;
        QTest::newRow("quarter counter-clockwise, exact")
            << p1 << p2 << QPointF(-k, -k) << true << QPointF(0, 0) << 100.0 << 90.0 << 90.0 << 1e-9;
        // Same ends as the quarter, but the way through (70.7, 70.7), at -45 degrees, leads from
        // 90 down to -180. The sweep is negative for clockwise: -270.
        QTest::newRow("three quarters clockwise")
            << p1 << p2 << QPointF(70.7107, 70.7107) << true << QPointF(0, 0) << 100.0 << 90.0 << -270.0 << 1e-3;
        QTest::newRow("starting at zero degrees, rounded")
            << QPointF(100, 0) << QPointF(0, -100) << QPointF(70.7107, -70.7107) << true << QPointF(0, 0)
            << 100.0 << 0.0 << 90.0 << 1e-3;
        QTest::newRow("starting at zero degrees, exact")
            << QPointF(100, 0) << QPointF(0, -100) << QPointF(k, -k) << true << QPointF(0, 0)
            << 100.0 << 0.0 << 90.0 << 1e-9;
        QTest::newRow("collinear") << QPointF(0, 0) << QPointF(10, 10) << QPointF(20, 20) << false
                                   << QPointF() << 0.0 << 0.0 << 0.0 << 0.0;
        // These decimals have no exact binary form, so slopes that are equal on paper can differ
        // in the last digits. Collinearity therefore needs a tolerance, or the result would be a
        // circle of enormous radius.
        QTest::newRow("collinear, inexact slopes") << QPointF(0, 0) << QPointF(0.1, 0.3) << QPointF(0.3, 0.9)
                                                   << false << QPointF() << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("first two coincide") << QPointF(5, 5) << QPointF(5, 5) << QPointF(20, 0) << false
                                            << QPointF() << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("last two coincide") << QPointF(0, 0) << QPointF(20, 10) << QPointF(20, 10) << false
                                           << QPointF() << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("back to the start") << QPointF(0, 0) << QPointF(20, 10) << QPointF(0, 0) << false
                                           << QPointF() << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void arcThroughThreePoints()
    {
        QFETCH(QPointF, p1);
        QFETCH(QPointF, p2);
        QFETCH(QPointF, p3);
        QFETCH(bool, ok);
        QFETCH(QPointF, centre);
        QFETCH(double, radius);
        QFETCH(double, start);
        QFETCH(double, sweep);
        QFETCH(double, tol);
        // A marker no row produces as a centre, like the -1 for the radius: on a refusal the
        // outputs must keep it, so a caller's earlier values survive.
        const QPointF nonScritto(-1234, -1234);
        QPointF pc = nonScritto;
        double r = -1, inizio = -1, ampiezza = -1;
        QCOMPARE(calcStatic::CalcolaArco3Pt(p1, p2, p3, pc, r, inizio, ampiezza), ok);
        if (!ok) {
            QCOMPARE(pc, nonScritto);
            QCOMPARE(r, -1.0);
            QCOMPARE(ampiezza, -1.0);
            return;
        }
        QVERIFY2(vicini(pc, centre, tol), qPrintable(testo(QPolygonF({pc}))));
        // Near 100 neighbouring floats are about 7.6e-6 apart, so the 1e-9 of the exact rows could
        // not be asked of the radius.
        QVERIFY(std::abs(r - radius) < std::max(tol, 1e-5)); // the radius is single precision
        QVERIFY(inizio >= 0 && inizio < 360);
        // A start a hair below 0 degrees reads as a hair below 360: the same direction.
        const double scarto = std::fmod(std::abs(inizio - start), 360.0);
        // Takes the shorter way round the circle: a start of 359.9999 against 0 gives 359.9999,
        // and 360 less that is 0.0001.
        QVERIFY2(std::min(scarto, 360 - scarto) < tol, qPrintable(QString::number(inizio, 'g', 17)));
        QVERIFY2(std::abs(ampiezza - sweep) < tol, qPrintable(QString::number(ampiezza, 'g', 17)));
    }

    void arcWithExactCentre()
    {
        QPointF pc;
        double r = 0, inizio = 0, ampiezza = 0;
        // (-60, -80) is exactly 100 from the origin, so the inputs carry no rounding. It lies at
        // about 127 degrees, between 90 and 180, which makes the sweep +90.
        QVERIFY(calcStatic::CalcolaArco3Pt(QPointF(0, -100), QPointF(-100, 0), QPointF(-60, -80), pc, r, inizio,
                                           ampiezza));
        QVERIFY(vicini(pc, QPointF(0, 0), 1e-6));
        QVERIFY(std::abs(r - 100) < 1e-6);
        QVERIFY(std::abs(inizio - 90) < 1e-6);
        QVERIFY(std::abs(ampiezza - 90) < 1e-6);
    }

    void arcSmallHelpers()
    {
        qreal x = 0, y = 0;
        // Here a positive angle turns towards growing y: 5 + 10 = 15. The arc function above reads
        // angles the other way up, so its results need their sign turned before they are used with
        // this one.
        calcStatic::PolarCart(5, 5, kRad90, 10, x, y);
        QVERIFY(std::abs(x - 5) < 1e-12);
        QCOMPARE(y, 15.0);
        // Negative zero has its sign bit set but still counts as zero.
        QCOMPARE(calcStatic::sgn(-0.0), 0);
        QCOMPARE(calcStatic::sgn(-3.5), -1);
        QCOMPARE(Segno(2.0), 1);
        QCOMPARE(calcStatic::Distanza(1, 1, 4, 5), 5.0);
    }
};

TAVEM_TEST(TestGeometria)

} // namespace
} // namespace tst_geometry

#include "tst_geometry.moc"
