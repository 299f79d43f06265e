// The wall's geometry: its lines in scene coordinates under transforms, their rebuild and
// the position normalisation, extent and elevations; the openings it hosts (fit test,
// neighbours, insertion, chained distances, frames); its outline cut by each jamb kind,
// and the kept outline going stale when the wall or an opening changes.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "tests/testrunner.h"

#include <QPen>
#include <QPointer>
#include <QTest>
#include <QTransform>

#include <memory>

namespace tst_wallgeometry {
namespace {

// Half thickness of the walls below: the faces lie 15 cm either side of the axis.
constexpr qreal kMezzo = 15;
constexpr qreal kLunghezzaMuro = 500;
constexpr qreal kToll = 1e-9;
// A colour other than black, so that contornoPerTipo() can tell the lines drawn with the opening's
// pen from the black ones.
const QColor kColorePenna(Qt::red);

// The tolerance applies to each coordinate separately and is strict; it is not a distance between
// the points.
bool vicini(QPointF a, QPointF b, qreal toll = 1e-6)
{
    return qAbs(a.x() - b.x()) < toll && qAbs(a.y() - b.y()) < toll;
}

// Direction counts: a line and its reverse do not match. The face tests rely on this to check
// which way each side runs.
bool lineeVicine(const QLineF& a, const QLineF& b)
{
    return vicini(a.p1(), b.p1()) && vicini(a.p2(), b.p2());
}

// Two closed polygons are the same ring when one is the other rotated or walked backwards.
bool stessoAnello(QPolygonF a, QPolygonF b)
{
    // The closing point is dropped from both rings, since a repeated vertex would break the match
    // once the start is rotated. The size check keeps first() and last() off an empty polygon.
    if (a.size() > 1 && a.first() == a.last())
        a.removeLast();
    if (b.size() > 1 && b.first() == b.last())
        b.removeLast();
    if (a.size() != b.size())
        return false;
    const int n = int(a.size());
    for (int verso : {1, -1}) {
        for (int inizio = 0; inizio < n; ++inizio) {
            bool uguali = true;
            // Walking backwards makes the index negative, and % keeps the sign in C++, hence the
            // added n. With n = 4, inizio = 1, verso = -1 and i = 3 the index goes from -2 to 2.
            for (int i = 0; i < n && uguali; ++i)
                uguali = vicini(a.at(i), b.at(((inizio + verso * i) % n + n) % n));
            if (uguali)
                return true;
        }
    }
    return false;
}

// Lists the points of a polygon for the failure messages, so that a mismatch shows the outline
// that was obtained.
QString testo(const QPolygonF& p)
{
    QStringList punti;
    for (const QPointF& q : p)
        punti << QStringLiteral("(%1,%2)").arg(q.x()).arg(q.y());
    return punti.join(QLatin1Char(' '));
}

// The members are destroyed in reverse order: the floor goes first and takes its child walls and
// openings with it, while the window they point to is still alive. The floor is not put in a scene
// here and keeps the identity transform, so its coordinates serve as scene coordinates.
struct Fixture
{
    MainWindow win;
    CTipoLucRec piano;
    CTipoMurRec* muro = nullptr;

    explicit Fixture(QLineF asse = QLineF(0, 0, kLunghezzaMuro, 0))
    {
        // With both flags on, the lines across an opening may be visible. contornoPerTipo() later
        // turns bdFinVis off and expects none to be.
        win.gPOF.bdPorteVis = true;
        win.gPOF.bdFinVis = true;
        muro = new CTipoMurRec(&piano, &win);
        // The axis goes in as it is and the item stays at (0, 0), so a test can give an axis that
        // does not start at the item's origin.
        muro->setLine(asse);
        muro->setSpessP(kMezzo, kMezzo);
        muro->refreshSelectionPolygon(-1);
    }

    CTipoAperturaRec* apertura(qreal distanza, qreal larghezza, int tipo = kPFnoMazzette)
    {
        auto* a = new CTipoAperturaRec(muro, &win);
        a->setDist_abs_extr_1(distanza);
        a->setLarghezza(larghezza);
        a->setTipoPF(tipo);
        // Automatic sizes are switched off so that the jamb sizes set by a test take effect;
        // contornoPerTipo() turns them on again for one row.
        a->setDimAutoPF(false);
        // pen() hands out a copy, so the changed pen has to be set back on the opening.
        QPen penna = a->pen();
        penna.setColor(kColorePenna);
        a->setPen(penna);
        muro->updateOpening();
        return a;
    }
};

// One expected line of the outline's drawing list. `colorePenna` true stands for the opening's pen
// colour, false for black.
struct AttesoRecord
{
    QLineF linea;
    bool visibile;
    bool colorePenna;
};

// Each test builds its own Fixture, and a data-driven test runs once per row, so changes to a wall
// or to the window's flags do not carry over.
class TestWallGeometry : public QObject
{
    Q_OBJECT

private slots:
    // ---- scene geometry -------------------------------------------------------------------
    void lineeInScena_data();
    void lineeInScena();
    void settersDaScena();
    void aggiornaPosNonSposta();
    void updateSelectionPolygon_data();
    void updateSelectionPolygon();
    void tracciatoSulRetroPoiCentrato();
    void asseNulloCollassa();
    void ricostruzioniParziali();
    void puntiSulleFacce_data();
    void puntiSulleFacce();
    void quote();
    void estensione();

    // ---- hosted openings -------------------------------------------------------------------
    void validateOpening_data();
    void validateOpening();
    void getLeftRightOpening_data();
    void getLeftRightOpening();
    void insertimentoConcatena();
    void spostamentoAperture();
    void insertimentoCopiaTelaio();
    void quotaEGiroInfissi();

    // ---- outline ----------------------------------------------------------------------------
    void contornoSenzaAperture();
    void contornoAngoliSpostati();
    void contornoPerTipo_data();
    void contornoPerTipo();
    void contornoDueAperture();
    void cacheScadeAlleModifiche();
};

// ---- scene geometry ---------------------------------------------------------------------------

void TestWallGeometry::lineeInScena_data()
{
    QTest::addColumn<QPointF>("posizione");
    QTest::addColumn<QTransform>("trasformazione");
    QTest::newRow("translated") << QPointF(50, 20) << QTransform();
    QTest::newRow("rotated") << QPointF(50, 20) << QTransform().rotate(90);
    QTest::newRow("scaled") << QPointF(-10, 5) << QTransform::fromScale(2, 0.5);
}

void TestWallGeometry::lineeInScena()
{
    QFETCH(QPointF, posizione);
    QFETCH(QTransform, trasformazione);
    Fixture f(QLineF(0, 0, 100, 0));
    f.muro->setPos(posizione);
    f.muro->setTransform(trasformazione);
    // The item's transform applies first and its position is added afterwards, as QGraphicsItem
    // does. In the scaled row the corner (100, 15) becomes (200, 7.5) and then (190, 12.5);
    // swapping the two steps would scale the position as well.
    auto scena = [&](QPointF p) { return trasformazione.map(p) + posizione; };
    QVERIFY(vicini(f.muro->getP1Scene(), scena(QPointF(0, 0))));
    QVERIFY(vicini(f.muro->getSceneExt(1), scena(QPointF(100, 0))));
    QVERIFY(lineeVicine(f.muro->getAxeScene(), QLineF(scena(QPointF(0, 0)), scena(QPointF(100, 0)))));
    // The loop front, right, back, left, with the front face running against the axis.
    QVERIFY(lineeVicine(f.muro->getFrontScene(), QLineF(scena(QPointF(100, kMezzo)), scena(QPointF(0, kMezzo)))));
    QVERIFY(lineeVicine(f.muro->getRightScene(), QLineF(scena(QPointF(0, kMezzo)), scena(QPointF(0, -kMezzo)))));
    QVERIFY(lineeVicine(f.muro->getBackScene(), QLineF(scena(QPointF(0, -kMezzo)), scena(QPointF(100, -kMezzo)))));
    QVERIFY(lineeVicine(f.muro->getLeftScene(), QLineF(scena(QPointF(100, -kMezzo)), scena(QPointF(100, kMezzo)))));
    // The index names a point of the face line, not an end of the wall. The front runs backwards,
    // so its index 0 lies at end 2, where the back has its index 1.
    QVERIFY(vicini(f.muro->getFrontSceneExt(0), scena(QPointF(100, kMezzo))));
    QVERIFY(vicini(f.muro->getBackSceneExt(1), scena(QPointF(100, -kMezzo))));
    // The rectangle is mapped as a polygon and boxed afterwards, so the expected box is the one
    // around the transformed corners.
    const QRectF atteso = trasformazione.map(QPolygonF(QRectF(0, -kMezzo, 100, 2 * kMezzo))).boundingRect()
                              .translated(posizione);
    QVERIFY(vicini(f.muro->getBox().topLeft(), atteso.topLeft()));
    QVERIFY(vicini(f.muro->getBox().bottomRight(), atteso.bottomRight()));
}

void TestWallGeometry::settersDaScena()
{
    Fixture f(QLineF(0, 0, 100, 0));
    // Position and rotation together make the setters convert scene points back to item
    // coordinates; with an untouched item a missing conversion would go unnoticed.
    f.muro->setPos(30, 40);
    f.muro->setTransform(QTransform().rotate(30));
    const QPointF inizio = f.muro->getP1Scene();
    // The crossed names: P1 moves the axis end, P2 its start.
    f.muro->setAxeP1Scene(QPointF(300, 200));
    QVERIFY(vicini(f.muro->getP2Scene(), QPointF(300, 200)));
    QVERIFY(vicini(f.muro->getP1Scene(), inizio));
    f.muro->setAxeP2Scene(QPointF(-20, 10));
    QVERIFY(vicini(f.muro->getP1Scene(), QPointF(-20, 10)));
    QVERIFY(vicini(f.muro->getP2Scene(), QPointF(300, 200)));
    // This setter is not crossed: its first point becomes the axis start and its second the end.
    f.muro->setP1P2Scene(QPointF(1, 2), QPointF(3, 4));
    QVERIFY(lineeVicine(f.muro->getAxeScene(), QLineF(1, 2, 3, 4)));

    const QLineF back = f.muro->getBackScene();
    // The face setters move one point of one side and leave the adjoining side alone, so a corner
    // shared by two sides needs two calls to stay joined.
    f.muro->setBackScene(0, QPointF(7, 8));
    QVERIFY(lineeVicine(f.muro->getBackScene(), QLineF(QPointF(7, 8), back.p2())));
    f.muro->setFrontScene(1, QPointF(9, 10));
    QVERIFY(vicini(f.muro->getFrontScene().p2(), QPointF(9, 10)));
    f.muro->setLeftScene(0, QPointF(11, 12));
    // The index 5 is deliberate: it is treated like 1 and moves the second point.
    f.muro->setRightScene(5, QPointF(13, 14));
    QVERIFY(vicini(f.muro->getLeftScene().p1(), QPointF(11, 12)));
    QVERIFY(vicini(f.muro->getRightScene().p2(), QPointF(13, 14)));
}

void TestWallGeometry::aggiornaPosNonSposta()
{
    // The axis starts at (20, 10) inside the item, which gives aggiornaPos() something to
    // normalise. The rotation and scale matter because that offset must be carried through the
    // transform before it is added to the position.
    Fixture f(QLineF(20, 10, 220, 60));
    f.muro->setPos(100, 50);
    f.muro->setTransform(QTransform().rotate(30).scale(1.5, 1.5));
    CTipoAperturaRec* a = f.apertura(40, 50);
    const QPointF scenaApertura = a->scenePos();
    const QLineF linee[] = {f.muro->getAxeScene(), f.muro->getFrontScene(), f.muro->getBackScene(),
                            f.muro->getLeftScene(), f.muro->getRightScene()};
    f.muro->aggiornaPos();
    QVERIFY(vicini(f.muro->line().p1(), QPointF(0, 0)));
    // After the call the item's origin lies on the axis start, so the position equals the start in
    // scene coordinates taken beforehand.
    QVERIFY(vicini(f.muro->pos(), linee[0].p1()));
    const QLineF dopo[] = {f.muro->getAxeScene(), f.muro->getFrontScene(), f.muro->getBackScene(),
                           f.muro->getLeftScene(), f.muro->getRightScene()};
    for (int i = 0; i < 5; ++i)
        QVERIFY2(lineeVicine(linee[i], dopo[i]), qPrintable(QString::number(i)));
    // The flag must be set when the call returns: without it Qt stops sending the item its
    // position changes.
    QVERIFY(f.muro->flags() & QGraphicsItem::ItemSendsGeometryChanges);
    // The hosted opening stays where it was in the drawing.
    QVERIFY(vicini(a->scenePos(), scenaApertura));
    // The distance counts from the axis start, not from the item's origin, so moving the origin
    // does not alter it.
    QCOMPARE(a->dist_abs_extr_1(), 40.0);
}

void TestWallGeometry::updateSelectionPolygon_data()
{
    QTest::addColumn<short>("modo");
    QTest::addColumn<qreal>("yFront");
    QTest::addColumn<qreal>("yBack");
    // The thickness is 30 in all three modes; what changes is where the axis lies across it. Mode
    // 0 spans y from 0 to 30, mode 1 from -15 to 15 and mode 2 from -30 to 0.
    QTest::newRow("centred") << short(1) << kMezzo << -kMezzo;
    QTest::newRow("traced line on the back face") << short(0) << 2 * kMezzo << 0.0;
    QTest::newRow("traced line on the front face") << short(2) << 0.0 << -2 * kMezzo;
}

void TestWallGeometry::updateSelectionPolygon()
{
    QFETCH(short, modo);
    QFETCH(qreal, yFront);
    QFETCH(qreal, yBack);
    Fixture f(QLineF(0, 0, 100, 0));
    CTipoAperturaRec* a = f.apertura(30, 20);
    // The line item's own setter moves the axis but leaves the faces at the old length of 100,
    // until updateSelectionPolygon() rebuilds them.
    f.muro->setLine(0, 0, 200, 0);
    // The expected values are in item coordinates, so the rotation must have no effect on them:
    // the faces follow the angle of the line inside the item.
    f.muro->setTransform(QTransform().rotate(90));
    f.muro->updateSelectionPolygon(modo);
    QVERIFY(lineeVicine(f.muro->getFront(), QLineF(200, yFront, 0, yFront)));
    QVERIFY(lineeVicine(f.muro->getRight(), QLineF(0, yFront, 0, yBack)));
    QVERIFY(lineeVicine(f.muro->getBack(), QLineF(0, yBack, 200, yBack)));
    QVERIFY(lineeVicine(f.muro->getLeft(), QLineF(200, yBack, 200, yFront)));
    // The openings follow the axis.
    QVERIFY(vicini(a->pos(), QPointF(30, 0)));
}

void TestWallGeometry::tracciatoSulRetroPoiCentrato()
{
    // A rotated traced line: the face normal follows the axis angle.
    const QLineF tracciata(0, 0, 300, 400);
    Fixture f(tracciata);
    f.muro->updateSelectionPolygon(0);
    // In mode 0 the traced line is the back face, so the centres of the two end sides lie 15 off
    // it along the normal. Taking them as the new axis shifts it by 15 * (-0.8, 0.6) = (-12, 9),
    // and the centred rebuild then puts the back face on the traced line again.
    f.muro->setAxe(f.muro->getRight().center(), f.muro->getLeft().center());
    f.muro->updateSelectionPolygon(1);
    const QPointF normale(-0.8, 0.6); // (sin θ, cos θ) for this axis
    QVERIFY(lineeVicine(f.muro->line(), tracciata.translated(kMezzo * normale)));
    QVERIFY(lineeVicine(f.muro->getBack(), tracciata));
}

void TestWallGeometry::asseNulloCollassa()
{
    // An axis without length has no direction, and the wall is built as if it ran along x. Both
    // end sides then fall on x = 10, from y = 25 to y = -5, in opposite directions.
    Fixture f(QLineF(10, 10, 10, 10));
    f.muro->updateSelectionPolygon(1);
    QVERIFY(lineeVicine(f.muro->getRight(), QLineF(10, 10 + kMezzo, 10, 10 - kMezzo)));
    QVERIFY(lineeVicine(f.muro->getLeft(), QLineF(10, 10 - kMezzo, 10, 10 + kMezzo)));
    // A front face shrunk to a point cannot be crossed, and the answer is then (0, 0).
    QCOMPARE(f.muro->getPuntoFront(5), QPointF(0, 0));
}

void TestWallGeometry::ricostruzioniParziali()
{
    Fixture f(QLineF(0, 0, 100, 0));
    // A join moved the end-2 corners apart.
    f.muro->setFrontP1Scene(QPointF(120, 15));
    f.muro->setLeftP2Scene(QPointF(120, 15));
    f.muro->setBackP2Scene(QPointF(90, -15));
    f.muro->setLeftP1Scene(QPointF(90, -15));
    // A new thickness shows which corners are recomputed: a rebuilt end has its faces at 20, while
    // an untouched end keeps the points set above.
    f.muro->setSpessP(20, 20);
    const QLineF sinistra = f.muro->getLeftScene();
    // Here the index names the end to rebuild: 0 recomputes end 1 and leaves the joined corners of
    // end 2 alone.
    f.muro->refreshSelectionPolygon(0);
    QVERIFY(lineeVicine(f.muro->getLeftScene(), sinistra));
    QVERIFY(vicini(f.muro->getFront().p1(), QPointF(120, 15)));
    QVERIFY(vicini(f.muro->getRight().p1(), QPointF(0, 20)));

    f.muro->setPos(5, 5);
    // The reference points are read after the move, because setPos() shifts the scene coordinates
    // of every side.
    const QLineF sinistraScena = f.muro->getLeftScene();
    const QPointF frontP1 = f.muro->getFrontSceneExt(0);
    const QPointF backP2 = f.muro->getBackSceneExt(1);
    // The index has the opposite sense to refreshSelectionPolygon(): it names the end to keep.
    // With 1 the corners of end 2 stay and end 1 is rebuilt; with 0 it is the other way round.
    f.muro->refreshPartWall(1);
    QVERIFY(lineeVicine(f.muro->getLeftScene(), sinistraScena));
    QVERIFY(vicini(f.muro->getFrontSceneExt(0), frontP1));
    QVERIFY(vicini(f.muro->getBackSceneExt(1), backP2));
    // The other end is centred again.
    QVERIFY(lineeVicine(f.muro->getRight(), QLineF(0, 20, 0, -20)));

    const QLineF destra = f.muro->getRightScene();
    f.muro->setRightP1Scene(QPointF(-7, 30));
    const QLineF destraMossa = f.muro->getRightScene();
    f.muro->refreshPartWall(0);
    QVERIFY(lineeVicine(f.muro->getRightScene(), destraMossa));
    // Makes sure that the setter did move the corner; otherwise the check above would hold even if
    // end 1 had been rebuilt.
    QVERIFY(!lineeVicine(destraMossa, destra));
    QVERIFY(lineeVicine(f.muro->getLeft(), QLineF(100, -20, 100, 20)));
}

void TestWallGeometry::puntiSulleFacce_data()
{
    QTest::addColumn<qreal>("d");
    QTest::addColumn<QPointF>("back");
    QTest::addColumn<QPointF>("front");
    QTest::newRow("end 1") << 0.0 << QPointF(0, -kMezzo) << QPointF(0, kMezzo);
    QTest::newRow("end 2") << kLunghezzaMuro << QPointF(kLunghezzaMuro, -kMezzo) << QPointF(kLunghezzaMuro, kMezzo);
    // The distance is not limited to the wall: the faces are treated as endless lines, so 600 on a
    // wall 500 long gives x = 600, and negative values work likewise.
    QTest::newRow("beyond end 2") << 600.0 << QPointF(600, -kMezzo) << QPointF(600, kMezzo);
    QTest::newRow("before end 1") << -40.0 << QPointF(-40, -kMezzo) << QPointF(-40, kMezzo);
}

void TestWallGeometry::puntiSulleFacce()
{
    QFETCH(qreal, d);
    QFETCH(QPointF, back);
    QFETCH(QPointF, front);
    Fixture f;
    QVERIFY(vicini(f.muro->getPuntoBack(d), back));
    QVERIFY(vicini(f.muro->getPuntoFront(d), front));
    // A face perpendicular to the axis never meets the perpendicular.
    f.muro->setFrontP1Scene(QPointF(0, 100));
    // The first point of the front is its corner at end 2. Moving it to x = 0 stands the face
    // upright, parallel to the perpendicular at any distance, and (0, 0) comes back for want of a
    // crossing.
    QCOMPARE(f.muro->getPuntoFront(d), QPointF(0, 0));
}

void TestWallGeometry::quote()
{
    Fixture f;
    f.piano.setQuotaLuc(100);
    f.muro->setQuote(10, -5);
    f.muro->setAltezze(300, 250);
    // The tops are 10 + 300 = 310 and -5 + 250 = 245. The lowest base and the highest top come
    // from different ends here, so both ends have to be looked at.
    QCOMPARE(f.muro->minZ(), -5.0);
    QCOMPARE(f.muro->maxZ(), 310.0);
    // The floor's elevation is included in these two: 100 + 10 at end 1 and 100 - 5 at end 2.
    QCOMPARE(f.muro->calcolaQuota(), 110.0);
    QCOMPARE(f.muro->getQuotaEstremo(1), 95.0);
    // The floor's own elevation is left to the 3D construction.
    QCOMPARE(f.muro->getAbsoluteQuota(1), -5.0);

    // Inside a group: the group's elevation above the floor is accumulated.
    auto* gruppo = new CTipoObjRec(&f.piano, &f.win);
    gruppo->setQuotaELemento(40);
    f.muro->setParentItem(gruppo);
    // Group 40 plus wall 10; the floor's 100 stays out. calcolaQuota() below builds on the group's
    // own value instead.
    QCOMPARE(f.muro->getAbsoluteQuota(0), 50.0);
    QCOMPARE(f.muro->calcolaQuota(), gruppo->calcolaQuota() + 10);
}

void TestWallGeometry::estensione()
{
    Fixture f(QLineF(0, 0, 100, 0));
    // The wall's rectangle grown by 3 on each side: x from -3 to 103, y from -18 to 18.
    QCOMPARE(f.muro->boxElemento(), QRectF(-3, -kMezzo - 3, 106, 2 * kMezzo + 6));
    f.muro->setIsTracing(true);
    f.muro->setDistMaxAggancio(0, 35);
    f.muro->setDistMaxAggancio(1, 20);
    // While tracing, the box also takes in the snap reach around each end: x from 0 - 35 to 100 +
    // 20, which is 155 wide, and y by the larger reach, 35 on both sides.
    QCOMPARE(f.muro->boxElemento(), QRectF(-35, -35, 155, 70));
}

// ---- hosted openings -------------------------------------------------------------------------

void TestWallGeometry::validateOpening_data()
{
    QTest::addColumn<qreal>("distanza");
    QTest::addColumn<qreal>("larghezza");
    QTest::addColumn<bool>("ignoraPrima");
    QTest::addColumn<bool>("soloInizio");
    QTest::addColumn<bool>("atteso");
    // The wall already hosts [100, 190] and [300, 390]. This row asks for [190, 300]: sharing a
    // limit with a neighbour is not an overlap.
    QTest::newRow("between, touching both") << 190.0 << 110.0 << false << false << true;
    QTest::newRow("start inside the first") << 150.0 << 50.0 << false << false << false;
    QTest::newRow("end inside the first") << 50.0 << 60.0 << false << false << false;
    QTest::newRow("end inside, only the start tested") << 50.0 << 60.0 << false << true << true;
    QTest::newRow("start inside, only the start tested") << 150.0 << 10.0 << false << true << false;
    // Both limits of [50, 450] lie on free wall, so testing the two ends against the neighbours is
    // not enough; an opening swallowed whole must be found as well.
    QTest::newRow("contains both") << 50.0 << 400.0 << false << false << false;
    // The far limit is compared with the wall's length: 420 + 90 = 510 is beyond 500, while 410 +
    // 90 = 500 in the next row still fits.
    QTest::newRow("ends beyond the wall") << 420.0 << 90.0 << false << false << false;
    QTest::newRow("ends at the wall's end") << 410.0 << 90.0 << false << false << true;
    QTest::newRow("negative start") << -1.0 << 10.0 << false << false << false;
    // The ignored opening drops out of the comparison, so [100, 190] is tested against the second
    // one alone.
    QTest::newRow("the first ignored") << 100.0 << 90.0 << true << false << true;
    QTest::newRow("identical to the first") << 100.0 << 90.0 << false << false << true;
}

void TestWallGeometry::validateOpening()
{
    QFETCH(qreal, distanza);
    QFETCH(qreal, larghezza);
    QFETCH(bool, ignoraPrima);
    QFETCH(bool, soloInizio);
    QFETCH(bool, atteso);
    Fixture f;
    CTipoAperturaRec* prima = f.apertura(100, 90);
    f.apertura(300, 90);
    QCOMPARE(f.muro->validateOpening(distanza, larghezza, ignoraPrima ? prima : nullptr, soloInizio), atteso);
}

void TestWallGeometry::getLeftRightOpening_data()
{
    // The expected values are indices in the list sorted by distance, with -1 where there is no
    // neighbour on that side.
    QTest::addColumn<qreal>("distanza");
    QTest::addColumn<int>("sinistra");
    QTest::addColumn<int>("destra");
    QTest::newRow("between") << 250.0 << 0 << 1;
    QTest::newRow("before both") << 50.0 << -1 << 0;
    QTest::newRow("after both") << 400.0 << 1 << -1;
}

void TestWallGeometry::getLeftRightOpening()
{
    QFETCH(qreal, distanza);
    QFETCH(int, sinistra);
    QFETCH(int, destra);
    Fixture f;
    // Created out of order: the list is sorted by distance.
    f.apertura(300, 90);
    f.apertura(100, 90);
    // The start value 5 is no possible answer, so the call must write both results, including the
    // -1.
    int l = 5;
    int r = 5;
    f.muro->getLeftRightOpening(distanza, l, r);
    QCOMPARE(l, sinistra);
    QCOMPARE(r, destra);

    Fixture vuoto;
    vuoto.muro->getLeftRightOpening(distanza, l, r);
    QCOMPARE(l, -1);
    QCOMPARE(r, -1);
}

void TestWallGeometry::insertimentoConcatena()
{
    Fixture f(QLineF(0, 0, 0, 500));
    f.muro->setPos(10, 10);
    f.muro->setZValue(3);
    CTipoAperturaRec* prima = f.apertura(100, 90);
    CTipoAperturaRec* seconda = f.apertura(300, 90);
    CTipoAperturaRec* cancellata = f.apertura(250, 10);
    // The deleted opening covers [250, 260], inside the [200, 280] inserted next. It must neither
    // block the insertion nor show up in the list or in the chained distances.
    cancellata->setDeleted(true);
    CTipoAperturaRec* nuova = f.muro->addOpeningNew(200, 80, prima);
    QVERIFY(nuova);
    QCOMPARE(nuova->parentItem(), f.muro);
    const QVector<CTipoAperturaRec*> lista = f.muro->getListOpening();
    QCOMPARE(lista, (QVector<CTipoAperturaRec*>{prima, nuova, seconda}));
    QCOMPARE(prima->dist_extr_1(), 100.0);
    // A chained distance counts from the far side of the previous opening: 200 - 190 = 10 for the
    // new one. The one after it had to be updated too, from 300 - 190 = 110 to 300 - 280 = 20.
    QCOMPARE(nuova->dist_extr_1(), 10.0);
    QCOMPARE(seconda->dist_extr_1(), 20.0);
    QCOMPARE(nuova->zValue(), 203.0);
    QCOMPARE(nuova->larghezza(), 80.0);
    // Placed along the axis (pointing down on screen) from the wall's origin.
    QVERIFY(vicini(nuova->pos(), QPointF(0, 200)));
    QVERIFY(lineeVicine(nuova->line(), QLineF(0, 0, 0, 80)));
    QVERIFY(f.muro->flags() & QGraphicsItem::ItemSendsGeometryChanges);
    // The stretch [10, 20] is free, so it is the lack of a model that makes the insertion return
    // null.
    QCOMPARE(f.muro->addOpeningNew(10, 10, nullptr), nullptr);
}

void TestWallGeometry::spostamentoAperture()
{
    Fixture f;
    CTipoAperturaRec* prima = f.apertura(100, 90);
    CTipoAperturaRec* seconda = f.apertura(300, 90);
    // The shift is added to each absolute distance. Only the first chained distance changes with
    // it; the second stays at 320 - (120 + 90) = 110.
    f.muro->offsetOpening(20);
    QCOMPARE(prima->dist_abs_extr_1(), 120.0);
    QCOMPARE(seconda->dist_abs_extr_1(), 320.0);
    QCOMPARE(prima->dist_extr_1(), 120.0);
    QCOMPARE(seconda->dist_extr_1(), 110.0);
    QVERIFY(vicini(seconda->pos(), QPointF(320, 0)));

    // An axis that does not start at the wall's origin (an end being dragged): the
    // openings count from its start, as everywhere else.
    Fixture spostato(QLineF(30, 40, 30, 40 + kLunghezzaMuro));
    CTipoAperturaRec* terza = spostato.apertura(100, 90);
    spostato.muro->offsetOpening(20);
    // The axis starts at (30, 40) and runs along y, so the shifted opening lies at 40 + 100 + 20 =
    // 160.
    QVERIFY(vicini(terza->pos(), QPointF(30, 160)));

    Fixture vuoto;
    vuoto.muro->offsetOpening(20);
    QVERIFY(vuoto.muro->getListOpening().isEmpty());
}

void TestWallGeometry::insertimentoCopiaTelaio()
{
    Fixture f;
    // The model belongs to no wall and owns its frame, which in turn owns the object. Destroying
    // the model therefore destroys all three.
    auto modello = std::make_unique<CTipoAperturaRec>(nullptr, &f.win);
    auto* telaio = new CTipoInfissoRec(modello.get(), &f.win);
    modello->setInfisso(telaio);
    // The transforms of frame and object differ from the identity and from each other, so a copy
    // that leaves one out, or mixes them up, is noticed.
    telaio->setTransform(QTransform::fromTranslate(0, -7));
    auto* oggetto = new CTipoObjRec(telaio, &f.win);
    oggetto->setTransform(QTransform::fromScale(2, 2));
    telaio->setIdOggetto(oggetto);

    CTipoAperturaRec* nuova = f.muro->addOpeningNew(100, 90, modello.get());
    // A QPointer turns null when its object is destroyed. After the model is gone, the last check
    // thus proves that the copies belong to the new opening and not to the model.
    QPointer<CTipoInfissoRec> nuovoTelaio = nuova->infisso();
    QVERIFY(nuovoTelaio && nuovoTelaio != telaio);
    QCOMPARE(nuovoTelaio->parentItem(), nuova);
    QCOMPARE(nuovoTelaio->transform(), telaio->transform());
    QPointer<CTipoObjRec> nuovoOggetto = nuovoTelaio->idOggetto();
    QVERIFY(nuovoOggetto && nuovoOggetto != oggetto);
    QCOMPARE(nuovoOggetto->parentItem(), nuovoTelaio.data());
    QCOMPARE(nuovoOggetto->transform(), oggetto->transform());
    modello.reset();
    QVERIFY(nuovoTelaio && nuovoOggetto);
}

void TestWallGeometry::quotaEGiroInfissi()
{
    Fixture f(QLineF(0, 0, 300, -300));
    f.muro->setQuote(30, 10);
    CTipoAperturaRec* porta = f.apertura(100, 90);
    porta->setPortaSI(true);
    porta->setDavSoglia(5);
    auto* telaio = new CTipoInfissoRec(porta, &f.win);
    porta->setInfisso(telaio);
    auto* oggetto = new CTipoObjRec(telaio, &f.win);
    telaio->setIdOggetto(oggetto);
    f.muro->aggiornaQuotaInfissi();
    // The lower of the wall's two end elevations, 10, plus the sill's 5. The elevation is not
    // interpolated at the opening's place along the axis.
    QCOMPARE(oggetto->quotaElemento(), 15.0);

    f.muro->updateInfissi();
    // The axis runs right and up on screen, where y grows downwards, and positive Qt rotations
    // turn clockwise, so the angle is -45.
    QCOMPARE(telaio->transform(), QTransform().rotate(-45));
}

// ---- outline ---------------------------------------------------------------------------------

void TestWallGeometry::contornoSenzaAperture()
{
    Fixture f;
    QPainterPath percorso;
    QList<QLineF> front, back;
    QList<CColorLineF> linee;
    QList<QPolygonF> poligoni;
    f.muro->contornoConAperture(percorso, front, back, linee, poligoni);
    const QList<QPolygonF> pezzi = percorso.toSubpathPolygons();
    QCOMPARE(pezzi.size(), 1);
    QVERIFY(stessoAnello(pezzi.first(), f.muro->getContorno()));
    // These lists run from end 1 to end 2 on both faces, whereas getFront() runs the other way.
    QCOMPARE(front, (QList<QLineF>{QLineF(0, kMezzo, kLunghezzaMuro, kMezzo)}));
    QCOMPARE(back, (QList<QLineF>{QLineF(0, -kMezzo, kLunghezzaMuro, -kMezzo)}));
    QVERIFY(linee.isEmpty());
    QVERIFY(poligoni.isEmpty());
    QCOMPARE(f.muro->getContorno().size(), 5);
}

void TestWallGeometry::contornoAngoliSpostati()
{
    Fixture f;
    // Each call moves one of the two side points that meet at a corner, so the sides no longer
    // join.
    f.muro->setFrontP1Scene(QPointF(520, 15));
    f.muro->setLeftP1Scene(QPointF(480, -15));
    f.muro->setBackP1Scene(QPointF(10, -15));
    f.muro->setRightP1Scene(QPointF(-10, 15));
    const QPolygonF contorno = f.muro->getContorno();
    // Where two sides do not meet, the outline keeps both points: four corners of two points each,
    // plus the closing one, make 9. On an untouched wall the points coincide and 5 remain.
    QCOMPARE(contorno.size(), 9);
    QCOMPARE(contorno.first(), contorno.last());
    QCOMPARE(contorno, QPolygonF({QPointF(520, 15), QPointF(0, 15), QPointF(-10, 15), QPointF(0, -15),
                                  QPointF(10, -15), QPointF(500, -15), QPointF(480, -15), QPointF(500, 15),
                                  QPointF(520, 15)}));
}

void TestWallGeometry::contornoPerTipo_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("invertita");
    QTest::addColumn<bool>("automatiche");
    QTest::addColumn<QList<QPolygonF>>("pezzi");
    QTest::addColumn<QList<QLineF>>("front");
    QTest::addColumn<QList<QLineF>>("back");
    QTest::addColumn<QList<AttesoRecord>>("records");
    QTest::addColumn<QPolygonF>("poligono");

    // A 500 cm wall 30 cm thick along x (front face y = 15, back face y = -15) with one
    // opening over [100, 190]: jambs 10 wide, splay 5, sill 12 deep unless automatic.
    const QPolygonF angoli1({QPointF(0, -15), QPointF(0, 15)});
    const QPolygonF angoli2({QPointF(500, 15), QPointF(500, -15)});
    // Puts the cut sides of an opening between the wall's corners: the first piece walks from end
    // 1 along the front and returns by the back, the second does the reverse. `inizio` must
    // therefore go from front to back and `fine` from back to front.
    auto pezzi = [&](QPolygonF inizio, QPolygonF fine) {
        return QList<QPolygonF>{QPolygonF(angoli1) << inizio, fine << angoli2};
    };
    // A straight cut gives three records on the same line, the middle one hidden whatever `vis`
    // says. Note the order: the colour comes before the visibility here, but after it in
    // AttesoRecord.
    auto dritto = [](qreal x, bool colore, bool vis) {
        return QList<AttesoRecord>{{QLineF(x, -15, x, 15), vis, colore},
                                   {QLineF(x, -15, x, 15), false, colore},
                                   {QLineF(x, 15, x, -15), vis, colore}};
    };
    const QList<QPolygonF> pezziDritti = pezzi(QPolygonF({QPointF(100, 15), QPointF(100, -15)}),
                                              QPolygonF({QPointF(190, -15), QPointF(190, 15)}));
    const QList<QLineF> frontDritto{QLineF(0, 15, 100, 15), QLineF(190, 15, 500, 15)};
    const QList<QLineF> backDritto{QLineF(0, -15, 100, -15), QLineF(190, -15, 500, -15)};
    // The opening's polygon has eight points whatever the kind, four per side. A straight cut has
    // no step, so its middle point (100, 0) is repeated to fill the two places.
    const QPolygonF poligonoDritto({QPointF(100, 15), QPointF(100, 0), QPointF(100, 0), QPointF(100, -15),
                                    QPointF(190, -15), QPointF(190, 0), QPointF(190, 0), QPointF(190, 15)});

    QTest::newRow("no jambs") << int(kPFnoMazzette) << false << false << pezziDritti << frontDritto << backDritto
                              << (dritto(100, true, true) + dritto(190, false, false)) << poligonoDritto;
    // The wall is cut exactly as with no jambs, but no line is listed for drawing.
    QTest::newRow("invisible") << int(kPFInvisibile) << false << false << pezziDritti << frontDritto
                               << backDritto << QList<AttesoRecord>() << poligonoDritto;

    auto mazzette = [&](qreal rientro, qreal e, qreal s) {
        // The step lies `s` in from the back face: with a depth of 12 it is at y = -15 + 12 = -3.
        // From there to the front the gap is wider by `e` on each side, and by `rientro` at the
        // front face itself.
        const qreal ySill = -15 + s;
        const QPointF aIn(100 - rientro, 15), aStep(100 - e, ySill), aSill(100, ySill), aOut(100, -15);
        const QPointF bIn(190 + rientro, 15), bStep(190 + e, ySill), bSill(190, ySill), bOut(190, -15);
        QTest::addRow("jambs, setback %g", rientro)
            << int(rientro == e ? kPFMazzRette : kPFMazzObliq) << false << (e == kDimMazzDef)
            << pezzi(QPolygonF({aIn, aStep, aSill, aOut}), QPolygonF({bOut, bSill, bStep, bIn}))
            << QList<QLineF>{QLineF(QPointF(0, 15), aIn), QLineF(bIn, QPointF(500, 15))}
            << QList<QLineF>{QLineF(QPointF(0, -15), aOut), QLineF(bOut, QPointF(500, -15))}
            << QList<AttesoRecord>{{QLineF(aOut, aSill), true, true},  {QLineF(aSill, aStep), true, true},
                                   {QLineF(aIn, aStep), true, true},   {QLineF(bOut, bSill), false, false},
                                   {QLineF(bSill, bStep), false, false}, {QLineF(bIn, bStep), false, false}}
            << QPolygonF({aIn, aStep, aSill, aOut, bOut, bSill, bStep, bIn});
    };
    mazzette(10, 10, 12); // square jambs
    // The setback at the front is the jamb's width plus the splay, 10 + 5 = 15, while the step
    // stays 10 wide.
    mazzette(15, 10, 12); // splayed jambs
    mazzette(8, 8, kMezzo); // square jambs with automatic sizes: 8 cm wide, half the wall deep

    auto nicchia = [&](int tipo, qreal rientro) {
        // A niche does not go through the wall: behind y = -3 a strip 12 thick remains. The two
        // pieces meet in the middle of the opening, at x = 100 + 90 / 2 = 145, and the listed back
        // lines still stop at 100 and 190.
        const QPointF aIn(100 - rientro, 15), aSill(100, -3), aHalf(145, -3), aOut(100, -15), mOut(145, -15);
        const QPointF bIn(190 + rientro, 15), bSill(190, -3), bHalf(145, -3), bOut(190, -15);
        QTest::addRow("niche, setback %g", rientro)
            << tipo << false << false
            << pezzi(QPolygonF({aIn, aSill, aHalf, mOut, aOut}), QPolygonF({mOut, bHalf, bSill, bIn}))
            << QList<QLineF>{QLineF(QPointF(0, 15), aIn), QLineF(bIn, QPointF(500, 15))}
            << QList<QLineF>{QLineF(QPointF(0, -15), aOut), QLineF(bOut, QPointF(500, -15))}
            << QList<AttesoRecord>{{QLineF(aIn, aSill), false, false},  {QLineF(aSill, aHalf), false, false},
                                   {QLineF(aOut, mOut), false, false},  {QLineF(bIn, bSill), false, false},
                                   {QLineF(bSill, bHalf), false, false}, {QLineF(bOut, mOut), false, false}}
            << QPolygonF({aIn, aSill, aSill, aOut, bOut, bSill, bSill, bIn});
    };
    nicchia(kPFNicchiaRetta, 0);
    nicchia(kPFNicchiaObliq, 15);

    // Inverted: the outer face is the front one and the rebate lies on the front side.
    const QPointF aIn(90, -15), aStep(90, 3), aSill(100, 3), aOut(100, 15);
    // The depth now counts from the front face, 15 - 12 = 3, and the wide part opens on the back:
    // x = 90 and 200 there, against 100 and 190 at the front.
    const QPointF bIn(200, -15), bStep(200, 3), bSill(190, 3), bOut(190, 15);
    QTest::newRow("inverted square jambs")
        << int(kPFMazzRette) << true << false
        << pezzi(QPolygonF({aOut, aSill, aStep, aIn}), QPolygonF({bIn, bStep, bSill, bOut}))
        << QList<QLineF>{QLineF(QPointF(0, 15), aOut), QLineF(bOut, QPointF(500, 15))}
        << QList<QLineF>{QLineF(QPointF(0, -15), aIn), QLineF(bIn, QPointF(500, -15))}
        << QList<AttesoRecord>{{QLineF(aIn, aStep), true, true},    {QLineF(aSill, aStep), true, true},
                               {QLineF(aOut, aSill), true, true},   {QLineF(bIn, bStep), false, false},
                               {QLineF(bSill, bStep), false, false}, {QLineF(bOut, bSill), false, false}}
        << QPolygonF({aIn, aStep, aSill, aOut, bOut, bSill, bStep, bIn});
}

void TestWallGeometry::contornoPerTipo()
{
    QFETCH(int, tipo);
    QFETCH(bool, invertita);
    QFETCH(bool, automatiche);
    QFETCH(QList<QPolygonF>, pezzi);
    QFETCH(QList<QLineF>, front);
    QFETCH(QList<QLineF>, back);
    QFETCH(QList<AttesoRecord>, records);
    QFETCH(QPolygonF, poligono);

    Fixture f;
    CTipoAperturaRec* a = f.apertura(100, 90, tipo);
    a->setBiPF(invertita);
    a->setDimAutoPF(automatiche);
    for (int lato = 0; lato < 2; ++lato) {
        // Sizes the automatic ones must override.
        a->setDimMazzPF(lato, automatiche ? 3 : 10);
        a->setAmpMazzPF(lato, automatiche ? 1 : 5);
    }
    // With automatic sizes the values 3, 1 and 2 must leave no mark on the result. Otherwise width
    // 10, splay 5 and depth 12 are the ones the expected points are worked out from.
    a->setSpessDavPF(automatiche ? 2 : 12);

    QPainterPath percorso;
    QList<QLineF> fr, bk;
    QList<CColorLineF> linee;
    QList<QPolygonF> poligoni;
    f.muro->contornoConAperture(percorso, fr, bk, linee, poligoni);

    const QList<QPolygonF> ottenuti = percorso.toSubpathPolygons();
    QCOMPARE(ottenuti.size(), pezzi.size());
    // The pieces are compared as rings, since their starting point and direction are free. The
    // face lines and the drawing records below are compared one by one in their order.
    for (int i = 0; i < pezzi.size(); ++i)
        QVERIFY2(stessoAnello(ottenuti.at(i), pezzi.at(i)), qPrintable(testo(ottenuti.at(i))));
    QCOMPARE(fr.size(), front.size());
    for (int i = 0; i < front.size(); ++i)
        QVERIFY(lineeVicine(fr.at(i), front.at(i)));
    QCOMPARE(bk.size(), back.size());
    for (int i = 0; i < back.size(); ++i)
        QVERIFY(lineeVicine(bk.at(i), back.at(i)));
    QCOMPARE(linee.size(), records.size());
    for (int i = 0; i < records.size(); ++i) {
        const CColorLineF& r = linee.at(i);
        QVERIFY2(lineeVicine(QLineF(r.m_p1, r.m_p2), records.at(i).linea), qPrintable(QString::number(i)));
        QCOMPARE(r.m_visible, records.at(i).visibile);
        QCOMPARE(r.m_color, records.at(i).colorePenna ? kColorePenna : QColor(Qt::black));
    }
    QCOMPARE(poligoni.size(), 1);
    QCOMPARE(poligoni.first().size(), 8);
    QVERIFY2(stessoAnello(poligoni.first(), poligono) && vicini(poligoni.first().first(), poligono.first()),
             qPrintable(testo(poligoni.first())));
    // The place of each point matters, not just the shape: the first four belong to the side
    // nearer end 1 and the last four to the other side.
    for (int i = 0; i < 8; ++i)
        QVERIFY2(vicini(poligoni.first().at(i), poligono.at(i)), qPrintable(testo(poligoni.first())));

    // With the thin lines off nothing is drawn across the opening.
    f.win.gPOF.bdFinVis = false;
    // New containers are needed because the call appends: in the old ones the visible records of
    // the first call would still be there.
    QList<QLineF> fr2, bk2;
    QList<CColorLineF> linee2;
    QList<QPolygonF> poligoni2;
    QPainterPath percorso2;
    f.muro->contornoConAperture(percorso2, fr2, bk2, linee2, poligoni2);
    for (const CColorLineF& r : std::as_const(linee2))
        QVERIFY(!r.m_visible);
}

void TestWallGeometry::contornoDueAperture()
{
    Fixture f;
    f.apertura(100, 90, kPFnoMazzette);
    CTipoAperturaRec* seconda = f.apertura(300, 90, kPFMazzRette);
    seconda->setDimMazzPF(0, 10);
    seconda->setDimMazzPF(1, 10);
    seconda->setAmpMazzPF(0, 5);
    seconda->setSpessDavPF(12);
    QPainterPath percorso;
    QList<QLineF> front, back;
    QList<CColorLineF> linee;
    QList<QPolygonF> poligoni;
    f.muro->contornoConAperture(percorso, front, back, linee, poligoni);
    // The half-pieces meet at the midpoints of the cuts, the front one past the jamb setback.
    const QPointF sFront(240, 15), sBack(245, -15);
    // The front between the openings runs from 190 to 300 - 10 = 290 and is split at 240. The back
    // runs from 190 to 300 and is split at 245, so the dividing line is slightly slanted.
    const QList<QPolygonF> pezzi = percorso.toSubpathPolygons();
    // One piece at each end of the wall and two halves between the openings.
    QCOMPARE(pezzi.size(), 4);
    QVERIFY(stessoAnello(pezzi.at(1), QPolygonF({QPointF(190, -15), QPointF(190, 15), sFront, sBack})));
    QVERIFY(stessoAnello(pezzi.at(2), QPolygonF({sBack, sFront, QPointF(290, 15), QPointF(290, -3),
                                                  QPointF(300, -3), QPointF(300, -15)})));
    const QList<QLineF> frontAtteso{QLineF(0, 15, 100, 15), QLineF(QPointF(190, 15), sFront),
                                    QLineF(sFront, QPointF(290, 15)), QLineF(400, 15, 500, 15)};
    const QList<QLineF> backAtteso{QLineF(0, -15, 100, -15), QLineF(QPointF(190, -15), sBack),
                                   QLineF(sBack, QPointF(300, -15)), QLineF(390, -15, 500, -15)};
    QCOMPARE(front.size(), 4);
    QCOMPARE(back.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QVERIFY(lineeVicine(front.at(i), frontAtteso.at(i)));
        QVERIFY(lineeVicine(back.at(i), backAtteso.at(i)));
    }
    // Six records for each opening, three per side, for the straight cuts as well as for the
    // jambs.
    QCOMPARE(linee.size(), 12);
    QCOMPARE(poligoni.size(), 2);

    // Appended to what the caller already holds.
    f.muro->contornoConAperture(percorso, front, back, linee, poligoni);
    QCOMPARE(percorso.toSubpathPolygons().size(), 8);
    QCOMPARE(front.size(), 8);
    QCOMPARE(linee.size(), 24);
    QCOMPARE(poligoni.size(), 4);
}

void TestWallGeometry::cacheScadeAlleModifiche()
{
    Fixture f;
    CTipoAperturaRec* a = f.apertura(100, 90, kPFnoMazzette);
    auto fronte = [&] { return f.muro->contornoInCache().front; };
    // Unchanged: the kept lists are handed out again, not recomputed.
    const QList<QLineF> primo = fronte();
    // QList shares its data between copies, so equal pointers mean that the same list was handed
    // out. `primo` keeps the first buffer alive, so a recomputed list could not end up at the same
    // address.
    QCOMPARE(fronte().constData(), primo.constData());

    // A wall setter.
    f.muro->setFrontP2Scene(QPointF(-5, 15));
    QVERIFY(lineeVicine(fronte().first(), QLineF(-5, 15, 100, 15)));
    // The axis moved by the line item's own setter, then the outline rebuilt.
    f.muro->setLine(0, 0, 600, 0);
    f.muro->updateSelectionPolygon(1);
    // After the opening over [100, 190] the last front line begins at 190 and must reach the new
    // end at 600.
    QVERIFY(lineeVicine(fronte().last(), QLineF(190, 15, 600, 15)));
    // An opening's own setters.
    a->setLarghezza(50);
    QVERIFY(lineeVicine(fronte().last(), QLineF(150, 15, 600, 15)));
    a->setTipoPF(kPFMazzRette);
    a->setDimMazzPF(0, 10);
    // A jamb 10 wide sets the front back from 100 to 90.
    QVERIFY(lineeVicine(fronte().first(), QLineF(0, 15, 90, 15)));
    a->setBiPF(true);
    // Inverting the opening moves the wide part to the back face, so the front line reaches 100
    // again.
    QVERIFY(lineeVicine(fronte().first(), QLineF(0, 15, 100, 15)));
    // Openings added and removed.
    CTipoAperturaRec* b = f.apertura(300, 50, kPFnoMazzette);
    QCOMPARE(fronte().size(), 4);
    b->setDeleted(true);
    // Setting the deleted flag is enough to make the kept outline stale, while the object still
    // exists. Destroying it afterwards must change nothing.
    QCOMPARE(fronte().size(), 2);
    delete b;
    QCOMPARE(fronte().size(), 2);
    a->setDeleted(true);
    // With no opening left the front is a single line again, and the kept list is once more handed
    // out unchanged.
    QCOMPARE(fronte().size(), 1);
    const QList<QLineF> ultimo = fronte();
    QCOMPARE(fronte().constData(), ultimo.constData());
}

TAVEM_TEST(TestWallGeometry)

} // namespace
} // namespace tst_wallgeometry

#include "tst_wallgeometry.moc"
