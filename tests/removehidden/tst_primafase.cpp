// The first visibility phase over synthetic projected faces: what each face keeps of
// itself behind the others, transparency, coplanar faces, the drawing copy's shared
// edges, and the phase's ways of not running (no faces, not asked, entered from its own
// events, memory).
#include "RemoveHidden/clipaggiunte.h"
#include "RemoveHidden/parametrivr.h"
#include "RemoveHidden/primafasevr.h"
#include "RemoveHidden/statovr.h"
#include "tests/removehidden/memorialimitata.h"
#include "tests/removehidden/scenaprova.h"
#include "tests/removehidden/uscitastandard.h"
#include "tests/testrunner.h"

#include <QCoreApplication>
#include <QTest>
#include <QMetaObject>

#include <cstdlib>

namespace tst_primafase {
namespace {

using namespace removehidden;
using namespace poligoniprova;

// The rectangle [x0, x1] × [y0, y1] at depth z, counter-clockwise.
Contorno3 rettangolo(double x0, double y0, double x1, double y1, double z)
{
    return {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
}

FacciaScena faccia(const Contorno3& contorno, float alfa = 1) { return {{contorno}, alfa}; }

// Every vertex of the face has x within [da, a] and the given depth.
bool entro(const PoligonoVR& f, double da, double a, double z)
{
    for (int c = 0; c < f.numContorni; ++c) {
        for (const Punto3& p : puntiDi(f, c)) {
            if (p[0] < da - 1e-9 || p[0] > a + 1e-9 || std::abs(p[2] - z) > 1e-9)
                return false;
        }
    }
    return true;
}

// The mark of the edge from (x1, y1) to (x2, y2) in the face's contour 0; -1 when absent.
int segnoSpigolo(const PoligonoVR& f, double x1, double y1, double x2, double y2)
{
    const ClipContour& c = f.contorni[0];
    for (int k = 0; k < c.numVertici; ++k) {
        const ClipVertex& a = c.vertici[k];
        const ClipVertex& b = c.vertici[(k + 1) % c.numVertici];
        if (std::abs(a.x - x1) < 1e-9 && std::abs(a.y - y1) < 1e-9 && std::abs(b.x - x2) < 1e-9
            && std::abs(b.y - y2) < 1e-9)
            return a.mark;
    }
    return -1;
}

class TestPrimaFase : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        resetStatoVR();
        resetGlobalVR();
        erroreVR.clear();
    }

    // A far 10 × 10 square at depth 0 behind a nearer rectangle at depth 5.
    void nearerFaceCutsFarther_data()
    {
        QTest::addColumn<QList<double>>("vicino"); // x0, y0, x1, y1
        QTest::addColumn<double>("areaRestante");  // 0: the far face is gone
        QTest::newRow("half") << QList<double>{0, 0, 5, 10} << 50.0;
        QTest::newRow("whole, reaching beyond") << QList<double>{-1, -1, 11, 11} << 0.0;
        QTest::newRow("all but a strip under the minimum area") << QList<double>{0, 0, 9.96, 10} << 0.0;
    }

    void nearerFaceCutsFarther()
    {
        QFETCH(QList<double>, vicino);
        QFETCH(double, areaRestante);
        caricaScena({faccia(rettangolo(0, 0, 10, 10, 0)),
                     faccia(rettangolo(vicino[0], vicino[1], vicino[2], vicino[3], 5))});

        QCOMPARE(removeHiddenVR(nullptr), kEsitoNo);
        QCOMPARE(modoVR, int16_t(1));
        QVERIFY(!richiestaFaseA);
        // The faces are taken from the last: the near one comes first, untouched.
        const PoligonoVR& davanti = poligoniVisibiliVR[0];
        QCOMPARE(davanti.numFaccia, 2);
        QCOMPARE(davanti.ritagliato, int16_t(0));
        QCOMPARE(clipPolygonArea(davanti), (vicino[2] - vicino[0]) * (vicino[3] - vicino[1]));
        if (areaRestante == 0) {
            QCOMPARE(numPoligoniVisibiliVR, 1);
            QCOMPARE(poligoniVR[0].cancellato, int16_t(1));
            return;
        }
        QCOMPARE(numPoligoniVisibiliVR, 2);
        const PoligonoVR& dietro = poligoniVisibiliVR[1];
        QCOMPARE(dietro.numFaccia, 1);
        QCOMPARE(dietro.ritagliato, int16_t(1));
        QCOMPARE(clipPolygonArea(dietro), areaRestante);
        QVERIFY(entro(dietro, 5, 10, 0)); // the uncovered half, its depths back on its plane
        for (int c = 0; c < dietro.numContorni; ++c)
            QVERIFY(!segniDi(dietro, c).contains(0));
    }

    // An opaque face behind a transparent one and half behind an opaque one; the
    // transparent face lies half behind the opaque one too.
    void transparentFaceIsCutButCutsNothing()
    {
        caricaScena({faccia(rettangolo(0, 0, 5, 10, 5)),
                     faccia(rettangolo(0, 0, 10, 10, 3), 0.5f),
                     faccia(rettangolo(0, 0, 10, 10, 0))});

        QCOMPARE(removeHiddenVR(nullptr), kEsitoNo);
        QCOMPARE(numPoligoniVisibiliVR, 3);
        // Opaque parts first in the order they were made, then the transparent one.
        QCOMPARE(poligoniVisibiliVR[0].numFaccia, 3);
        QCOMPARE(clipPolygonArea(poligoniVisibiliVR[0]), 50.0);
        QCOMPARE(poligoniVisibiliVR[1].numFaccia, 1);
        QCOMPARE(clipPolygonArea(poligoniVisibiliVR[1]), 50.0);
        QCOMPARE(poligoniVisibiliVR[2].numFaccia, 2);
        QCOMPARE(poligoniVisibiliVR[2].colore[3], 0.5f);
        QCOMPARE(poligoniVisibiliVR[2].ritagliato, int16_t(1));
        QVERIFY(entro(poligoniVisibiliVR[2], 5, 10, 3));
    }

    // Overlapping faces whose view-space planes differ by less than 0.1 in every
    // coefficient are one surface: neither cuts the other.
    void coplanarFacesDoNotCut_data()
    {
        QTest::addColumn<double>("scarto");
        QTest::addColumn<bool>("taglia");
        QTest::newRow("same plane") << 0.0 << false;
        QTest::newRow("0.05 apart") << 0.05 << false;
        QTest::newRow("0.2 apart") << 0.2 << true;
    }

    void coplanarFacesDoNotCut()
    {
        QFETCH(double, scarto);
        QFETCH(bool, taglia);
        caricaScena({faccia(rettangolo(0, 0, 10, 10, 0)), faccia(rettangolo(5, 0, 15, 10, scarto))});

        QCOMPARE(removeHiddenVR(nullptr), kEsitoNo);
        QCOMPARE(numPoligoniVisibiliVR, 2);
        QCOMPARE(poligoniVisibiliVR[0].ritagliato, int16_t(0));
        QCOMPARE(poligoniVisibiliVR[1].ritagliato, int16_t(taglia ? 1 : 0));
        QCOMPARE(clipPolygonArea(poligoniVisibiliVR[1]), taglia ? 50.0 : 100.0);
    }

    // Two squares side by side: their common edge is drawn by the later entry only.
    void sharedEdgeDrawnOnce()
    {
        caricaScena({faccia(rettangolo(0, 0, 10, 10, 0)), faccia(rettangolo(10, 0, 20, 10, 0))});

        QCOMPARE(removeHiddenVR(nullptr), kEsitoNo);
        QCOMPARE(numPoligoniDisegnoVR, 2);
        const PoligonoVR& prima = poligoniDisegnoVR[0];
        const PoligonoVR& seconda = poligoniDisegnoVR[1];
        QCOMPARE(prima.numFaccia, 2);
        QCOMPARE(segnoSpigolo(prima, 10, 10, 10, 0), 0);
        QCOMPARE(segnoSpigolo(seconda, 10, 0, 10, 10), 1);
        QCOMPARE(segniDi(prima, 0).count(0), 1);
        QCOMPARE(segniDi(seconda, 0), (QList<int>{1, 1, 1, 1}));
        // The visible parts themselves keep every edge.
        QCOMPARE(segniDi(poligoniVisibiliVR[0], 0), (QList<int>{1, 1, 1, 1}));
    }

    // Many neighbours in a grid of squares, run through the cell grids: every inner edge
    // is drawn exactly once.
    void everyInnerEdgeDrawnOnce()
    {
        QList<FacciaScena> facce;
        const int lato = 12;
        for (int i = 0; i < lato; ++i)
            for (int j = 0; j < lato; ++j)
                facce.append(faccia(rettangolo(i * 10, j * 10, i * 10 + 10, j * 10 + 10, 0)));
        caricaScena(facce);

        QCOMPARE(removeHiddenVR(nullptr), kEsitoNo);
        QCOMPARE(numPoligoniDisegnoVR, lato * lato);
        int nascosti = 0, disegnati = 0;
        for (int i = 0; i < numPoligoniDisegnoVR; ++i) {
            const QList<int> segni = segniDi(poligoniDisegnoVR[i], 0);
            nascosti += int(segni.count(0));
            disegnati += int(segni.count(1));
        }
        const int interni = 2 * lato * (lato - 1);
        QCOMPARE(nascosti, interni);
        QCOMPARE(disegnati, 4 * lato * lato - interni);
    }

    // A face under the minimum area, met among the candidates, is cancelled: it neither
    // cuts nor shows.
    void tinyFaceIsDropped()
    {
        caricaScena({faccia(rettangolo(0, 0, 10, 10, 0)), faccia(rettangolo(20, 20, 20.5, 20.5, 5)),
                     faccia(rettangolo(5, 0, 15, 10, 3))});

        QCOMPARE(removeHiddenVR(nullptr), kEsitoNo);
        QCOMPARE(poligoniVR[1].cancellato, int16_t(1));
        QCOMPARE(numPoligoniVisibiliVR, 2);
        QCOMPARE(poligoniVisibiliVR[0].numFaccia, 3);
        QCOMPARE(clipPolygonArea(poligoniVisibiliVR[0]), 100.0);
        QCOMPARE(poligoniVisibiliVR[1].numFaccia, 1);
        QVERIFY(entro(poligoniVisibiliVR[1], 0, 5, 0));
    }

    // A face without vertices still enters the grids (its box is ±1e20) but no cell.
    void faceWithoutVerticesEntersNoCell()
    {
        caricaScena({faccia(rettangolo(0, 0, 10, 10, 0)), faccia({}), faccia(rettangolo(2, 2, 4, 4, 5))});
        PoligonoVR& vuota = poligoniVR[1];
        vuota.cancellato = 0;
        vuota.piano[2] = 1;

        QCOMPARE(removeHiddenVR(nullptr), kEsitoNo);
        QCOMPARE(vuota.numCelle, 0);
        QCOMPARE(vuota.cancellato, int16_t(1));
        QCOMPARE(numPoligoniVisibiliVR, 2);
        QCOMPARE(clipPolygonArea(poligoniVisibiliVR[1]), 96.0);
        QVERIFY(poligoniVR[0].numCelle > 0);
    }

    void noFacesOrNotAsked()
    {
        caricaScena({faccia(rettangolo(0, 0, 10, 10, 0))});
        QCOMPARE(removeHiddenVR(nullptr), kEsitoNo);
        QCOMPARE(numPoligoniVisibiliVR, 1);
        const PoligonoVR* visibili = poligoniVisibiliVR;

        // Not asked again: the result stays.
        modoVR = 0;
        QCOMPARE(removeHiddenVR(nullptr), kEsitoNo);
        QCOMPARE(modoVR, int16_t(1));
        QCOMPARE(poligoniVisibiliVR, visibili);

        // No faces: nothing changes.
        freeListaPoligoniVR(poligoniVR, numPoligoniVR);
        richiestaFaseA = true;
        modoVR = 0;
        QCOMPARE(removeHiddenVR(nullptr), kEsitoSi);
        QCOMPARE(modoVR, int16_t(0));
        QVERIFY(richiestaFaseA);
        QCOMPARE(poligoniVisibiliVR, visibili);
    }

    // The phase lets events through as its progress moves. Started from one of them it
    // refuses and leaves the running phase alone; called from within the engine (the
    // second phase running the first) it nests and runs.
    void busyWhileRunning()
    {
        // Each face reaches a strip further up than the nearer ones.
        QList<FacciaScena> facce;
        for (int i = 0; i < 20; ++i)
            facce.append(faccia(rettangolo(0, 0, 10, 10 + i, -i)));
        caricaScena(facce);

        bool chiamato = false, occupato = false;
        EsitoVR rientro = kEsitoNo;
        std::string errore;
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                chiamato = true;
                occupato = motoreVRInUso();
                richiestaFaseA = true;
                rientro = removeHiddenVR(nullptr);
                errore = erroreVR;
            },
            Qt::QueuedConnection);
        QCOMPARE(removeHiddenVR(nullptr), kEsitoNo);
        QVERIFY(chiamato);
        QVERIFY(occupato);
        QCOMPARE(rientro, kEsitoFallito);
        QVERIFY(!errore.empty());
        QVERIFY(erroreVR.empty());
        QVERIFY(!motoreVRInUso());
        auto controllaStrisce = [] {
            QCOMPARE(numPoligoniVisibiliVR, 20);
            for (int k = 0; k < 20; ++k) {
                QCOMPARE(poligoniVisibiliVR[k].numFaccia, 20 - k);
                QCOMPARE(clipPolygonArea(poligoniVisibiliVR[k]), k == 19 ? 100.0 : 10.0);
            }
        };
        controllaStrisce();
        if (QTest::currentTestFailed())
            return;

        UsoMotoreVR altroStadio;
        richiestaFaseA = true;
        QCOMPARE(removeHiddenVR(nullptr), kEsitoNo);
        controllaStrisce();
    }

    // Memory running out stops the phase with a message for the user; the process goes
    // on and the faces can still be freed.
    void memoryRunningOutStops()
    {
        if (sanitizzato())
            QSKIP("a memory checker serves the allocations itself");
        // A visible list for this many faces needs address space of its own.
        const int32_t n = 400000;
        resetStatoVR();
        poligoniVR = static_cast<PoligonoVR*>(std::malloc(sizeof(PoligonoVR) * n));
        QVERIFY(poligoniVR);
        for (int32_t i = 0; i < n; ++i)
            initPoligonoVR(poligoniVR[i]);
        numPoligoniVR = n;
        raccoltaRichiesta = false;
        richiestaFaseA = true;
        modoVR = 1;
        erroreVR.reserve(1024); // the message must not need memory of its own

        EsitoVR esito = kEsitoNo;
        bool limitata = false;
        const QByteArray stampato = catturaFlusso(stderr, [&] {
            limitata = senzaNuovaMemoria([&] { esito = removeHiddenVR(nullptr); });
        });
        QVERIFY(limitata);
        if (esito != kEsitoFallito)
            QSKIP("the address-space limit did not stop the allocation here");
        QVERIFY(stampato.startsWith("gpc malloc failure: "));
        QVERIFY(!erroreVR.empty());
        QCOMPARE(modoVR, int16_t(0));
        QCOMPARE(numPoligoniVisibiliVR, 0);
        QVERIFY(!poligoniVisibiliVR);
        QCOMPARE(numPoligoniVR, n);
        QVERIFY(!motoreVRInUso());
    }
};

TAVEM_TEST(TestPrimaFase)

} // namespace
} // namespace tst_primafase

#include "tst_primafase.moc"
