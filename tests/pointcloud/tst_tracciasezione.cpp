// The geometry of the section polylines: the corner filter, the tracing of chains, and
// the grid searches of the tracing and of the surface, which must choose exactly the
// points the plain scans choose.
#include "pointcloud/ovisepointcloud.h"
#include "pointcloud/primopuntofinestra.h"
#include "pointcloud/tracciasezione.h"
#include "tests/testrunner.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>

namespace tst_tracciasezione {
namespace {

QPolygonF poligono(std::initializer_list<QPointF> punti)
{
    return QPolygonF(QList<QPointF>(punti));
}

// A group of points (x, y, z) as the cloud stores them.
OViSEPointcloud* gruppo(const std::vector<float>& punti)
{
    auto* g = new OViSEPointcloud(nullptr);
    const quint64 n = punti.size() / 3;
    g->allocaPunti(n);
    std::memcpy(g->getPoints(), punti.data(), punti.size() * sizeof(float));
    g->setNumPoints(n);
    return g;
}

// Points of a plan region: clusters along lines with repeated and equally spaced
// points, so that equal x and equal distances (ties) are common.
QVector<QPointF> puntiCasuali(quint32 seme, int quanti, bool interi)
{
    QRandomGenerator caso(seme);
    QVector<QPointF> punti;
    while (punti.size() < quanti) {
        const QPointF inizio(caso.bounded(400), caso.bounded(300));
        const QPointF passo(caso.bounded(7) - 3, caso.bounded(7) - 3);
        const int lunghezza = 1 + int(caso.bounded(40));
        for (int i = 0; i < lunghezza && punti.size() < quanti; ++i) {
            QPointF p = inizio + passo * i;
            if (!interi)
                p += QPointF(caso.generateDouble() * 0.7, caso.generateDouble() * 0.7);
            punti.append(p);
        }
    }
    return punti;
}

class TestTracciaSezione : public QObject
{
    Q_OBJECT

private slots:
    void cornerFilterKeepsCorners_data()
    {
        QTest::addColumn<QPolygonF>("catena");
        QTest::addColumn<QPolygonF>("spigoli");
        QTest::newRow("straight run: its ends") << poligono({{0, 0}, {5, 0}, {10, 0}, {15, 0}})
                                               << poligono({{0, 0}, {15, 0}});
        QTest::newRow("two points: nothing") << poligono({{0, 0}, {10, 0}}) << QPolygonF();
        QTest::newRow("closed square: four corners")
            << poligono({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}) << poligono({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        QTest::newRow("right angle in a run") << poligono({{0, 0}, {10, 0}, {20, 0}, {20, 10}, {20, 20}})
                                             << poligono({{0, 0}, {20, 0}, {20, 20}});
        QTest::newRow("repeated vertex goes") << poligono({{0, 0}, {10, 0}, {10, 0}, {10, 10}})
                                             << poligono({{0, 0}, {10, 10}});
        // A regular decagon: every angle is 144 degrees, above 135.
        QPolygonF decagono;
        for (int i = 0; i < 10; ++i)
            decagono << QPointF(100 * std::cos(i * M_PI / 5), 100 * std::sin(i * M_PI / 5));
        QTest::newRow("round loop: nothing") << decagono << QPolygonF();
    }
    void cornerFilterKeepsCorners()
    {
        QFETCH(QPolygonF, catena);
        QFETCH(QPolygonF, spigoli);
        QCOMPARE(filtraSpigoliPoligono(catena, 135, 170, 1e-6), spigoli);
    }

    void tracingFollowsTheNearestPoint_data()
    {
        QTest::addColumn<QVector<QPointF>>("punti");
        QTest::addColumn<double>("distanzaMin");
        QTest::addColumn<QList<QPolygonF>>("catene");
        QTest::newRow("one run, unsorted") << QVector<QPointF>{{20, 0}, {0, 0}, {10, 0}} << 0.5
                                           << QList<QPolygonF>{poligono({{0, 0}, {10, 0}, {20, 0}})};
        // The second run starts at the point nearest to the end of the first.
        // A far run starts at the point nearest to the end of the last, not the next in x.
        QTest::newRow("runs apart") << QVector<QPointF>{{0, 0}, {10, 0}, {20, 0}, {150, 140}, {220, 0}, {200, 0}, {210, 0}}
                                    << 0.5
                                    << QList<QPolygonF>{poligono({{0, 0}, {10, 0}, {20, 0}}),
                                                        poligono({{200, 0}, {210, 0}, {220, 0}}), poligono({{150, 140}})};
        QTest::newRow("near points dropped") << QVector<QPointF>{{0, 0}, {1, 0}, {1.5, 0.5}, {10, 0}, {20, 0}} << 2.0
                                             << QList<QPolygonF>{poligono({{0, 0}, {10, 0}, {20, 0}})};
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("no number is no point") << QVector<QPointF>{{0, 0}, {nan, 0}, {10, nan}, {10, 0}} << 0.5
                                               << QList<QPolygonF>{poligono({{0, 0}, {10, 0}})};
        QTest::newRow("all dropped") << QVector<QPointF>{{0, 0}, {1, 0}, {0, 1}} << 5.0
                                     << QList<QPolygonF>{poligono({{0, 0}})};
    }
    void tracingFollowsTheNearestPoint()
    {
        QFETCH(QVector<QPointF>, punti);
        QFETCH(double, distanzaMin);
        QFETCH(QList<QPolygonF>, catene);
        for (ScansionePunti s : {ScansionePunti::Indicizzata, ScansionePunti::Completa})
            QCOMPARE(tracciaCatene(punti, distanzaMin, 50, s), catene);
    }

    // The grid gives the chains of the plain scan, ties and dropped points included.
    void gridTracingMatchesTheScan_data()
    {
        QTest::addColumn<quint32>("seme");
        QTest::addColumn<bool>("interi");
        QTest::addColumn<double>("distanzaMin");
        QTest::addColumn<double>("distanzaMax");
        QTest::newRow("whole coordinates, ties") << 1u << true << 1.0 << 8.0;
        QTest::newRow("no minimum") << 2u << true << 0.0 << 5.0;
        QTest::newRow("loose points") << 3u << false << 0.5 << 4.0;
        QTest::newRow("minimum above maximum") << 4u << false << 6.0 << 3.0;
        QTest::newRow("long jumps") << 5u << false << 0.2 << 60.0;
    }
    void gridTracingMatchesTheScan()
    {
        QFETCH(quint32, seme);
        QFETCH(bool, interi);
        QFETCH(double, distanzaMin);
        QFETCH(double, distanzaMax);
        const QVector<QPointF> punti = puntiCasuali(seme, 3000, interi);
        const QList<QPolygonF> attese = tracciaCatene(punti, distanzaMin, distanzaMax, ScansionePunti::Completa);
        QVERIFY(attese.size() > 1);
        QCOMPARE(tracciaCatene(punti, distanzaMin, distanzaMax, ScansionePunti::Indicizzata), attese);
    }

    // The first point in group and index order within the window, also when a later
    // point is nearer to the node or a later group has one.
    void gridWindowMatchesTheScan_data()
    {
        QTest::addColumn<double>("semilato");
        QTest::newRow("small window") << 1.5;
        QTest::newRow("window of the spacing") << 6.0;
        QTest::newRow("wide window") << 40.0;
    }
    void gridWindowMatchesTheScan()
    {
        QFETCH(double, semilato);
        QList<OViSEPointcloud*> gruppi;
        for (quint32 seme : {11u, 12u}) {
            std::vector<float> xyz;
            for (const QPointF& p : puntiCasuali(seme, 2000, seme == 11u))
                xyz.insert(xyz.end(), {float(p.x()), float(seme), float(p.y())});
            gruppi << gruppo(xyz);
        }
        const PrimoPuntoFinestra griglia(gruppi, semilato, ScansionePunti::Indicizzata);
        const PrimoPuntoFinestra scansione(gruppi, semilato, ScansionePunti::Completa);
        int trovati = 0;
        for (double X = -20; X < 430; X += 3.7) {
            for (double Z = -20; Z < 330; Z += 4.1) {
                float a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
                const bool inGriglia = griglia.trova(X, Z, a[0], a[1], a[2]);
                QCOMPARE(inGriglia, scansione.trova(X, Z, b[0], b[1], b[2]));
                QVERIFY(std::memcmp(a, b, sizeof a) == 0);
                trovati += inGriglia;
            }
        }
        QVERIFY(trovati > 0);
        qDeleteAll(gruppi);
    }

    void windowTakesTheFirstPointNotTheNearest()
    {
        const QList<OViSEPointcloud*> gruppi{gruppo({8, 1, 0, 0, 2, 0}), gruppo({0, 3, 0})};
        for (ScansionePunti s : {ScansionePunti::Indicizzata, ScansionePunti::Completa}) {
            const PrimoPuntoFinestra ricerca(gruppi, 10, s);
            float x = 0, y = 0, z = 0;
            QVERIFY(ricerca.trova(0, 0, x, y, z));
            QCOMPARE(y, 1.0f);
            // On the window's edge it is inside; past it, not.
            QVERIFY(ricerca.trova(-2, 10, x, y, z));
            QVERIFY(!ricerca.trova(-2, 10.01, x, y, z));
        }
        qDeleteAll(gruppi);
    }
};

} // namespace

TAVEM_TEST(TestTracciaSezione)
} // namespace tst_tracciasezione

#include "tst_tracciasezione.moc"
