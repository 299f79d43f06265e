// Element outlines as polygons, the resampling of a polyline by its parameter, the
// conversion of an element into a polygon element with its undo entry, and the folding
// of an item transform into the element's geometry.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/myarcgraphicitem.h"
#include "scene/scene.h"
#include "tests/core/finestracurve.h"
#include "tests/testrunner.h"

#include <QPainterPath>
#include <QTest>
#include <OgreVector.h>
#include <QUndoStack>

#include <cmath>
#include <limits>

using namespace curvetest;

namespace tst_outline {
namespace {

// Absolute tolerance in drawing units, used when a check names no other. The tests pass 1e-3 or
// 1e-9 where they need a looser or tighter comparison.
constexpr qreal kTol = 1e-6;

// Compares the two axes separately, so the accepted zone is a square, not a circle. The bounds are
// strict, and a NaN coordinate makes the result false, which lets a check fail instead of slipping
// through.
bool vicini(QPointF a, QPointF b, qreal tol = kTol)
{
    return std::abs(a.x() - b.x()) < tol && std::abs(a.y() - b.y()) < tol;
}

// Lists the points for failure messages. An empty polygon gives an empty string.
QString testo(const QPolygonF& p)
{
    QStringList punti;
    for (const QPointF& q : p)
        punti << QStringLiteral("(%1, %2)").arg(q.x()).arg(q.y());
    return punti.join(QLatin1Char(' '));
}

// A window with the curve tables and one floor in its scene.
class FinestraContorni : public FinestraCurve
{
public:
    // The floor gets its window before it enters the scene, and it is the parent passed to the
    // items under test. It stays at the origin, so floor coordinates and scene coordinates
    // coincide in these tests. From addItem on the scene owns it, so no test deletes it.
    FinestraContorni()
    {
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        mainHdl.append(piano);
    }

    // Angles are in degrees. The path is rebuilt after the last setter so that it is drawn from
    // the final centre, radius, angles and kind; a setter added after the rebuild could leave
    // path() out of step with the fields.
    CTipoArcoRec* arco(QPointF centro, qreal raggio, qreal inizio, qreal fine, ArcType tipo)
    {
        auto* a = new CTipoArcoRec(piano, this);
        a->setCenter(centro);
        a->setRadius(raggio);
        a->setAngoloIniziale(inizio);
        a->setAngoloFinale(fine);
        a->setTipoArco(tipo);
        a->ricostruisciPercorso();
        return a;
    }

    // The rectangle, the centre and the radii are set separately and must describe the same
    // ellipse. Centre (5, -3) with radii 10 and 4 gives the rectangle from (-5, -7), 20 wide and 8
    // high.
    CTipoEllisseRec* ellisse(QPointF centro, qreal rx, qreal ry)
    {
        auto* e = new CTipoEllisseRec(piano, this);
        e->setRect(centro.x() - rx, centro.y() - ry, 2 * rx, 2 * ry);
        e->setCenter(centro);
        e->setRadius1(rx);
        e->setRadius2(ry);
        return e;
    }

    CTipoLucRec* piano = nullptr;
};

// Qt Test runs the private slots one by one and feeds a slot from the rows of the one with the
// same name plus _data. Each test builds its own window, so scene and undo stack start fresh.
// Q_OBJECT in a source file needs the .moc include at the end.
class TestOutline : public QObject
{
    Q_OBJECT

private slots:
    void ellipseOutlineRunsDownFromTheLastAngle()
    {
        FinestraContorni win;
        CTipoEllisseRec* e = win.ellisse(QPointF(5, -3), 10, 4);
        // The position must not show in curveToPolygon, which answers in the item's own
        // coordinates; the expected points below leave it out.
        e->setPos(100, 50);
        constexpr int n = 8;
        const QPolygonF contorno = utility::curveToPolygon(e, n);
        QCOMPARE(contorno.size(), n);
        for (int k = 0; k < n; ++k) {
            // Point k stands at angle 2π(n − 1 − k)/n: the first is the last angle, the
            // last angle 0, which is not repeated.
            const qreal t = 2 * M_PI * (n - 1 - k) / n;
            // With n = 8, k = 0 stands at 315° and gives about (12.07, -5.83); k = 7 stands at 0°
            // and gives (15, -3).
            const QPointF atteso(5 + 10 * std::cos(t), -3 + 4 * std::sin(t));
            QVERIFY2(vicini(contorno.at(k), atteso), qPrintable(testo(contorno)));
        }
        // For an ellipse the optional third argument changes nothing.
        QCOMPARE(utility::curveToPolygon(e, n, true), contorno);
        // The conversion takes the ellipse in the scene whatever it is asked.
        QCOMPARE(utility::itemToPolygon(e, n, false), e->mapToScene(contorno));
        QVERIFY(utility::curveToPolygon(e, 0).isEmpty());
    }

    // The arcs and sectors as drawn: on their circle, on the side they are painted.
    void arcOutlinesFollowTheDrawing_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("conCentro");
        // The bare names arco and settore are values of ArcType, while win.arco() is the helper
        // that builds the item. The kind travels through the table as an int and is cast back in
        // the test.
        QTest::newRow("open arc") << int(arco) << false;
        QTest::newRow("sector arc") << int(settore) << true;
    }
    void arcOutlinesFollowTheDrawing()
    {
        QFETCH(int, tipo);
        QFETCH(bool, conCentro);
        FinestraContorni win;
        const QPointF centro(30, 20);
        // Around (30, 20) with radius 10 the arc runs from (40, 20) to (30, 10), because y grows
        // downwards in the scene.
        CTipoArcoRec* a = win.arco(centro, 10, 0, 90, ArcType(tipo));
        const QPolygonF contorno = utility::curveToPolygon(a, 5);
        // The count asked for covers the curve only. A sector puts its centre in front as one more
        // point, so 5 become 6, and the centre is not repeated at the end.
        QCOMPARE(contorno.size(), conCentro ? 6 : 5);
        if (conCentro)
            QCOMPARE(contorno.first(), centro);
        const QPolygonF curva = conCentro ? QPolygonF(contorno.mid(1)) : contorno;
        QVERIFY(vicini(curva.first(), a->puntoIniziale()));
        QVERIFY(vicini(curva.last(), a->puntoFinale()));
        for (const QPointF& p : curva) {
            QVERIFY2(std::abs(QLineF(centro, p).length() - 10) < kTol, qPrintable(testo(contorno)));
            // 0° to 90° counter-clockwise on screen is the upper right quarter.
            QVERIFY2(p.y() <= centro.y() + kTol && p.x() >= centro.x() - kTol, qPrintable(testo(contorno)));
            // Points such as (40, 20) lie right on the edge of the bounding box, so it is widened
            // by the tolerance to keep rounding from pushing them out.
            QVERIFY(a->path().boundingRect().adjusted(-kTol, -kTol, kTol, kTol).contains(p));
        }
        // Fewer than two points asked still give the two ends.
        QCOMPARE(utility::curveToPolygon(a, 1).size(), conCentro ? 3 : 2);
    }

    void sectorItemOutlineFollowsItsDrawing()
    {
        FinestraContorni win;
        auto* s = new MyArcGraphicItem(win.piano);
        s->setRaggio(10);
        s->setAngoli(0, 90);
        // This item has its centre at its own origin. Three curve points follow the centre, so
        // index 1 is the start at 0° and index 3 the end at 90°, which is up on screen and so has
        // a negative y.
        const QPolygonF contorno = utility::curveToPolygon(s, 3);
        QCOMPARE(contorno.size(), 4);
        QCOMPARE(contorno.first(), QPointF(0, 0));
        QVERIFY(vicini(contorno.at(1), QPointF(10, 0)));
        QVERIFY2(vicini(contorno.at(3), QPointF(0, -10)), qPrintable(testo(contorno)));
        // The sector is no element of the conversion.
        QVERIFY(utility::itemToPolygon(s, 3, false).isEmpty());
    }

    void arcPolygonStartsAndEndsAtTheCentreOfASector()
    {
        FinestraContorni win;
        CTipoArcoRec* settoreArco = win.arco(QPointF(0, 0), 50, 0, 180, settore);
        settoreArco->setPos(200, 100);
        const QPolygonF s = utility::itemToPolygon(settoreArco, 9, true);
        // Here the centre closes the outline as well as opening it: 1 + 9 + 1 = 11 points, unlike
        // curveToPolygon, which has it in front only. Indexes 1 to 9 are the curve.
        QCOMPARE(s.size(), 11);
        QCOMPARE(s.first(), QPointF(200, 100));
        QCOMPARE(s.last(), QPointF(200, 100));
        for (int k = 1; k < 10; ++k)
            QVERIFY2(std::abs(QLineF(QPointF(200, 100), s.at(k)).length() - 50) < 0.5, qPrintable(testo(s)));

        CTipoArcoRec* aperto = win.arco(QPointF(0, 0), 50, 0, 180, arco);
        // This arc stays at position (0, 0), so its points read the same in item and scene
        // coordinates. Being open it gets no centre, and the count is exactly the 9 asked for.
        const QPolygonF o = utility::itemToPolygon(aperto, 9, false);
        QCOMPARE(o.size(), 9);
        QVERIFY(!o.contains(QPointF(0, 0)));
        QVERIFY(vicini(o.first(), QPointF(50, 0), 1e-3));
        QVERIFY(vicini(o.last(), QPointF(-50, 0), 1e-3));
    }

    void outlinesOfOtherKinds()
    {
        FinestraContorni win;
        auto* r = new CTipoRetRec(QRectF(10, 20, 30, 40), win.piano);
        r->setPos(5, 5);
        const QPolygonF angoli({QPointF(10, 20), QPointF(40, 20), QPointF(40, 60), QPointF(10, 60)});
        // A rectangle gives its four corners whatever count is asked, starting at the top left and
        // without repeating the first.
        QCOMPARE(utility::curveToPolygon(r, 40), angoli);
        // With true as the last argument the points come in scene coordinates, here moved by the
        // item's position (5, 5).
        QCOMPARE(utility::itemToPolygon(r, 40, true), angoli.translated(5, 5));

        // A segment of length 0.001 already counts as too short and gives no outline, while the
        // one of length 5 below gives its two ends.
        CTipoSegRec* corto = new CTipoSegRec(QLineF(0, 0, 0.001, 0), win.piano, &win);
        QVERIFY(utility::itemToPolygon(corto, 40, false).isEmpty());
        CTipoSegRec* lungo = new CTipoSegRec(QLineF(0, 0, 3, 4), win.piano, &win);
        lungo->setPos(1, 1);
        QCOMPARE(utility::itemToPolygon(lungo, 40, true), QPolygonF({QPointF(1, 1), QPointF(4, 5)}));

        // A plain Qt item is none of the application's kinds and gives an empty polygon, as a null
        // pointer does.
        QGraphicsRectItem estraneo(0, 0, 10, 10);
        QVERIFY(utility::curveToPolygon(&estraneo, 40).isEmpty());
        QVERIFY(utility::itemToPolygon(&estraneo, 40, true).isEmpty());
        QVERIFY(utility::curveToPolygon(nullptr, 40).isEmpty());
    }

    void roundedPolygonDropsItsClosingPointWhenOpen_data()
    {
        QTest::addColumn<bool>("chiuso");
        QTest::newRow("open") << false;
        QTest::newRow("closed") << true;
    }
    void roundedPolygonDropsItsClosingPointWhenOpen()
    {
        QFETCH(bool, chiuso);
        FinestraContorni win;
        auto* p = new CTipoSolSpezRec(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 50)}), win.piano);
        p->setMyDocument(&win);
        p->setChiuso(chiuso);
        p->setArrotonda(true);
        auto* percorso = new QPainterPath;
        percorso->moveTo(0, 0);
        // The curve only bends towards (100, 0), its control point, and does not pass through it.
        // The outline therefore has to come from this path and not from the three vertices given
        // to the constructor.
        percorso->quadTo(100, 0, 100, 50);
        p->setPath(percorso);
        const QPolygonF piatto = percorso->toFillPolygon();
        const QPolygonF contorno = utility::itemToPolygon(p, 40, false);
        QVERIFY(vicini(contorno.first(), QPointF(0, 0), 1e-9));
        // The flattening closes the outline back at its start: only a closed polygon keeps it.
        QCOMPARE(vicini(contorno.last(), QPointF(0, 0), 1e-9), chiuso);
        // (100, 50) is the last point of the open outline. In the closed one it comes just before
        // the repeated start, hence the 2.
        QVERIFY(vicini(contorno.at(contorno.size() - (chiuso ? 2 : 1)), QPointF(100, 50), 1e-9));
        // Makes sure the curve really was flattened into more points than the polygon has
        // vertices; otherwise the checks above would prove little.
        QVERIFY(piatto.size() > 3);

        CTipoSolSpezRec* convertito = utility::itemToSol(p, 40, win.piano, false);
        QVERIFY(convertito);
        // The points can be compared directly because the item was not moved and its outline
        // starts at (0, 0), so local and scene coordinates agree.
        QCOMPARE(convertito->polygon(), contorno);
        QCOMPARE(convertito->chiuso(), chiuso);
    }

    void resamplingByParameter_data()
    {
        QTest::addColumn<QPolygonF>("ingresso");
        QTest::addColumn<int>("nVert");
        QTest::addColumn<QPolygonF>("atteso");
        const QPolygonF due({QPointF(0, 0), QPointF(100, 0)});
        // The parameter runs from 0 to the number of sides and is cut into nVert - 1 equal steps.
        // One side and five points give steps of 0.25, so 25 units here. In the next row two sides
        // give steps of 0.5: 0.5 falls on (5, 0) and 1.5 on (10, 50).
        QTest::newRow("two vertices to five") << due << 5
                                              << QPolygonF({QPointF(0, 0), QPointF(25, 0), QPointF(50, 0),
                                                            QPointF(75, 0), QPointF(100, 0)});
        // Each side gets the same share of points whatever its length.
        QTest::newRow("unequal sides") << QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(10, 100)}) << 5
                                       << QPolygonF({QPointF(0, 0), QPointF(5, 0), QPointF(10, 0), QPointF(10, 50),
                                                     QPointF(10, 100)});
        QTest::newRow("two asked") << due << 2 << due;
        // Fewer than two points cannot hold both ends, so the input comes back unchanged. Three
        // vertices are used here to show that none is dropped.
        QTest::newRow("one asked comes back as it is") << QPolygonF({QPointF(0, 0), QPointF(1, 1), QPointF(2, 0)})
                                                       << 1 << QPolygonF({QPointF(0, 0), QPointF(1, 1), QPointF(2, 0)});
        QTest::newRow("none asked") << due << 0 << due;
        QTest::newRow("negative asked") << due << -3 << due;
        // A single point has no side to sample and is returned alone, not repeated five times.
        QTest::newRow("one point") << QPolygonF({QPointF(7, 7)}) << 5 << QPolygonF({QPointF(7, 7)});
        QTest::newRow("empty") << QPolygonF() << 5 << QPolygonF();
    }
    void resamplingByParameter()
    {
        QFETCH(QPolygonF, ingresso);
        QFETCH(int, nVert);
        QFETCH(QPolygonF, atteso);
        const QPolygonF risultato = utility::changeNVertPolygon(&ingresso, nVert);
        // The sizes are compared first because a failed QCOMPARE leaves the test, which keeps
        // at(k) below within range.
        QCOMPARE(risultato.size(), atteso.size());
        for (int k = 0; k < atteso.size(); ++k)
            QVERIFY2(vicini(risultato.at(k), atteso.at(k), 1e-9), qPrintable(testo(risultato)));
        QVERIFY(utility::changeNVertPolygon(nullptr, 5).isEmpty());
    }

    void manyPointsKeepTheirCountAndEnds()
    {
        const QPolygonF linea({QPointF(0, 0), QPointF(3, 0), QPointF(3, 7), QPointF(-1, 2)});
        // Three sides cut into n - 1 steps: n = 7 gives exact halves, but n = 41 gives 0.075,
        // which binary cannot hold exactly. Inner corners need not survive: with n = 3 the middle
        // point falls at parameter 1.5, which is (3, 3.5). Only the ends are compared.
        for (int n : {3, 7, 40, 41, 1000}) {
            const QPolygonF r = utility::changeNVertPolygon(&linea, n);
            // Rounding may add one point a hair before the end.
            QVERIFY2(r.size() == n || r.size() == n + 1, qPrintable(QString::number(r.size())));
            QCOMPARE(r.first(), linea.first());
            QCOMPARE(r.last(), linea.last());
        }
    }
};

// The last argument of itemToSol decides whether the conversion goes on the undo stack and marks
// the source as deleted. With false the polygon is made beside the source, which stays.
class TestConversion : public QObject
{
    Q_OBJECT

private slots:
    void rectangleKeepsItsPlacementInOneEntry()
    {
        FinestraContorni win;
        auto* r = new CTipoRetRec(QRectF(0, 0, 40, 20), win.piano);
        // The conversion needs the item's window; a rectangle without one is refused, as
        // nothingToConvertLeavesNoTrace checks.
        r->setMyDocument(&win);
        r->setPos(100, 50);
        r->setTransform(QTransform().rotate(30));
        QPen penna(QColor(10, 20, 30), 2);
        r->setPen(penna);
        r->setColoreArea(QColor(1, 2, 3));
        CTipoSolSpezRec* p = utility::itemToSol(r, 40, win.piano, true);
        QVERIFY(p);
        QCOMPARE(p->parentItem(), win.piano);
        QCOMPARE(p->pos(), QPointF(100, 50));
        QCOMPARE(p->transform(), QTransform().rotate(30));
        // QPolygonF built from a rectangle has five points, the last repeating the first, so
        // mid(0, 4) leaves the four corners. The rotation stays in the transform and is not worked
        // into the vertices, so both sides must be mapped to the scene with their own item.
        QCOMPARE(p->mapToScene(p->polygon()), r->mapToScene(QPolygonF(QRectF(0, 0, 40, 20)).mid(0, 4)));
        QVERIFY(p->chiuso());
        QCOMPARE(p->pen().color(), QColor(10, 20, 30));
        QCOMPARE(p->coloreArea(), QColor(1, 2, 3));
        // One height per vertex, all zero; the list must be as long as the polygon.
        QCOMPARE(p->mz, QList<qreal>(4, 0.0));
        QVERIFY(p->zValue() > 0);

        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("trasforma in poligono"));
        // Deletion is a flag, and both objects stay alive. That is why the single entry can swap
        // them in both directions, and why r and p may still be read after undo and redo.
        QVERIFY(r->deleted());
        QVERIFY(!p->deleted());
        win.undoStack->undo();
        QVERIFY(!r->deleted());
        QVERIFY(p->deleted());
        win.undoStack->redo();
        QVERIFY(r->deleted());
        QVERIFY(!p->deleted());
    }

    void ellipseBecomesAPolygonOfScenePoints()
    {
        FinestraContorni win;
        CTipoEllisseRec* e = win.ellisse(QPointF(0, 0), 20, 10);
        e->setPos(300, 200);
        e->setQuota(15);
        CTipoSolSpezRec* p = utility::itemToSol(e, 12, win.piano, false);
        QVERIFY(p);
        // Re-based on its first vertex, the outline stays on the ellipse's scene points.
        const QPolygonF attesi = e->mapToScene(utility::curveToPolygon(e, 12));
        const QPolygonF scena = p->getScenePolygon();
        QCOMPARE(scena.size(), attesi.size());
        // The first of 12 points stands at 330°, about (17.32, -5) on the ellipse, so the
        // polygon's position becomes about (317.32, 195). The vertices are then relative to that
        // point, and getScenePolygon has to add it back.
        QCOMPARE(p->pos(), attesi.first());
        for (int i = 0; i < attesi.size(); ++i)
            QVERIFY(QLineF(scena.at(i), attesi.at(i)).length() < 1e-9);
        QCOMPARE(p->quota(), 15.0);
        QVERIFY(p->chiuso());
        for (int parte = 0; parte < CTipoSolSpezRec::kNumParti; ++parte)
            QVERIFY(p->parteVisibile(parte));
        // Without undo the ellipse stays and nothing is recorded.
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(!e->deleted());
    }

    void segmentBecomesAnOpenPolygonInTheCurrentColour()
    {
        FinestraContorni win;
        // The window's current colours differ from the segment's blue pen, so the checks below can
        // tell which one was used.
        win.coloreAttuale = QColor(200, 0, 0);
        win.coloreAttualeAree = QColor(0, 200, 0);
        auto* s = new CTipoSegRec(QLineF(0, 0, 50, 0), win.piano, &win);
        s->setPen(QPen(QColor(0, 0, 255), 3));
        CTipoSolSpezRec* p = utility::itemToSol(s, 40, win.piano, false);
        QVERIFY(p);
        QVERIFY(!p->chiuso());
        QCOMPARE(p->polygon().size(), 2);
        // Line and area colours come from the window, but the width stays that of the segment's
        // pen. The rectangle above keeps its own colours instead.
        QCOMPARE(p->pen().color(), QColor(200, 0, 0));
        QCOMPARE(p->pen().widthF(), 3.0);
        QCOMPARE(p->coloreArea(), QColor(0, 200, 0));
        // The open polygon has this part hidden, whereas the closed one made from the ellipse
        // shows all its parts.
        QVERIFY(!p->parteVisibile(CTipoSolSpezRec::kParteSopra));
    }

    // Nothing to convert leaves nothing behind: no polygon and no empty entry.
    void nothingToConvertLeavesNoTrace()
    {
        FinestraContorni win;
        auto* corto = new CTipoSegRec(QLineF(0, 0, 0.0005, 0), win.piano, &win);
        // Counted after the segment is created, so that only a polygon left behind by the failed
        // conversion could change the number.
        const int figli = int(win.piano->childItems().size());
        QVERIFY(!utility::itemToSol(corto, 40, win.piano, true));
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(!corto->deleted());
        QCOMPARE(int(win.piano->childItems().size()), figli);

        // No window is set on this rectangle, so it is refused although its shape could be
        // converted. The sector item after it is the opposite case: it has a window but is not a
        // kind that converts. The final count covers both.
        auto* senzaFinestra = new CTipoRetRec(QRectF(0, 0, 10, 10), win.piano);
        QVERIFY(!utility::itemToSol(senzaFinestra, 40, win.piano, true));
        auto* s = new MyArcGraphicItem(win.piano);
        s->setMyDocument(&win);
        s->setRaggio(10);
        QVERIFY(!utility::itemToSol(s, 40, win.piano, true));
        QCOMPARE(win.undoStack->count(), 0);
    }
};

class TestRecalculateGeometry : public QObject
{
    Q_OBJECT

private slots:
    void nonNumbersAreRepaired()
    {
        // Out of any scene: an index would not take bounds of non-numbers.
        CTipoRetRec rettangolo(QRectF(0, 0, 10, 10), nullptr);
        CTipoRetRec* r = &rettangolo;
        const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
        // The arguments go row by row, so the NaNs sit at m11 and m21. Each is replaced by its
        // identity value, 1 and 0, while the finite 0.5 and 2 are kept.
        r->setTransform(QTransform(nan, 0.5, 0, nan, 2, 0, 0, 0, 1));
        // Must come before the call that warns. It also makes the warning compulsory: the test
        // fails if the message never arrives.
        QTest::ignoreMessage(QtWarningMsg, "Transform has NaN, sanitizing");
        utility::recalculateGeometry(r);
        QCOMPARE(r->transform(), QTransform(1, 0.5, 0, 0, 2, 0, 0, 0, 1));
    }

    void translationGoesIntoThePosition()
    {
        FinestraContorni win;
        auto* r = new CTipoRetRec(QRectF(0, 0, 10, 10), win.piano);
        r->setPos(5, 5);
        // Qt applies the scale to the points first and the translation after it, so the shift is a
        // plain (20, 30). An item's position is added after its transform, so the shift can move
        // there unchanged: (5, 5) + (20, 30) = (25, 35). The scale stays behind.
        r->setTransform(QTransform().translate(20, 30).scale(2, 3));
        const QPolygonF prima = r->mapToScene(QPolygonF(r->rect()));
        utility::recalculateGeometry(r);
        QCOMPARE(r->transform(), QTransform::fromScale(2, 3));
        QCOMPARE(r->pos(), QPointF(25, 35));
        QCOMPARE(r->mapToScene(QPolygonF(r->rect())), prima);
    }

    // A segment's transform goes into its line; recorded only when asked, and the line
    // follows even while undo is suspended.
    void segmentFoldsItsTransform_data()
    {
        QTest::addColumn<bool>("registra");
        QTest::addColumn<bool>("sospeso");
        QTest::addColumn<int>("voci");
        QTest::newRow("recorded") << true << false << 1;
        QTest::newRow("inside an operation") << false << false << 0;
        QTest::newRow("undo suspended") << true << true << 0;
    }
    void segmentFoldsItsTransform()
    {
        QFETCH(bool, registra);
        QFETCH(bool, sospeso);
        QFETCH(int, voci);
        FinestraContorni win;
        // Suspended before the segment exists, so that nothing done to it can be recorded.
        win.setSospendiUndoRedo(sospeso);
        auto* s = new CTipoSegRec(QLineF(0, 0, 10, 0), win.piano, &win);
        s->setPos(100, 0);
        s->setTransform(QTransform().rotate(90).scale(2, 2));
        // Taken before the folding as the reference. (10, 0) is doubled to (20, 0), turned to (0,
        // 20) and moved by the position, so the scene line runs from (100, 0) to (100, 20).
        // Afterwards the line itself must hold those points, with position and transform cleared.
        const QLineF prima = s->getLineaScene();
        utility::recalculateGeometry(s, registra);
        QCOMPARE(s->transform(), QTransform());
        QCOMPARE(s->pos(), QPointF(0, 0));
        QVERIFY(vicini(s->getP1Scene(), prima.p1()));
        QVERIFY(vicini(s->getP2Scene(), prima.p2()));
        QCOMPARE(win.undoStack->count(), voci);
        // The rows without an entry have nothing to undo and end here.
        if (voci == 0)
            return;
        // Undone, the segment stands where and as it stood: position and transform too.
        win.undoStack->undo();
        QCOMPARE(s->pos(), QPointF(100, 0));
        QCOMPARE(s->transform(), QTransform().rotate(90).scale(2, 2));
        QCOMPARE(s->line(), QLineF(0, 0, 10, 0));
        QCOMPARE(s->getLineaScene(), prima);
    }

    void deformationEndsWithTheFolding()
    {
        FinestraContorni win;
        CTipoEllisseRec* e = win.ellisse(QPointF(0, 0), 10, 10);
        e->setPos(50, 0);
        e->setTransform(QTransform().translate(7, 0));
        // Stretches by 2 along x about the origin. The transform already holds a shift of 7, which
        // shows whether the deformation finishes with the folding: afterwards only the scale may
        // remain.
        e->deforma(QPointF(0, 0), Ogre::Vector3(0, 0, 0), 2, 1, 1);
        // The translation left in the transform went into the position, unrecorded.
        QCOMPARE(e->transform(), QTransform::fromScale(2, 1));
        // An ellipse keeps its scale in the transform, unlike a segment. The folding runs as part
        // of the deformation and must not add an undo entry of its own.
        QCOMPARE(win.undoStack->count(), 0);
    }
};

TAVEM_TEST(TestOutline)
TAVEM_TEST(TestConversion)
TAVEM_TEST(TestRecalculateGeometry)

} // namespace
} // namespace tst_outline

#include "tst_outline.moc"
