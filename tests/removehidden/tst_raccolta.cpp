// The collection of the engine's faces: one face per mesh part of every floor shown in
// 3D, in world coordinates (x, height, plan y), with its floor, part, colour and number;
// the faces the 3D view's switches hide are collected too and the switches come back;
// parts without a plane are dropped with the engine's texts, also from a document.
#include "RemoveHidden/raccoltavr.h"
#include "RemoveHidden/statovr.h"
#include "elements/ctipomeshrec.h"
#include "elements/tipotrymesh.h"
#include "tests/removehidden/facceprova.h"
#include "tests/removehidden/finestravr.h"
#include "tests/removehidden/uscitacatturata.h"
#include "tests/testrunner.h"
#include "view3d/tipopartespli.h"

#include <QSet>
#include <QTest>

#include <array>
#include <cmath>

namespace tst_raccolta {
namespace {

using namespace removehidden;

constexpr double kLato = 100;

// The faces of floor `indice`, as indices into poligoniVR.
QList<int> facceDelPiano(int indice)
{
    QList<int> facce;
    for (int i = 0; i < numPoligoniVR; ++i)
        if (poligoniVR[i].numPiano == indice)
            facce << i;
    return facce;
}

QSet<double> quoteDi(const PoligonoVR& f)
{
    QSet<double> quote;
    for (const Punto3& p : puntiDi(f, 0))
        quote << p[1];
    return quote;
}

tipoParteSpli parte(const QList<QPointF>& punti, const QList<double>& quote, double quota = 0,
                    CTipoMateriale* materiale = nullptr, int gruppo = -1)
{
    tipoParteSpli p;
    p.punti = punti;
    p.quote = quote;
    p.quota = quota;
    p.materiale = materiale;
    p.gruppo = gruppo;
    return p;
}

const QList<QPointF> kQuadrato = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

class TestRaccolta : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A red box on a floor at 300, raised 20 above it: six faces in the world frame,
    // every edge an outline, numbered in order, the orders 0 … 5 and the camera's
    // values in the engine.
    void facceDiUnaScatola()
    {
        FinestraVR w;
        CTipoLucRec* p = w.piano(300);
        CTipoMateriale rosso(&w);
        rosso.coloreMatRGB = QColor(255, 0, 0);
        rosso.coloreTrasparenzaRGB = QColor(Qt::white);
        w.scatola(p, QRectF(0, 0, kLato, kLato), 20, kLato, &rosso);
        w.guarda({-200, -150, 300}, {50, 50, 50}, cameraItem::kProspettiva, 7, 9000, 45);

        QVERIFY(collectWorldFacesVR(&w));
        QCOMPARE(numPoligoniVR, 6);
        QVERIFY(!raccoltaRichiesta);
        QVERIFY(prospetticaVR);
        QCOMPARE(distanzaMinimaVR, 7.0);
        QCOMPARE(distanzaMassimaVR, 9000.0);
        QCOMPARE(angoloCampoVR, 45.0);
        QSet<double> tutteLeQuote;
        for (int i = 0; i < numPoligoniVR; ++i) {
            const PoligonoVR& f = poligoniVR[i];
            QCOMPARE(f.numFaccia, i + 1);
            QCOMPARE(f.numPiano, 0);
            QCOMPARE(f.idParte, poligoniVR[0].idParte);
            QCOMPARE(f.cancellato, int16_t(0));
            QCOMPARE(f.numContorni, 1);
            QCOMPARE(f.buchi[0], 0);
            QCOMPARE(segniDi(f, 0), QList<int>(4, 1));
            QCOMPARE(QList<float>(f.colore, f.colore + 4), QList<float>({1, 0, 0, 1}));
            QCOMPARE(std::hypot(f.piano[0], f.piano[1], f.piano[2]), 1.0);
            for (const Punto3& v : puntiDi(f, 0)) {
                QVERIFY(v[0] == 0 || v[0] == kLato);
                QVERIFY(v[2] == 0 || v[2] == kLato);
                QVERIFY(v[1] >= f.minY && v[1] <= f.maxY);
            }
            tutteLeQuote += quoteDi(f);
        }
        QCOMPARE(tutteLeQuote, QSet<double>({320, 420}));
        for (const int32_t* ordine : {ordineMaxZ, ordineMinX, ordineMinY, ordineMaxX, ordineMaxY})
            QCOMPARE(QList<int32_t>(ordine, ordine + 6), QList<int32_t>({0, 1, 2, 3, 4, 5}));
    }

    // The three switches of "Separa facce" are on while the faces are collected (a
    // slab shows its sides) and back as the user left them afterwards.
    void interruttoriForzati()
    {
        FinestraVR w;
        CTipoLucRec* p = w.piano(0);
        w.solaio(p, QPolygonF({QPointF(0, 0), QPointF(kLato, 0), QPointF(kLato, kLato), QPointF(0, kLato)}), 0, 20);
        w.guarda({-200, -150, 300}, {50, 50, 0});
        w.gPOX.SFancheSol = false;
        w.gPOX.SFancheObj = false;
        w.gPOX.SFancheInfSupMuri = true;

        QVERIFY(collectFacesVR(&w));
        QCOMPARE(numPoligoniVR, 6);
        QVERIFY(!w.gPOX.SFancheSol);
        QVERIFY(!w.gPOX.SFancheObj);
        QVERIFY(w.gPOX.SFancheInfSupMuri);
    }

    // Floors as the 3D view takes them: shown in 3D, or only the active one when the
    // view is limited to it; a floor deleted for undo never. Faces carry their floor's
    // index and stand at its elevation.
    void pianiPresi_data()
    {
        QTest::addColumn<bool>("soloAttivo");
        QTest::addColumn<int>("attivo");
        QTest::addColumn<QList<bool>>("in3D");
        QTest::addColumn<int>("cancellato");
        QTest::addColumn<QList<int>>("presi");
        QTest::newRow("shown in 3D") << false << 0 << QList<bool>{true, false, true} << -1 << QList<int>{0, 2};
        QTest::newRow("only the active one") << true << 1 << QList<bool>{true, false, true} << -1 << QList<int>{1};
        QTest::newRow("deleted floor") << false << 0 << QList<bool>{true, true, true} << 1 << QList<int>{0, 2};
        QTest::newRow("none") << false << 0 << QList<bool>{false, false, false} << -1 << QList<int>{};
    }
    void pianiPresi()
    {
        QFETCH(bool, soloAttivo);
        QFETCH(int, attivo);
        QFETCH(QList<bool>, in3D);
        QFETCH(int, cancellato);
        QFETCH(QList<int>, presi);
        const double quote[] = {0, 300, 650};
        FinestraVR w;
        for (int i = 0; i < 3; ++i)
            w.scatola(w.piano(quote[i], in3D.at(i)), QRectF(0, 0, kLato, kLato), 0, kLato);
        if (cancellato >= 0)
            w.mainHdl.at(cancellato)->setDeleted(true);
        w.gPOF.visSoloPnAtt3D = soloAttivo;
        w.pnAtt = attivo;
        w.guarda({-200, -150, 300}, {50, 50, 50});

        QVERIFY(collectWorldFacesVR(&w));
        QCOMPARE(numPoligoniVR, 6 * int(presi.size()));
        for (int i = 0; i < 3; ++i) {
            const QList<int> facce = facceDelPiano(i);
            QCOMPARE(facce.size(), presi.contains(i) ? 6 : 0);
            // The same box on each floor: world heights differ by the elevations.
            QSet<double> tutte;
            for (int f : facce) {
                const PoligonoVR& g = poligoniVR[f];
                for (const Punto3& v : puntiDi(g, 0))
                    tutte << v[1];
            }
            if (!facce.isEmpty())
                QCOMPARE(tutte, QSet<double>({quote[i], quote[i] + kLato}));
        }
        if (presi.isEmpty())
            QVERIFY(!ordineMaxZ && !ordineMinX && !ordineMinY && !ordineMaxX && !ordineMaxY);
    }

    // Nothing to collect: no faces, no orders, but the matrices built and the section
    // buffer ready.
    void nessunaFaccia()
    {
        FinestraVR w;
        w.piano(0);
        w.guarda({0, 0, 100}, {0, 100, 100}, cameraItem::kAssonometria);
        for (auto& riga : matriceVista)
            for (double& v : riga)
                v = 0;
        QVERIFY(collectFacesVR(&w));
        QCOMPARE(numPoligoniVR, 0);
        QVERIFY(!ordineMaxZ);
        QCOMPARE(numSegmentiVR, 0);
        QCOMPARE(maxSegmentiVR, 1000);
        QVERIFY(segmentiVR);
        QCOMPARE(matriceVista[3][3], 1.0);
        QVERIFY(!prospetticaVR);
        QVERIFY(erroreVR.empty());
    }

    // The face's colour: the material's colour, its alpha replaced by the red of the
    // transparency colour when that is below 1; grey without a material.
    void colore_data()
    {
        QTest::addColumn<bool>("conMateriale");
        QTest::addColumn<QColor>("colore");
        QTest::addColumn<QColor>("trasparenza");
        QTest::addColumn<QList<double>>("atteso");
        QTest::newRow("no material") << false << QColor() << QColor() << QList<double>{0.8, 0.8, 0.8, 1};
        QTest::newRow("opaque") << true << QColor(0, 255, 51) << QColor(Qt::white) << QList<double>{0, 1, 0.2, 1};
        QTest::newRow("own alpha") << true << QColor(255, 255, 255, 51) << QColor(Qt::white)
                                   << QList<double>{1, 1, 1, 0.2};
        QTest::newRow("transparency red 0.5") << true << QColor(255, 0, 0, 51) << QColor::fromRgbF(0.5, 1, 1)
                                              << QList<double>{1, 0, 0, 0.5};
    }
    void colore()
    {
        QFETCH(bool, conMateriale);
        QFETCH(QColor, colore);
        QFETCH(QColor, trasparenza);
        QFETCH(QList<double>, atteso);
        resetStatoVR();
        CTipoMateriale materiale(nullptr);
        materiale.coloreMatRGB = colore;
        materiale.coloreTrasparenzaRGB = trasparenza;
        QVERIFY(addPartFaces({parte(kQuadrato, {0, 0, 0, 0}, 0, conMateriale ? &materiale : nullptr)}, 0, 0));
        QCOMPARE(numPoligoniVR, 1);
        for (int i = 0; i < 4; ++i)
            QVERIFY2(std::fabs(poligoniVR[0].colore[i] - atteso.at(i)) < 1e-4, qPrintable(QString::number(i)));
        resetStatoVR();
    }

    // Parts appended to the faces already collected: heights from the floor's elevation,
    // the part's offset and each point's height; parts without a plane are not stored,
    // with "errore!" first when fewer than three points were left; doubled points go.
    void parti_data()
    {
        QTest::addColumn<QList<QPointF>>("punti");
        QTest::addColumn<QList<double>>("quote");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QList<Punto3>>("vertici");
        QTest::newRow("square") << kQuadrato << QList<double>{1, 2, 3, 2} << QString()
                                << QList<Punto3>{{0, 111, 0}, {10, 112, 0}, {10, 113, 10}, {0, 112, 10}};
        QTest::newRow("a point repeated") << QList<QPointF>{{0, 0}, {10, 0}, {10.005, 0}, {10, 10}}
                                          << QList<double>{0, 0, 0, 0} << QString()
                                          << QList<Punto3>{{0, 110, 0}, {10.005, 110, 0}, {10, 110, 10}};
        QTest::newRow("two points") << QList<QPointF>{{0, 0}, {10, 0}} << QList<double>{0, 0}
                                    << QStringLiteral("errore!Presenti poligoni degeneri!\n") << QList<Punto3>{};
        QTest::newRow("three points, two the same")
            << QList<QPointF>{{0, 0}, {10, 0}, {10, 0}} << QList<double>{0, 0, 0}
            << QStringLiteral("errore!Presenti poligoni degeneri!\n") << QList<Punto3>{};
        QTest::newRow("collinear") << QList<QPointF>{{0, 0}, {10, 0}, {20, 0}} << QList<double>{0, 5, 10}
                                   << QStringLiteral("Presenti poligoni degeneri!\n") << QList<Punto3>{};
        QTest::newRow("empty") << QList<QPointF>{} << QList<double>{}
                               << QStringLiteral("errore!Presenti poligoni degeneri!\n") << QList<Punto3>{};
    }
    void parti()
    {
        QFETCH(QList<QPointF>, punti);
        QFETCH(QList<double>, quote);
        QFETCH(QString, testo);
        QFETCH(QList<Punto3>, vertici);
        resetStatoVR();
        // One face already there: the new one is numbered after it.
        QVERIFY(addPartFaces({parte(kQuadrato, {0, 0, 0, 0})}, 0, 0));
        bool esito = false;
        const QString uscita = uscitaDi([&] { esito = addPartFaces({parte(punti, quote, 10, nullptr, 7)}, 3, 100); });
        QVERIFY(esito);
        QCOMPARE(uscita, testo);
        QCOMPARE(numPoligoniVR, vertici.isEmpty() ? 1 : 2);
        if (!vertici.isEmpty()) {
            const PoligonoVR& f = poligoniVR[1];
            QCOMPARE(puntiDi(f, 0), vertici);
            QCOMPARE(f.numFaccia, 2);
            QCOMPARE(f.numPiano, 3);
            QCOMPARE(f.idParte, 7);
            QCOMPARE(f.minY, vertici.at(0)[1]);
        }
        resetStatoVR();
    }

    // A mesh triangle with two corners closer than the engine's tolerances: a face to
    // the mesh builder, no three points left to the engine, which says so and goes on.
    void parteDegenere()
    {
        FinestraVR w;
        CTipoLucRec* p = w.piano(0);
        w.scatola(p, QRectF(0, 0, kLato, kLato), 0, kLato);
        auto* m = new CTipoMeshRec(p, &w, CTipoMeshRec::kTriMesh);
        m->m_tipoMesh = CTipoMeshRec::kTriMesh;
        m->vertici = {QPointF(200, 0), QPointF(300, 0), QPointF(200, 100), QPointF(300.005, 0.005)};
        m->ztry = {0, 0, 0, 0};
        for (const std::array<int, 3>& indici : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 1, 3}}) {
            auto* t = new TipoTryMesh;
            for (int j = 0; j < 3; ++j)
                t->pointIndices[j] = indici[j];
            m->triMesh.append(t);
        }
        m->createClipRegion();
        w.guarda({-150, -120, 260}, {50, 50, 50});
        bool esito = false;
        const QString testo = uscitaDi([&] { esito = collectFacesVR(&w); });
        QVERIFY(esito);
        QVERIFY2(testo.contains(QStringLiteral("errore!Presenti poligoni degeneri!\n")), qPrintable(testo));
        QCOMPARE(numPoligoniVR, 7);
    }
};

TAVEM_TEST(TestRaccolta)

} // namespace
} // namespace tst_raccolta

#include "tst_raccolta.moc"
