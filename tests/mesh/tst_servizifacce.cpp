// The builder's shared face services: texture projection on planar faces, polygon
// planes and the planarity test, elliptical arcs and the circle through three points.
#include "RemoveHidden/parametrivr.h"
#include "tests/mesh/finestramesh.h"
#include "tests/testrunner.h"
#include "view3d/cspliface.h"

#include <QDataStream>
#include <QTest>

#include <cmath>

namespace tst_servizifacce {
namespace {

using Coordinate = QList<QVector2D>;

// Coordinates are computed in single precision and values such as 0.9 have no exact float form, so
// equality would be too strict.
constexpr float kTolleranzaFloat = 1e-5f;
const QVector3D kAsseX(1, 0, 0);

// Each component is compared on its own. A NaN on either side makes the comparison false, so a
// non-finite coordinate never counts as close.
bool vicini(const QVector2D& a, const QVector2D& b)
{
    return std::abs(a.x() - b.x()) < kTolleranzaFloat && std::abs(a.y() - b.y()) < kTolleranzaFloat;
}

// Used for failure messages: QVERIFY2 prints only the string it is given, so the coordinates
// obtained must be spelled out.
QString testo(const Coordinate& c)
{
    QStringList voci;
    for (const QVector2D& v : c)
        voci << QStringLiteral("(%1, %2)").arg(v.x()).arg(v.y());
    return voci.join(QLatin1Char(' '));
}

// Points are in plan and heights are given apart, one per point, so a vertical wall triangle may
// repeat a plan point with another height. The three texture coordinates start at zero, which lets
// a test tell whether a part was written to.
tipoParteSpli triangoloDi(QPointF a, QPointF b, QPointF c, double za, double zb, double zc)
{
    tipoParteSpli t;
    t.punti = {a, b, c};
    t.quote = {za, zb, zc};
    t.coordTexture = Coordinate(3);
    return t;
}

// The corner order is fixed because lists of heights pair with it: in {0, 0, 0, 0.01} the raised
// corner is (0, 100).
const QPolygonF kQuadrato({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});

// Most calls are to static functions, but the planarity tolerance is shared by the whole process.
// A test that changes it has to put it back, or the tests after it would run with another
// threshold.
class TestServiziFacce : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void coordinateTexture_data()
    {
        QTest::addColumn<bool>("inverti");
        QTest::addColumn<QVector2D>("offset");
        QTest::addColumn<float>("angolo");
        QTest::addColumn<Coordinate>("attese");
        // The tile is 100 x 50 and the triangle reaches 100 along the axis and 100 up, so its far
        // corner is at u = 100 / 100 = 1 and v = 100 / 50 = 2.
        QTest::newRow("plain") << false << QVector2D() << 0.0f << Coordinate({{0, 0}, {1, 0}, {1, 2}});
        QTest::newRow("v reversed") << true << QVector2D() << 0.0f << Coordinate({{0, 0}, {1, 0}, {1, -2}});
        // The turn acts on coordinates already divided by the tile: (1, 2) becomes (-2, 1).
        // Turning the lengths first and dividing afterwards would give (-1, 2).
        QTest::newRow("quarter turn") << false << QVector2D() << 90.0f << Coordinate({{0, 0}, {0, 1}, {-2, 1}});
        // The offset is a length, not a fraction of the tile: 10 / 100 = 0.1 is subtracted from u
        // at each vertex.
        QTest::newRow("offset of a tenth") << false << QVector2D(10, 0) << 0.0f
                                           << Coordinate({{-0.1f, 0}, {0.9f, 0}, {0.9f, 2}});
    }
    void coordinateTexture()
    {
        QFETCH(bool, inverti);
        QFETCH(QVector2D, offset);
        QFETCH(float, angolo);
        QFETCH(Coordinate, attese);
        const QList<QVector3D> triangoli({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
        const QList<Coordinate> uv = CSpliFace::calcolaCoordTexture(triangoli, QVector3D(), kAsseX, 100, 50, inverti,
                                                                    offset, angolo);
        // The result holds one list per triangle, and each inner list has one coordinate per
        // vertex in the order given.
        QCOMPARE(uv.size(), 1);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(vicini(uv.first().at(i), attese.at(i)), qPrintable(testo(uv.first())));
    }

    void coordinateTextureSenzaTriangoliOTile()
    {
        QTest::ignoreMessage(QtWarningMsg, "Nessun triangolo fornito.");
        QVERIFY(CSpliFace::calcolaCoordTexture({}, QVector3D(), kAsseX, 100, 50, false, QVector2D(), 0)
                    .isEmpty());
        // a tile without size gives zero coordinates, never infinities
        const QString senzaMisure = QStringLiteral("CSpliFace: texture di dimensioni 0 50.*");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(senzaMisure));
        const QList<QVector3D> triangoli({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
        const QList<Coordinate> uv =
            CSpliFace::calcolaCoordTexture(triangoli, QVector3D(), kAsseX, 0, 50, false, QVector2D(), 0);
        // The result keeps its shape, one list of three zeros for the one triangle, so a caller
        // that indexes it by triangle and vertex still finds its entries.
        QCOMPARE(uv, QList<Coordinate>({Coordinate(3)}));
    }

    void applicaTextureSulleUltimeParti()
    {
        // two triangles of one wall face after an untouched part: the last one
        // first in the projection, each getting its own three coordinates
        CSpliFace f(kSpliTriangoli, true);
        // This part goes in first and must come out unchanged, which shows that the count passed
        // to applicaTexture is taken from the end of the list.
        tipoParteSpli altra = triangoloDi(QPointF(0, 0), QPointF(1, 0), QPointF(0, 1), 0, 0, 0);
        altra.nome = QStringLiteral("altra");
        f.splitFace(altra, QStringLiteral("altra"), false);
        const tipoParteSpli basso = triangoloDi(QPointF(0, 0), QPointF(100, 0), QPointF(100, 0), 0, 0, 100);
        const tipoParteSpli alto = triangoloDi(QPointF(0, 0), QPointF(100, 0), QPointF(0, 0), 0, 100, 100);
        f.splitFace(basso, QString(), false);
        f.splitFace(alto, QString(), false);
        // Held by reference on purpose: the assignments below have to change the builder's own
        // list, and what applicaTexture writes has to show up here. A copy would keep the old
        // names and zeros.
        QList<tipoParteSpli>& parti = f.splitItems({}, false);
        QCOMPARE(parti.size(), 3);
        // splitFace may start the fan anywhere: fix each part's vertices first
        parti[1] = basso;
        parti[2] = alto;
        // The 2 selects the last two parts. They share one origin, axis and tile, so the pattern
        // runs on across the diagonal between them: both get (0, 0) and (1, 2) at its two ends.
        f.applicaTexture(QVector3D(), kAsseX, 100, 50, 2, QStringLiteral(WALL_FRONT), false, QVector2D(), 0);
        QCOMPARE(parti.at(0).nome, QStringLiteral("altra"));
        // Still the zeros that triangoloDi put there.
        QCOMPARE(parti.at(0).coordTexture, Coordinate(3));
        const Coordinate attesoBasso({{0, 0}, {1, 0}, {1, 2}});
        const Coordinate attesoAlto({{0, 0}, {1, 2}, {0, 2}});
        for (int i = 0; i < 3; ++i) {
            const Coordinate& basso = parti.at(1).coordTexture;
            const Coordinate& alto = parti.at(2).coordTexture;
            QVERIFY2(vicini(basso.at(i), attesoBasso.at(i)), qPrintable(testo(basso)));
            QVERIFY2(vicini(alto.at(i), attesoAlto.at(i)), qPrintable(testo(alto)));
        }
        // The call renames the parts as well as mapping them: both were added with an empty name.
        QCOMPARE(parti.at(1).nome, QStringLiteral(WALL_FRONT));
        QCOMPARE(parti.at(2).nome, QStringLiteral(WALL_FRONT));

        // n of 0 does nothing; more parts than there are is refused
        f.applicaTexture(QVector3D(), kAsseX, 1, 1, 0, QStringLiteral("x"), false, QVector2D(), 0);
        // Three parts exist and four are asked for. The refusal is total, so even the three that
        // do exist keep their names.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("CSpliFace: texture su 4 parti.*")));
        f.applicaTexture(QVector3D(), kAsseX, 1, 1, 4, QStringLiteral("x"), false, QVector2D(), 0);
        QCOMPARE(parti.at(2).nome, QStringLiteral(WALL_FRONT));
    }

    void planarita_data()
    {
        QTest::addColumn<QPolygonF>("punti");
        QTest::addColumn<QList<double>>("quote");
        QTest::addColumn<double>("tolleranza");
        QTest::addColumn<bool>("piano");
        // Against the plane through the centroid, a corner raised by h leaves each of the four
        // corners about h / 4 away. Here that is 0.000125, under 0.001. A raise of 0.01 gives
        // 0.0025, too much for 0.001 but within the 0.003 of the looser row.
        QTest::newRow("corner raised 0.0005") << kQuadrato << QList<double>({0, 0, 0, 0.0005}) << 0.001 << true;
        QTest::newRow("corner raised 0.01") << kQuadrato << QList<double>({0, 0, 0, 0.01}) << 0.001 << false;
        QTest::newRow("corner raised 0.01, looser tolerance") << kQuadrato << QList<double>({0, 0, 0, 0.01}) << 0.003
                                                              << true;
        QTest::newRow("sloped but flat roof") << kQuadrato << QList<double>({0, 0, 50, 50}) << 0.001 << true;
        // No points counts as planar, while points that enclose no area do not, since they define
        // no plane to measure from.
        QTest::newRow("empty polygon") << QPolygonF() << QList<double>() << 0.001 << true;
        QTest::newRow("zero area") << QPolygonF({QPointF(0, 0), QPointF(1, 0), QPointF(2, 0)})
                                   << QList<double>({0, 0, 0}) << 0.001 << false;
    }
    void planarita()
    {
        QFETCH(QPolygonF, punti);
        QFETCH(QList<double>, quote);
        QFETCH(double, tolleranza);
        QFETCH(bool, piano);
        const double prima = getTolleranzaPlanarita();
        // Checks the starting value too, because the other rows and tests count on 0.001 and an
        // earlier change left in place would show here.
        QCOMPARE(prima, 0.001);
        setTolleranzaPlanarita(tolleranza);
        const bool risultato = CSpliFace::poligonoPiano(punti, quote);
        // Restored before the comparison: a failing QCOMPARE returns from the function at once and
        // would leave the row's tolerance in force.
        setTolleranzaPlanarita(prima);
        QCOMPARE(risultato, piano);
    }

    // The builder reads the hidden-line engine's own record: a tolerance the engine's
    // settings bring in decides the builder's answer too.
    void builderReadsTheEngineRecord()
    {
        const QList<double> quote({0, 0, 0, 0.01});
        // Starts from the default record, under which the 0.01 corner is refused, so that the
        // later change of answer can come only from the loaded settings.
        resetGlobalVR();
        QVERIFY(!CSpliFace::poligonoPiano(kQuadrato, quote));
        ParametriVR letti;
        letti.tolleranzaPlanarita = 0.05;
        QByteArray record;
        {
            QDataStream out(&record, QIODevice::WriteOnly);
            // A QDataStream holds bare values without names, so the order and types here must
            // match what loadVR reads. Swapping two fields would load a tolerance into the wrong
            // place without any error from the stream.
            out << letti.areaMinima << letti.tolleranzaPlanarita << letti.angoloUnione << letti.tolleranzaX
                << letti.tolleranzaY << letti.tolleranzaZ << letti.unioneReale;
        }
        QDataStream in(record);
        QVERIFY(loadVR(in));
        QCOMPARE(getTolleranzaPlanarita(), 0.05);
        QVERIFY(CSpliFace::poligonoPiano(kQuadrato, quote));
        // Does double duty: it shows that the answer goes back with the record, and it leaves the
        // default tolerance for the tests that follow.
        resetGlobalVR();
        QVERIFY(!CSpliFace::poligonoPiano(kQuadrato, quote));
    }

    void pianoDiNewell()
    {
        // the plane passes through the vertices' centroid with a unit normal
        const CSpliFace::Piano p = CSpliFace::pianoPoligono(kQuadrato, {0, 0, 100, 100});
        const double s = std::sqrt(0.5);
        // The heights equal y, so the plane is z = y and its unit normal has b and c of size
        // 0.7071 and no a. Absolute values are used because the normal may point either way.
        QVERIFY(std::abs(std::abs(p.b) - s) < 1e-12 && std::abs(std::abs(p.c) - s) < 1e-12 && p.a == 0);
        // The centroid is (50, 50, 50); its x term is left out since a is 0.
        QVERIFY(std::abs(p.b * 50 + p.c * 50 + p.d) < 1e-9);
        // Two coincident points have no normal to scale to unit length, and the answer is a plane
        // of four zeros rather than NaN.
        const CSpliFace::Piano nullo = CSpliFace::pianoPoligono(QPolygonF({QPointF(1, 1), QPointF(1, 1)}), {0, 0});
        QVERIFY(nullo.a == 0 && nullo.b == 0 && nullo.c == 0 && nullo.d == 0);
    }

    void pianoDelPoligonoNellaScena()
    {
        // the element's outline counts in scene coordinates with its mz heights
        FinestraMesh win;
        CTipoSolSpezRec* p = win.poligono(kQuadrato, solaio, 0, 20);
        // Moves the element away from the origin, so its outline's own coordinates and its scene
        // coordinates differ.
        p->setPosNoSignal(QPointF(1000, 500));
        p->mz = {0, 0, 0, 0.01};
        QVERIFY(!CSpliFace::solaioPiano(p));
        p->mz = {0, 0, 0, 0.0005};
        QVERIFY(CSpliFace::solaioPiano(p));
        const CSpliFace::Piano piano = CSpliFace::pianoSolaio(p);
        QVERIFY(std::abs(std::abs(piano.c) - 1) < 1e-6);
        // The centroid in the scene is (1050, 550), at the mean height 0.0005 / 4 = 0.000125. The
        // slight tilt makes the position matter: a plane built from the unmoved outline would miss
        // this point by about 0.00125, far beyond 1e-6.
        QVERIFY(std::abs(piano.a * 1050 + piano.b * 550 + piano.c * 0.000125 + piano.d) < 1e-6);
    }

    void arcoEllittico_data()
    {
        QTest::addColumn<QPointF>("corner2");
        QTest::addColumn<double>("sweep");
        QTest::addColumn<bool>("chiuso");
        QTest::addColumn<int>("conteggio");
        QTest::addColumn<QPointF>("primo");
        QTest::addColumn<QPointF>("ultimo");
        // The corners (0, 0) and (200, 100) give centre (100, 50) and half axes 100 and 50. An
        // open arc includes both ends, so its 40 points are 39 steps apart from first to last.
        QTest::newRow("half ellipse, open") << QPointF(200, 100) << M_PI << false << 40 << QPointF(200, 50)
                                            << QPointF(0, 50);
        // Even a sweep of 0.01 gets three points, the least that still has one between the ends.
        QTest::newRow("tiny sweep") << QPointF(200, 100) << 0.01 << false << 3 << QPointF(200, 50)
                                    << QPointF(100 + 100 * std::cos(0.01), 50 + 50 * std::sin(0.01));
        // The step is 2 * pi / 40 and the last point is at 39 steps, so the first point is not
        // repeated. The sine is negative there, which is why its absolute value is subtracted.
        QTest::newRow("closed stops one step short") << QPointF(200, 100) << 2 * M_PI << true << 40 << QPointF(200, 50)
                                                     << QPointF(100 + 100 * std::cos(39 * M_PI / 20),
                                                                50 - 50 * std::abs(std::sin(39 * M_PI / 20)));
    }
    void arcoEllittico()
    {
        QFETCH(QPointF, corner2);
        QFETCH(double, sweep);
        QFETCH(bool, chiuso);
        QFETCH(int, conteggio);
        QFETCH(QPointF, primo);
        QFETCH(QPointF, ultimo);
        QPolygonF punti;
        int n = 0;
        CSpliFace::puntiArcoEllisse(QPointF(0, 0), corner2, 0, sweep, punti, n, chiuso);
        QCOMPARE(n, conteggio);
        // The list may hold more entries than the arc uses: n is the count that matters, and the
        // end is read at n - 1 instead of from last().
        QVERIFY(punti.size() >= n);
        QVERIFY(QLineF(punti.first(), primo).length() < 1e-9);
        QVERIFY2(QLineF(punti.at(n - 1), ultimo).length() < 1e-6,
                 qPrintable(QStringLiteral("%1 %2").arg(punti.at(n - 1).x()).arg(punti.at(n - 1).y())));
    }

    void arcoEllitticoSenzaLarghezza()
    {
        QPolygonF punti({QPointF(7, 7)});
        int n = 5;
        CSpliFace::puntiArcoEllisse(QPointF(10, 0), QPointF(10, 100), 0, M_PI, punti, n, false);
        // With both corners at x = 10 there is no ellipse, and the caller's count comes back as it
        // was.
        QCOMPARE(n, 5);
        // The list is stretched to n + 1 = 6 entries: the point already there stays first and the
        // new ones are default points.
        QCOMPARE(punti.size(), 6);
        QCOMPARE(punti.first(), QPointF(7, 7));
        QCOMPARE(punti.last(), QPointF());
        // a count no arc can have does not make the list grow with it
        int enorme = 1 << 30;
        CSpliFace::puntiArcoEllisse(QPointF(10, 0), QPointF(10, 100), 0, M_PI, punti, enorme, false);
        // The growth stops at kNLatiPol + 1 entries, so a count of 2 to the 30th does not turn
        // into a huge allocation.
        QVERIFY(punti.size() <= kNLatiPol + 1);
    }

    void cerchioPerTrePunti_data()
    {
        QTest::addColumn<QPointF>("p1");
        QTest::addColumn<QPointF>("p2");
        QTest::addColumn<QPointF>("p3");
        QTest::addColumn<bool>("trovato");
        QTest::addColumn<QPointF>("centro");
        QTest::addColumn<double>("raggio");
        // With a right angle at (0, 0), the centre is the midpoint of the opposite side, from (2,
        // 0) to (0, 2).
        QTest::newRow("right angle") << QPointF(0, 0) << QPointF(2, 0) << QPointF(0, 2) << true << QPointF(1, 1)
                                     << std::sqrt(2.0);
        QTest::newRow("in line") << QPointF(0, 0) << QPointF(1, 1) << QPointF(2, 2) << false << QPointF(-9, -9) << -9.0;
        QTest::newRow("two points the same") << QPointF(0, 0) << QPointF(0, 0) << QPointF(2, 2) << false
                                             << QPointF(-9, -9) << -9.0;
    }
    void cerchioPerTrePunti()
    {
        QFETCH(QPointF, p1);
        QFETCH(QPointF, p2);
        QFETCH(QPointF, p3);
        QFETCH(bool, trovato);
        QFETCH(QPointF, centro);
        QFETCH(double, raggio);
        // The starting values of -9 are marks: the rows that find no circle expect them back,
        // which proves that a failed call leaves centre and radius untouched.
        QPointF c(-9, -9);
        double r = -9;
        QCOMPARE(CSpliFace::CalcolaCerchio3Punti(p1, p2, p3, c, r), trovato);
        QVERIFY(QLineF(c, centro).length() < 1e-9);
        QVERIFY(std::abs(r - raggio) < 1e-9);
    }
};

TAVEM_TEST(TestServiziFacce)

} // namespace
} // namespace tst_servizifacce

#include "tst_servizifacce.moc"
