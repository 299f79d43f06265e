// The second visibility phase: neighbouring pieces of one flat surface in one colour
// lose their common edges and, with real union, become one polygon; merged faces are
// cleaned of slivers and spikes; the engine is not entered again while it works.
#include "RemoveHidden/clipaggiunte.h"
#include "RemoveHidden/confrontivr.h"
#include "RemoveHidden/eventivr.h"
#include "RemoveHidden/parametrivr.h"
#include "RemoveHidden/secondafasevr.h"
#include "RemoveHidden/statovr.h"
#include "RemoveHidden/vicinatovr.h"
#include "tests/finestraprova.h"
#include "tests/removehidden/facceprova.h"
#include "tests/removehidden/memorialimitata.h"
#include "tests/removehidden/uscitacatturata.h"
#include "tests/testrunner.h"

#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tst_secondafase {
namespace {

using namespace removehidden;

constexpr double kGradi = 3.14159265358979323846 / 180;

struct Pezzo {
    Contorno3 contorno;
    double inclinazione = 0; // degrees between its view normal and +z, about y
    float alfa = 1;
};

// `poligoniVisibiliVR` becomes these pieces, flat at z = 0, as a first phase leaves
// them: boxes, planes and outline marks set.
void impostaPezzi(const QList<Pezzo>& pezzi)
{
    freeListaPoligoniVR(poligoniVisibiliVR, numPoligoniVisibiliVR);
    poligoniVisibiliVR = static_cast<PoligonoVR*>(std::malloc(sizeof(PoligonoVR) * pezzi.size()));
    for (int k = 0; k < pezzi.size(); ++k) {
        FacciaProva f({pezzi[k].contorno});
        PoligonoVR& p = poligoniVisibiliVR[k];
        p = f.f;
        initPoligonoVR(f.f); // the list owns it now
        setPlaneToPol(p);
        computeBox(p);
        const double a = pezzi[k].inclinazione * kGradi;
        p.pianoVista[0] = std::sin(a);
        p.pianoVista[2] = std::cos(a);
        p.colore[0] = p.colore[1] = p.colore[2] = 0.5f;
        p.colore[3] = pezzi[k].alfa;
        p.numFaccia = k + 1;
    }
    numPoligoniVisibiliVR = int32_t(pezzi.size());
    modoVR = 1;
    richiestaFaseB = true;
    richiestaFaseA = false;
    raccoltaRichiesta = false;
}

Contorno3 rettangolo(double x0, double y0, double x1, double y1)
{
    return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
}

// The mark of the edge from (xa, ya) to (xb, yb) in the face's first contour; -1 when
// the face has no such edge.
int segnoSpigolo(const PoligonoVR& f, double xa, double ya, double xb, double yb)
{
    const ClipContour& c = f.contorni[0];
    for (int k = 0; k < c.numVertici; ++k) {
        const ClipVertex& a = c.vertici[k];
        const ClipVertex& b = c.vertici[(k + 1) % c.numVertici];
        if (a.x == xa && a.y == ya && b.x == xb && b.y == yb)
            return a.mark;
        if (a.x == xb && a.y == yb && b.x == xa && b.y == ya)
            return a.mark;
    }
    return -1;
}

bool haVertice(const PoligonoVR& f, double x, double y)
{
    for (const Punto3& p : puntiDi(f, 0)) {
        if (p[0] == x && p[1] == y)
            return true;
    }
    return false;
}

class TestSecondaFase : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        resetStatoVR();
        resetGlobalVR();
        erroreVR.clear();
    }

    void notRequestedOnlySetsTheMode()
    {
        impostaPezzi({{rettangolo(0, 0, 10, 10)}, {rettangolo(10, 0, 20, 10)}});
        richiestaFaseB = false;
        QVERIFY(mergeCoplanarVR(nullptr));
        QCOMPARE(modoVR, int16_t(2));
        QCOMPARE(numPoligoniUnitiVR, 0);
        QCOMPARE(segnoSpigolo(poligoniVisibiliVR[0], 10, 0, 10, 10), 1);
        QCOMPARE(segnoSpigolo(poligoniVisibiliVR[1], 10, 0, 10, 10), 1);
    }

    void twoPiecesOfOneWallMerge()
    {
        impostaPezzi({{rettangolo(0, 0, 10, 10)}, {rettangolo(10, 0, 20, 10)}});
        QVERIFY(mergeCoplanarVR(nullptr));
        QCOMPARE(modoVR, int16_t(2));
        QVERIFY(!richiestaFaseB);
        QCOMPARE(numPoligoniUnitiVR, 1);
        const PoligonoVR& unito = poligoniUnitiVR[0];
        QCOMPARE(unito.cancellato, int16_t(0));
        QCOMPARE(unito.numContorni, 1);
        QCOMPARE(puntiDi(unito, 0).size(), 4);
        QVERIFY(!haVertice(unito, 10, 0));
        QVERIFY(!haVertice(unito, 10, 10));
        QCOMPARE(clipPolygonArea(unito), 200.0);
        QCOMPARE(segniDi(unito, 0), (QList<int>{1, 1, 1, 1}));
        QCOMPARE(unito.numFaccia, 1); // the group's first piece gives its identifiers
        QCOMPARE(unito.maxX, 20.0);
    }

    void withoutRealUnionBothStay()
    {
        setUnioneReale(false);
        impostaPezzi({{rettangolo(0, 0, 10, 10)}, {rettangolo(10, 0, 20, 10)}});
        QVERIFY(mergeCoplanarVR(nullptr));
        QCOMPARE(numPoligoniUnitiVR, 0);
        QCOMPARE(numPoligoniVisibiliVR, 2);
        QCOMPARE(segnoSpigolo(poligoniVisibiliVR[0], 10, 0, 10, 10), 0);
        QCOMPARE(segnoSpigolo(poligoniVisibiliVR[1], 10, 0, 10, 10), 0);
        QCOMPARE(segnoSpigolo(poligoniVisibiliVR[0], 0, 0, 10, 0), 1);
        QCOMPARE(segnoSpigolo(poligoniVisibiliVR[1], 20, 0, 20, 10), 1);
    }

    // Pieces that may not merge stay apart; their common edge is an outline once, in
    // the later one.
    void piecesThatMayNotMerge_data()
    {
        QTest::addColumn<double>("inclinazione");
        QTest::addColumn<float>("alfa");
        QTest::addColumn<bool>("unisce");
        QTest::newRow("25 degrees apart") << 25.0 << 1.0f << false;
        QTest::newRow("other alpha") << 0.0 << 0.5f << false;
        QTest::newRow("15 degrees apart") << 15.0 << 1.0f << true;
    }

    void piecesThatMayNotMerge()
    {
        QFETCH(double, inclinazione);
        QFETCH(float, alfa);
        QFETCH(bool, unisce);
        QCOMPARE(getAngoloUnione(), 20.0);
        impostaPezzi({{rettangolo(0, 0, 10, 10)}, {rettangolo(10, 0, 20, 10), inclinazione, alfa}});
        QVERIFY(mergeCoplanarVR(nullptr));
        QCOMPARE(numPoligoniUnitiVR, unisce ? 1 : 2);
        if (unisce)
            return;
        QCOMPARE(segnoSpigolo(poligoniUnitiVR[0], 10, 0, 10, 10), 0);
        QCOMPARE(segnoSpigolo(poligoniUnitiVR[1], 10, 0, 10, 10), 1);
    }

    void canMergeCases_data()
    {
        QTest::addColumn<QList<double>>("normaleP");
        QTest::addColumn<QList<double>>("normaleQ");
        QTest::addColumn<float>("alfaQ");
        QTest::addColumn<bool>("unibili");
        QTest::newRow("same") << QList<double>{0, 0, 1} << QList<double>{0, 0, 1} << 1.0f << true;
        QTest::newRow("opposite") << QList<double>{0, 0, 1} << QList<double>{0, 0, -2} << 1.0f << true;
        QTest::newRow("20 degrees") << QList<double>{0, 0, 1}
                                    << QList<double>{std::sin(19.999 * kGradi), 0, std::cos(19.999 * kGradi)}
                                    << 1.0f << true;
        QTest::newRow("21 degrees") << QList<double>{0, 0, 1}
                                    << QList<double>{0, std::sin(21 * kGradi), std::cos(21 * kGradi)} << 1.0f
                                    << false;
        QTest::newRow("alpha") << QList<double>{0, 0, 1} << QList<double>{0, 0, 1} << 0.99f << false;
        QTest::newRow("no normal") << QList<double>{0, 0, 0} << QList<double>{0, 0, 1} << 1.0f << false;
    }

    void canMergeCases()
    {
        QFETCH(QList<double>, normaleP);
        QFETCH(QList<double>, normaleQ);
        QFETCH(float, alfaQ);
        QFETCH(bool, unibili);
        FacciaProva p, q;
        for (int k = 0; k < 3; ++k) {
            p.f.pianoVista[k] = normaleP[k];
            q.f.pianoVista[k] = normaleQ[k];
        }
        q.f.colore[3] = alfaQ;
        QCOMPARE(canMerge(p.f, q.f), unibili);
        QCOMPARE(canMerge(q.f, p.f), unibili);
    }

    // A corner of one piece in the middle of a neighbour's edge becomes a vertex of
    // that edge before edges are compared, so the part they share is found.
    void tJunctionIsInsertedFirst()
    {
        setUnioneReale(false);
        impostaPezzi({{rettangolo(0, 0, 10, 10)}, {rettangolo(10, 0, 20, 20)}});
        QVERIFY(mergeCoplanarVR(nullptr));
        const PoligonoVR& alto = poligoniVisibiliVR[1];
        QCOMPARE(alto.contorni[0].numVertici, 5);
        QVERIFY(haVertice(alto, 10, 10));
        QCOMPARE(segnoSpigolo(alto, 10, 10, 10, 0), 0);
        QCOMPARE(segnoSpigolo(alto, 10, 20, 10, 10), 1);
        QCOMPARE(segnoSpigolo(poligoniVisibiliVR[0], 10, 0, 10, 10), 0);
    }

    void discardedVertices_data()
    {
        QTest::addColumn<Contorno3>("contorno");
        QTest::addColumn<bool>("vivo");
        QTest::addColumn<Contorno3>("resto");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<double>("area");
        // A → B → A′ with A′ on A: B and A go (no area limit, which would cut the
        // spike's thin triangles first).
        QTest::newRow("spike") << Contorno3{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {20, 10, 0}, {10.005, 10.005, 0},
                                            {0, 10, 0}}
                               << true << Contorno3{{0, 0, 0}, {10, 0, 0}, {10.005, 10.005, 0}, {0, 10, 0}}
                               << "Tscarto\n" << 0.0;
        QTest::newRow("thin corner") << Contorno3{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {5, 10.02, 0}, {0, 10, 0}}
                                     << true << Contorno3{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}
                                     << "minscarto\n" << 0.5;
        QTest::newRow("doubled point") << Contorno3{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 10.001, 0}}
                                       << true << Contorno3{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10.001, 0}}
                                       << "doppi punti scarto\n" << 0.0;
        QTest::newRow("two points") << Contorno3{{0, 0, 0}, {10, 0, 0}} << false << Contorno3{{0, 0, 0}, {10, 0, 0}}
                                    << "error1" << 0.5;
        QTest::newRow("sliver") << Contorno3{{0, 0, 0}, {10, 0, 0}, {0, 0.01, 0}} << false
                                << Contorno3{{10, 0, 0}, {0, 0.01, 0}} << "minscarto\nerrore su minscarto\n" << 0.5;
    }

    void discardedVertices()
    {
        QFETCH(Contorno3, contorno);
        QFETCH(bool, vivo);
        QFETCH(Contorno3, resto);
        QFETCH(QString, testo);
        QFETCH(double, area);
        setAreaMinima(area);
        FacciaProva f({contorno});
        bool esito = !vivo;
        QCOMPARE(uscitaDi([&] { esito = scartaVertici(f.f); }), testo);
        QCOMPARE(esito, vivo);
        QCOMPARE(f.f.cancellato, int16_t(vivo ? 0 : 1));
        QCOMPARE(puntiDi(f.f, 0), resto);
    }

    // Memory that cannot be had stops the phase with a message and nothing half made;
    // the program goes on.
    void memoryFailureIsReported()
    {
        if (poligoniprova::sanitizzato())
            QSKIP("the memory checker stops on an allocation this large");
        impostaPezzi({{rettangolo(0, 0, 10, 10)}});
        // Far more pieces than any machine has room for merged faces of.
        numPoligoniVisibiliVR = 0x7fffffff;
        const bool esito = mergeCoplanarVR(nullptr);
        numPoligoniVisibiliVR = 1;
        if (esito)
            QSKIP("the allocation did not fail here");
        QVERIFY(!erroreVR.empty());
        QVERIFY(!poligoniUnitiVR);
        QCOMPARE(numPoligoniUnitiVR, 0);
        QVERIFY(!motoreVRInUso());
    }

    // The neighbour search behind the pair passes: every pair the exact box test
    // accepts is offered, in ascending order, however often a face is asked about.
    void neighboursCoverTheTouchingPairs()
    {
        const int quanti = 300;
        std::vector<PoligonoVR> facce(quanti);
        quint32 seme = 12345;
        auto caso = [&seme](double massimo) {
            seme = seme * 1664525u + 1013904223u;
            return massimo * (seme >> 8) / double(1u << 24);
        };
        for (PoligonoVR& f : facce) {
            initPoligonoVR(f);
            f.minX = caso(500);
            f.minY = caso(500);
            f.minZ = caso(50);
            f.maxX = f.minX + caso(40);
            f.maxY = f.minY + caso(40);
            f.maxZ = f.minZ + caso(5);
        }
        computeBox(facce[7]); // no vertices: a box that meets nothing
        for (const bool conZ : {true, false}) {
            VicinatoVR vicinato(facce.data(), quanti, 1.0, conZ);
            for (int giro = 0; giro < 2; ++giro) {
                for (int i = 0; i < quanti; ++i) {
                    const std::vector<int32_t> vicini = vicinato.vicini(i);
                    QVERIFY(std::is_sorted(vicini.begin(), vicini.end()));
                    for (int j = 0; j < quanti; ++j) {
                        PoligonoVR q = facce[j];
                        if (!conZ) {
                            q.minZ = facce[i].minZ;
                            q.maxZ = facce[i].maxZ;
                        }
                        if (j != i && boxesTouch(facce[i], q, 1.0))
                            QVERIFY(std::binary_search(vicini.begin(), vicini.end(), j));
                    }
                }
            }
        }
    }

    // Started from the events a running stage lets through, the phase is refused at
    // once and changes nothing; the events the phase itself lets through cannot start
    // it again.
    void busyEngineRefuses()
    {
        impostaPezzi({{rettangolo(0, 0, 10, 10)}, {rettangolo(10, 0, 20, 10)}});
        {
            UsoMotoreVR uso;
            bool rifiutata = false;
            QTimer::singleShot(0, [&] { rifiutata = !mergeCoplanarVR(nullptr); });
            lasciaPassareEventiVR();
            QVERIFY(rifiutata);
            QVERIFY(!erroreVR.empty());
            QVERIFY(richiestaFaseB);
            QCOMPARE(modoVR, int16_t(1));
        }

        tavemtest::FinestraProva<> finestra;
        QList<Pezzo> pezzi;
        for (int k = 0; k < 300; ++k)
            pezzi.append({rettangolo(10 * k, 0, 10 * k + 10, 10)});
        impostaPezzi(pezzi);
        int tentativi = 0;
        bool rifiutato = true;
        QTimer ripetuta;
        QObject::connect(&ripetuta, &QTimer::timeout, [&] {
            ++tentativi;
            rifiutato = rifiutato && !mergeCoplanarVR(&finestra.w());
        });
        ripetuta.start(0);
        const bool esito = mergeCoplanarVR(&finestra.w());
        ripetuta.stop();
        QVERIFY(esito);
        QVERIFY(tentativi > 0);
        QVERIFY(rifiutato);
        QCOMPARE(numPoligoniUnitiVR, 1);
        QCOMPARE(clipPolygonArea(poligoniUnitiVR[0]), 30000.0);
        QCOMPARE(finestra.w().getProgressBarVR()->maximum(), 100);
        QVERIFY(!motoreVRInUso());
    }
};

TAVEM_TEST(TestSecondaFase)

} // namespace
} // namespace tst_secondafase

#include "tst_secondafase.moc"
