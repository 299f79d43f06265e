// The clipper on seeded random polygons with several contours, holes and self-crossing
// edges: the four operations must agree with each other on the areas they cover.
#include "RemoveHidden/clipaggiunte.h"
#include "RemoveHidden/clippoligoni.h"
#include "tests/removehidden/poligoniprova.h"
#include "tests/testrunner.h"

#include <QTest>

#include <cmath>
#include <random>

namespace tst_clipcasuali {
namespace {

using namespace poligoniprova;

// One to three contours of 3 to 9 vertices scattered over a box: contours cross
// themselves and each other, and some fall inside others as holes.
void casuale(std::mt19937& g, ClipPolygon& p, double lato)
{
    std::uniform_int_distribution<int> contorni(1, 3), vertici(3, 9);
    std::uniform_real_distribution<double> coordinata(0.0, lato);
    const int n = contorni(g);
    for (int c = 0; c < n; ++c) {
        Punti punti;
        const int m = vertici(g);
        for (int v = 0; v < m; ++v)
            punti.append({coordinata(g), coordinata(g)});
        aggiungi(p, punti, c % 2, 1.0, 1);
    }
}

double areaDi(ClipOp op, const ClipPolygon& a, const ClipPolygon& b)
{
    Poligono r;
    if (!clipPolygons(op, a, b, r))
        return std::nan("");
    return clipPolygonArea(r);
}

} // namespace

class TestClipCasuali : public QObject {
    Q_OBJECT
private slots:
    void identitaDelleAree_data()
    {
        QTest::addColumn<double>("lato");
        QTest::newRow("unit box") << 1.0;
        QTest::newRow("centimetres of a building") << 5000.0;
        QTest::newRow("small") << 1e-3;
    }
    void identitaDelleAree()
    {
        QFETCH(double, lato);
        std::mt19937 g(20261216);
        for (int caso = 0; caso < 200; ++caso) {
            Poligono a, b;
            casuale(g, a, lato);
            casuale(g, b, lato);
            Poligono vuoto;
            const double areaA = areaDi(kClipDifference, a, vuoto);
            const double areaB = areaDi(kClipDifference, b, vuoto);
            const double meno = areaDi(kClipDifference, a, b);
            const double inter = areaDi(kClipIntersection, a, b);
            const double xorAB = areaDi(kClipXor, a, b);
            const double unione = areaDi(kClipUnion, a, b);
            const double scala = std::fmax(areaA + areaB, lato * lato * 1e-6);
            const auto vicino = [&](double x, double y) { return std::fabs(x - y) <= 1e-9 * scala; };
            const QString dove = QString("case %1: A %2, B %3, A-B %4, A&B %5, A^B %6, A|B %7")
                                     .arg(caso).arg(areaA).arg(areaB).arg(meno).arg(inter).arg(xorAB).arg(unione);
            QVERIFY2(vicino(meno + inter, areaA), qPrintable(dove));
            QVERIFY2(vicino(unione, areaA + areaB - inter), qPrintable(dove));
            QVERIFY2(vicino(xorAB, unione - inter), qPrintable(dove));
            // Each operation on the region of one input alone gives that region back.
            QVERIFY2(vicino(areaDi(kClipIntersection, a, a), areaA), qPrintable(dove));
            QVERIFY2(vicino(areaDi(kClipUnion, vuoto, b), areaB), qPrintable(dove));
        }
    }

    // Every result is well formed: no contour under 3 vertices, z = 0, and the signed sum
    // over its contours by their computed hole flags equals its area.
    void risultatiBenFormati()
    {
        std::mt19937 g(7);
        for (int caso = 0; caso < 100; ++caso) {
            Poligono a, b, r;
            casuale(g, a, 10.0);
            casuale(g, b, 10.0);
            QVERIFY(clipPolygons(ClipOp(caso % 4), a, b, r));
            double conFlag = 0.0;
            for (int32_t c = 0; c < r.numContorni; ++c) {
                QVERIFY(r.contorni[c].numVertici >= 3);
                for (int32_t v = 0; v < r.contorni[c].numVertici; ++v)
                    QCOMPARE(r.contorni[c].vertici[v].z, 0.0);
                conFlag += (r.buchi[c] ? -1 : 1) * clipContourArea(r.contorni[c]);
            }
            QVERIFY(std::fabs(conFlag - clipPolygonArea(r)) <= 1e-9 * std::fmax(1.0, conFlag));
        }
    }
};

} // namespace tst_clipcasuali

using tst_clipcasuali::TestClipCasuali;
TAVEM_TEST(TestClipCasuali)
#include "tst_clipcasuali.moc"
