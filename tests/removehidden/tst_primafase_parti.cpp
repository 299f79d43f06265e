// The first visibility phase's parts: the side of a plane a face lies on, the cut of a
// face by one occluder, the cell grids and the choice of the candidate occluders.
#include "RemoveHidden/clipaggiunte.h"
#include "RemoveHidden/divisionepiani.h"
#include "RemoveHidden/parametrivr.h"
#include "RemoveHidden/primafasevr.h"
#include "RemoveHidden/statovr.h"
#include "tests/removehidden/facceprova.h"
#include "tests/testrunner.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tst_primafase_parti {
namespace {

using namespace removehidden;

// The rectangle [x0, x1] × [y0, y1] counter-clockwise, its depth z = pendenza·x + z0.
Contorno3 rettangolo(double x0, double y0, double x1, double y1, double z0, double pendenza = 0)
{
    // Depth depends on x alone, so the four corners stay in one plane whatever the slope. With z0
    // = -5 and slope 1 the depth runs from -5 at x = 0 to 5 at x = 10 and passes zero at x = 5.
    auto z = [&](double x) { return pendenza * x + z0; };
    return {{x0, y0, z(x0)}, {x1, y0, z(x1)}, {x1, y1, z(x1)}, {x0, y1, z(x0)}};
}

// Fills in what the tests need beyond the vertices: plane, box and view-space plane. The
// view-space plane is simply a copy of the drawing one, so the plane must be computed before the
// loop reads it.
void pronta(PoligonoVR& f)
{
    setPlaneToPol(f);
    computeBox(f);
    for (int k = 0; k < 4; ++k)
        f.pianoVista[k] = f.piano[k];
}

// Faces with only a box, for the grids and the candidate choice.
PoligonoVR facciaScatola(double minX, double maxX, double minY, double maxY, double minZ, double maxZ)
{
    // The local starts with no defined values, so it is initialised before the box goes in. The
    // limits are not ordered or checked: a minimum above its maximum is accepted and stands for a
    // face without vertices.
    PoligonoVR f;
    initPoligonoVR(f);
    f.minX = minX;
    f.maxX = maxX;
    f.minY = minY;
    f.maxY = maxY;
    f.minZ = minZ;
    f.maxZ = maxZ;
    return f;
}

// Copies the cell's entries, so the list stays valid after the grid is freed. It keeps the cell's
// order, and the comparisons below depend on that order.
QList<int32_t> listaCella(const GrigliaVR& g, int32_t indice)
{
    const CellaVR& c = g.celle[indice];
    return QList<int32_t>(c.elementi, c.elementi + c.numero);
}

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row.
// The two candidate tests work on the global face and order arrays, the others on local faces.
class TestPartiPrimaFase : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each data row too, not just after each function. The tests write process-wide
    // state: the minimum area, the face array with its count, and the five order arrays.
    void cleanup()
    {
        resetStatoVR();
        resetGlobalVR();
    }

    // Against the plane z = 0; the face's contours given by their vertices' depths.
    void classifyAgainstPlane_data()
    {
        QTest::addColumn<QList<QList<double>>>("profondita");
        QTest::addColumn<int>("lato");
        QTest::addColumn<bool>("nelPiano");
        QTest::newRow("above") << QList<QList<double>>{{1, 1, 2, 1}} << int(kLatoPositivo) << false;
        QTest::newRow("below") << QList<QList<double>>{{-1, -1, -2, -1}} << int(kLatoNegativo) << false;
        QTest::newRow("across") << QList<QList<double>>{{1, -1, 1, 1}} << int(kEntrambiLati) << false;
        // Depths of 5e-8 on either side stay inside the tolerance, so opposite signs do not make
        // the face lie across the plane. It is reported as in the plane, and the side is then
        // positive.
        QTest::newRow("within 1e-7") << QList<QList<double>>{{5e-8, -5e-8, 0, 0}} << int(kLatoPositivo) << true;
        QTest::newRow("one vertex above") << QList<QList<double>>{{0, 0, 2e-7, 0}} << int(kLatoPositivo) << false;
        // The first contour lies in the plane and decides nothing; the second gives the side. A
        // classification that stopped after contour 0 would report the face as in the plane.
        QTest::newRow("hole below") << QList<QList<double>>{{0, 0, 0, 0}, {-1, -1, -1, -1}} << int(kLatoNegativo)
                                    << false;
        QTest::newRow("empty contour skipped") << QList<QList<double>>{{}, {-1, -1, -1, -1}} << int(kLatoNegativo)
                                               << false;
    }

    void classifyAgainstPlane()
    {
        QFETCH(QList<QList<double>>, profondita);
        QFETCH(int, lato);
        QFETCH(bool, nelPiano);
        FacciaProva piano({rettangolo(0, 0, 10, 10, 0)});
        pronta(piano.f);
        QList<Contorno3> contorni;
        for (const QList<double>& z : profondita) {
            Contorno3 c;
            // Fixed x and y for up to four vertices, all inside the plane's square; a row supplies
            // only the depths. An empty depth list leaves a contour with no vertices.
            const double xy[4][2] = {{1, 1}, {9, 1}, {9, 9}, {1, 9}};
            for (int k = 0; k < z.size(); ++k)
                c.append({xy[k][0], xy[k][1], z[k]});
            contorni.append(c);
        }
        FacciaProva faccia(contorni, {0, 1});
        // Starts as the opposite of the expected value, so the check fails if the call leaves the
        // flag unwritten.
        bool nel = !nelPiano;
        // The leading :: is needed: inside the class the plain name finds the test slot, which
        // hides the free function.
        QCOMPARE(::classifyAgainstPlane(faccia.f, piano.f, nel), lato);
        QCOMPARE(nel, nelPiano);
    }

    // P cut by one occluder Q; all over [0, 10] × [0, 10] unless said. Depths are
    // z = pendenza·x + z0, larger nearer.
    void clipByOccluder_data()
    {
        QTest::addColumn<QList<double>>("p"); // x0, x1, z0, pendenza
        QTest::addColumn<QList<double>>("q");
        QTest::addColumn<double>("areaMinima");
        QTest::addColumn<int>("esito");
        QTest::addColumn<double>("area"); // P's area left
        QTest::addColumn<QList<double>>("resto"); // x range of what P keeps
        QTest::newRow("behind P in depth") << QList<double>{0, 10, 5, 0} << QList<double>{0, 10, 0, 0} << 0.5
                                           << int(kEsitoNo) << 100.0 << QList<double>{0, 10};
        // The depth ranges overlap, 0.5 to 1.5 for P and 0 to 1 for Q, so boxes alone cannot
        // settle the order. Compared at the same x, P is 0.5 nearer everywhere and keeps its whole
        // area.
        QTest::newRow("tilted, in front of Q") << QList<double>{0, 10, 0.5, 0.1} << QList<double>{0, 10, 0, 0.1}
                                               << 0.5 << int(kEsitoNo) << 100.0 << QList<double>{0, 10};
        QTest::newRow("tilted, behind Q") << QList<double>{0, 10, 0, 0.1} << QList<double>{0, 10, 0.5, 0.1} << 0.5
                                          << int(kEsitoSi) << 0.0 << QList<double>{};
        // Q's depth is x - 5, so it is in front of P only where x > 5. P loses that half and keeps
        // x from 0 to 5, an area of 50. The next row swaps the roles, and P keeps the other half.
        QTest::newRow("flat P pierced by Q") << QList<double>{0, 10, 0, 0} << QList<double>{0, 10, -5, 1} << 0.5
                                             << int(kEsitoSi) << 50.0 << QList<double>{0, 5};
        QTest::newRow("tilted P pierced by flat Q") << QList<double>{0, 10, -5, 1} << QList<double>{0, 10, 0, 0}
                                                    << 0.5 << int(kEsitoSi) << 50.0 << QList<double>{5, 10};
        QTest::newRow("piercing, overlap under the minimum")
            << QList<double>{0, 10, 0, 0} << QList<double>{9.96, 20, -9.97, 1} << 0.5 << int(kEsitoNo) << 100.0
            << QList<double>{0, 10};
        // Q's depth is x - 9.97, so it covers P only between x = 9.97 and 10: a strip of 0.03 × 10
        // = 0.3. That is under the minimum of 0.5 in the row before, which leaves P whole, but
        // over 0.1 here, so 99.7 remains.
        QTest::newRow("piercing, overlap over a lower minimum")
            << QList<double>{0, 10, 0, 0} << QList<double>{9.96, 20, -9.97, 1} << 0.1 << int(kEsitoSi) << 99.7
            << QList<double>{0, 9.97};
    }

    void clipByOccluder()
    {
        QFETCH(QList<double>, p);
        QFETCH(QList<double>, q);
        QFETCH(double, areaMinima);
        QFETCH(int, esito);
        QFETCH(double, area);
        QFETCH(QList<double>, resto);
        setAreaMinima(areaMinima);
        FacciaProva fp({rettangolo(p[0], 0, p[1], 10, p[2], p[3])});
        FacciaProva fq({rettangolo(q[0], 0, q[1], 10, q[2], q[3])});
        pronta(fp.f);
        pronta(fq.f);
        // Taken before the call, because the cut rewrites P in place.
        const QList<Punto3> prima = puntiDi(fp.f, 0);

        QCOMPARE(int(::clipByOccluder(fp.f, fq.f)), esito);
        QCOMPARE(fp.f.ritagliato, int16_t(esito == kEsitoSi ? 1 : 0));
        // A fully covered P has no contours left, so the vertex checks below would have nothing to
        // read.
        if (area == 0) {
            QCOMPARE(fp.f.numContorni, 0);
            return;
        }
        QCOMPARE(clipPolygonArea(fp.f), area);
        // An uncut flat P must keep exactly the same vertices. An uncut tilted P goes on to the
        // checks below, which allow 1e-9.
        if (esito == kEsitoNo && p[3] == 0) {
            QCOMPARE(puntiDi(fp.f, 0), prima);
            return;
        }
        for (const Punto3& v : puntiDi(fp.f, 0)) {
            QVERIFY(v[0] > resto[0] - 1e-9 && v[0] < resto[1] + 1e-9);
            // The depth is worked out again from P's own slope and offset, so a vertex left with
            // Q's depth after the cut would be caught.
            QVERIFY(std::abs(v[2] - (p[3] * v[0] + p[2])) < 1e-9); // back on P's plane
        }
    }

    // A 4 × 4 grid over [0, 8]²: cells 3 wide (⌊9 / 4⌋ + 1).
    void fillCellGrid()
    {
        // One face inside a single cell, one across three columns, one without vertices and one
        // reaching past the rectangle. With cells 3 wide, x from 2.5 to 6 covers columns 0 to 2,
        // as 6 / 3 = 2 already belongs to the third.
        PoligonoVR facce[] = {facciaScatola(0, 2, 0, 2, 0, 0), facciaScatola(2.5, 6, 0, 1, 0, 0),
                              facciaScatola(1e20, -1e20, 1e20, -1e20, 1e20, -1e20),
                              facciaScatola(7, 20, 7, 9, 0, 0)};
        GrigliaVR g;
        QVERIFY(creaGrigliaVR(g, 4, 4));
        QVERIFY(::fillCellGrid(4, g.celle, 4, 0, 8, 0, 8, facce, g.info));

        const int celle[] = {1, 3, 0, 4};
        // A cell's index is column + 4 · row. The last face starts at 7 in both directions, so at
        // column 2 and row 2: cell 10. The face without vertices has count 0 and first cell 0.
        const int prime[] = {0, 0, 0, 2 + 4 * 2};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(facce[i].numCelle, celle[i]);
            QCOMPARE(g.info[i].numero, celle[i]);
            QCOMPARE(g.info[i].prima, prime[i]);
        }
        QCOMPARE(listaCella(g, 0), (QList<int32_t>{0, 1}));
        QCOMPARE(listaCella(g, 2), (QList<int32_t>{1}));
        // Beyond the rectangle the face is held to the border cells.
        for (int indice : {10, 11, 14, 15})
            QCOMPARE(listaCella(g, indice), (QList<int32_t>{3}));
        int pieni = 0;
        for (int c = 0; c < 16; ++c)
            pieni += g.celle[c].numero;
        // 1 + 3 + 0 + 4 entries. The total catches a stray entry in any cell not checked by name.
        QCOMPARE(pieni, 8);
        liberaGrigliaVR(g);

        // Only faces without vertices: the rectangle is empty, no cell is touched.
        QVERIFY(creaGrigliaVR(g, 4, 1));
        // The face is passed as an array of one, so here its index is 0, not 2.
        QVERIFY(::fillCellGrid(1, g.celle, 4, 1e20, -1e20, 1e20, -1e20, &facce[2], g.info));
        QCOMPARE(facce[2].numCelle, 0);
        liberaGrigliaVR(g);
    }

    // Random boxes: every face whose box overlaps A's and reaches in front of A's
    // farthest depth is among A's candidates, whichever list they come from.
    void candidatesHoldEveryOccluder()
    {
        // The fixed seed gives the same boxes on every run, so a reported pair can be reproduced.
        QRandomGenerator caso(54);
        const int n = 400;
        poligoniVR = static_cast<PoligonoVR*>(std::malloc(sizeof(PoligonoVR) * n));
        numPoligoniVR = n;
        for (int i = 0; i < n; ++i) {
            const double x = caso.bounded(1000.0), y = caso.bounded(1000.0);
            // One face in ten is 100 to 400 wide, the rest 1 to 31, which mixes faces spanning
            // many cells with faces that fit in one. Corners start below 1000, so the 1400 given
            // to the grids holds every box.
            const double lato = i % 10 == 0 ? 100 + caso.bounded(300.0) : 1 + caso.bounded(30.0);
            const double z = caso.bounded(100.0);
            const double spessore = i % 3 == 0 ? 0 : caso.bounded(20.0); // some parallel to the drawing
            poligoniVR[i] = facciaScatola(x, x + lato, y, y + lato * 0.7, z, z + spessore);
        }
        // The two arrays run in parallel: entry k of the second sorts entry k of the first. The
        // comparators receive only pointers to face indices, so the boxes must already be in the
        // global array.
        int32_t** ordini[] = {&ordineMaxZ, &ordineMinX, &ordineMinY, &ordineMaxX, &ordineMaxY};
        int (*confronti[])(const int32_t*, const int32_t*) = {compareMaxZ, compareMinX, compareMinY, compareMaxX,
                                                              compareMaxY};
        for (int k = 0; k < 5; ++k) {
            *ordini[k] = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * n));
            for (int i = 0; i < n; ++i)
                (*ordini[k])[i] = i;
            std::stable_sort(*ordini[k], *ordini[k] + n,
                             [&](int32_t i, int32_t j) { return confronti[k](&i, &j) < 0; });
        }
        GriglieVR griglie;
        const double l = std::log(double(n)) + 2;
        GrigliaVR* g[] = {&griglie.fine, &griglie.media, &griglie.grossa};
        // For 400 faces l is about 7.99, which gives 79, 15 and 7 cells per side after truncation.
        const int lati[] = {int(10 * l), int(2 * l), int(l)};
        for (int k = 0; k < 3; ++k) {
            QVERIFY(creaGrigliaVR(*g[k], lati[k], n));
            QVERIFY(::fillCellGrid(n, g[k]->celle, lati[k], 0, 1400, 0, 1400, poligoniVR, g[k]->info));
        }

        int daGriglia = 0, senza = 0;
        for (int a = 0; a < n; ++a) {
            const PoligonoVR& fa = poligoniVR[a];
            const int32_t* candidati = nullptr;
            const int32_t numero = selectCandidates(a, griglie, candidati);
            const QSet<int32_t> insieme(candidati, candidati + numero);
            for (int b = 0; b < n; ++b) {
                const PoligonoVR& fb = poligoniVR[b];
                // The comparisons are strict, so boxes that only touch are not required. The test
                // asks for no missing occluder; extra candidates are allowed.
                if (b != a && fb.minX < fa.maxX && fb.maxX > fa.minX && fb.minY < fa.maxY && fb.maxY > fa.minY
                    && fb.maxZ > fa.minZ)
                    QVERIFY2(insieme.contains(b), qPrintable(QStringLiteral("%1 misses %2").arg(a).arg(b)));
            }
            senza += numero == 0;
            for (int k = 0; k < 3 && numero > 0; ++k) {
                const InfoCellaVR& info = g[k]->info[a];
                // Compares addresses, not contents: a match means the candidates are the grid
                // cell's own list, for a face held by exactly one cell. Such a list must not be
                // used once the grid is freed.
                daGriglia += info.numero == 1 && candidati == g[k]->celle[info.prima].elementi;
            }
        }
        // Both counts must be above zero, or the loop would have passed without meeting a list
        // taken from a grid or a face with no candidates.
        QVERIFY(daGriglia > 0);
        QVERIFY(senza > 0);
        for (GrigliaVR* griglia : g)
            liberaGrigliaVR(*griglia);
    }

    // Three faces parallel to the drawing, one behind the other. Alone a face has no
    // candidate, nor has the front one; the middle one has the front one, although it
    // is not among the faces reaching in front of its own depth.
    void flatFaceSeesTheOneInFront()
    {
        poligoniVR = static_cast<PoligonoVR*>(std::malloc(sizeof(PoligonoVR) * 3));
        // Depths 5, 0 and -5, each with equal minimum and maximum; face 0 is the nearest.
        for (int i = 0; i < 3; ++i)
            poligoniVR[i] = facciaScatola(0, 10, 0, 10, 5 - 5 * i, 5 - 5 * i);
        for (int32_t** ordine : {&ordineMaxZ, &ordineMinX, &ordineMinY, &ordineMaxX, &ordineMaxY}) {
            *ordine = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * 3));
            for (int i = 0; i < 3; ++i)
                (*ordine)[i] = i;
        }
        // The first round uses only face 0 of the same arrays; each order array starts with index
        // 0, so its first entry stays valid with a count of one.
        for (int n : {1, 3}) {
            numPoligoniVR = n;
            GriglieVR griglie;
            GrigliaVR* g[] = {&griglie.fine, &griglie.media, &griglie.grossa};
            for (GrigliaVR* griglia : g) {
                QVERIFY(creaGrigliaVR(*griglia, 3, n));
                QVERIFY(::fillCellGrid(n, griglia->celle, 3, 0, 10, 0, 10, poligoniVR, griglia->info));
            }
            const int32_t* candidati = nullptr;
            QCOMPARE(selectCandidates(0, griglie, candidati), 0);
            if (n == 3) {
                // Exactly one candidate: face 0 in front. Face 2 behind and the face itself are
                // left out.
                QCOMPARE(selectCandidates(1, griglie, candidati), 1);
                QCOMPARE(candidati[0], 0);
            }
            for (GrigliaVR* griglia : g)
                liberaGrigliaVR(*griglia);
        }
    }
};

TAVEM_TEST(TestPartiPrimaFase)

} // namespace
} // namespace tst_primafase_parti

#include "tst_primafase_parti.moc"
