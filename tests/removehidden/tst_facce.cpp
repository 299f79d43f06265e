// The hidden-line face record: plane, box, transform, sort orders and the engine's reset.
#include "RemoveHidden/clippoligoni.h"
#include "RemoveHidden/poligonovr.h"
#include "RemoveHidden/statovr.h"
#include "tests/removehidden/facceprova.h"
#include "tests/removehidden/uscitacatturata.h"
#include "tests/testrunner.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace tst_facce {
namespace {

using namespace removehidden;

// A list of `n` fresh faces the engine's state can own.
PoligonoVR* listaFacce(int n)
{
    // Raw memory from malloc runs no constructor, so each record must go through initPoligonoVR()
    // before it is used. The caller hands the list over by assigning it to one of the engine's
    // globals.
    auto* lista = static_cast<PoligonoVR*>(std::malloc(sizeof(PoligonoVR) * n));
    for (int i = 0; i < n; ++i)
        initPoligonoVR(lista[i]);
    return lista;
}

class TestFacceVR : public QObject
{
    Q_OBJECT

private slots:
    // Resets the lists the tests assigned to the engine's globals, so that no row or test starts
    // with faces from the one before.
    void cleanup() { resetStatoVR(); }

    void initLeavesOnlyOpaqueAlpha()
    {
        PoligonoVR f;
        // Every byte is filled with a nonzero pattern first, so a field that the initialisation
        // failed to write would show up as rubbish and not pass as zero by luck.
        std::memset(static_cast<void*>(&f), 0x5a, sizeof f);
        initPoligonoVR(f);
        QCOMPARE(f.numContorni, 0);
        QVERIFY(!f.buchi && !f.contorni);
        QCOMPARE(f.idParte, 0);
        QCOMPARE(f.cancellato, int16_t(0));
        QCOMPARE(f.piano[3], 0.0);
        QCOMPARE(f.colore[0], 0.0f);
        QCOMPARE(f.colore[3], 1.0f);
    }

    void planeOfContourZero_data()
    {
        // Rows for cancelled faces give an empty plane, because its values are then not compared;
        // they are only required to be finite.
        QTest::addColumn<QList<Contorno3>>("contorni");
        QTest::addColumn<bool>("cancellato");
        QTest::addColumn<QList<double>>("piano");
        // x-z square at height 5: normal along y, plane y − 5 = 0 (sign from the turn).
        QTest::newRow("square") << QList<Contorno3>{{{0, 5, 0}, {0, 5, 2}, {2, 5, 2}, {2, 5, 0}}} << false
                                << QList<double>{0, 1, 0, -5};
        // Three equal points at the start span nothing, so the plane has to be found from vertices
        // further along the contour.
        QTest::newRow("first point repeated")
            << QList<Contorno3>{{{0, 0, 3}, {0, 0, 3}, {0, 0, 3}, {1, 0, 3}, {1, 1, 3}, {0, 1, 3}}} << false
            << QList<double>{0, 0, 1, -3};
        QTest::newRow("collinear") << QList<Contorno3>{{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}} << true << QList<double>{};
        QTest::newRow("all one point") << QList<Contorno3>{{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}} << true
                                       << QList<double>{};
        // A figure eight whose two loops cancel: three points span a plane, but the
        // Newell normal is null.
        QTest::newRow("zero normal")
            << QList<Contorno3>{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, -1, 0}, {-1, 0, 0}}} << true
            << QList<double>{};
        // The hole (contour 1) lies in another plane and is not looked at.
        QTest::newRow("outer contour only")
            << QList<Contorno3>{quadratoProva(0, 0, 4, 2), {{1, 1, 9}, {2, 1, 7}, {2, 2, 9}}} << false
            << QList<double>{0, 0, 1, -2};
    }

    void planeOfContourZero()
    {
        QFETCH(QList<Contorno3>, contorni);
        QFETCH(bool, cancellato);
        QFETCH(QList<double>, piano);
        FacciaProva p(contorni, {0, 1});
        // The flag starts as the opposite of what is expected. The function therefore has to write
        // it in both directions, clearing it on a good face as well as setting it on a null one.
        p.f.cancellato = cancellato ? 0 : 1;
        setPlaneToPol(p.f);
        QCOMPARE(p.f.cancellato, int16_t(cancellato ? 1 : 0));
        for (int i = 0; i < piano.size(); ++i)
            QVERIFY2(std::fabs(p.f.piano[i] - piano[i]) < 1e-12, qPrintable(QString::number(p.f.piano[i])));
        // Dividing by the length of a null normal would leave NaN or infinity here, so this is
        // checked on cancelled faces too.
        for (double c : p.f.piano)
            QVERIFY(std::isfinite(c));
    }

    void faceWithoutContoursIsNull()
    {
        FacciaProva p;
        const QString testo = uscitaDi([&] { setPlaneToPol(p.f); });
        QCOMPARE(testo, QStringLiteral("######xsetPlaneToPol Poligono NULLO\n"));
        QCOMPARE(p.f.cancellato, int16_t(1));
    }

    void boxOverEveryContour()
    {
        // The bounds come from both contours: the first gives the largest z, 2, while the second
        // gives the smallest x and z and the largest x and y.
        FacciaProva p({quadratoProva(0, 0, 4, 2), {{-1, 7, -3}, {0, 0, 0}, {5, 1, 0}}});
        computeBox(p.f);
        QCOMPARE(QList<double>({p.f.minX, p.f.minY, p.f.minZ, p.f.maxX, p.f.maxY, p.f.maxZ}),
                 QList<double>({-1, 0, -3, 5, 7, 2}));
        FacciaProva vuota;
        computeBox(vuota.f);
        // With no vertices the box keeps its starting bounds, maximum below minimum, which marks
        // it as empty.
        QCOMPARE(vuota.f.maxX, -1e20);
        QCOMPARE(vuota.f.minZ, 1e20);
    }

    void transformDividesByW()
    {
        FacciaProva p({{{1, 2, 3}, {0, 0, -2}}});
        // The marks belong to the vertices and must come through the transform: the first vertex
        // keeps its 1 and this one its 0.
        p.f.contorni[0].vertici[1].mark = 0;
        // Translation by (10, 0, 0) and w = −z: a perspective-like divide.
        const double m[4][4] = {{1, 0, 0, 10}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, -1, 0}};
        transformPoligonoVR(p.f, m);
        // For (1, 2, 3) the sum gives x = 11 and w = −3, so (11/−3, 2/−3, −1). For (0, 0, −2) it
        // gives x = 10 and w = 2, so (5, 0, −1).
        QCOMPARE(puntiDi(p.f, 0), Contorno3({{11.0 / -3, 2.0 / -3, -1}, {5, 0, -1}}));
        QCOMPARE(segniDi(p.f, 0), QList<int>({1, 0}));
    }

    void sortOrdersAreStable()
    {
        numPoligoniVR = 4;
        poligoniVR = listaFacce(numPoligoniVR);
        // Faces 0 and 2 share the value 3, so the result also shows whether ties keep their order.
        const double valori[4] = {3, 7, 3, 1};
        for (int i = 0; i < 4; ++i) {
            PoligonoVR& f = poligoniVR[i];
            f.maxZ = f.maxX = f.maxY = f.minX = f.minY = valori[i];
        }
        // The comparisons take pointers to indices into poligoniVR and return a signed number, so
        // the list of faces must be in place before sorting and only the indices move.
        auto ordina = [](int (*confronto)(const int32_t*, const int32_t*)) {
            QList<int32_t> ordine{0, 1, 2, 3};
            std::stable_sort(ordine.begin(), ordine.end(),
                             [&](int32_t a, int32_t b) { return confronto(&a, &b) < 0; });
            return ordine;
        };
        // By value these are 7, 3, 3, 1 and 1, 3, 3, 7. In both directions face 0 stays ahead of
        // face 2.
        const QList<int32_t> discendente{1, 0, 2, 3}, ascendente{3, 0, 2, 1};
        QCOMPARE(ordina(compareMaxZ), discendente);
        QCOMPARE(ordina(compareMaxX), discendente);
        QCOMPARE(ordina(compareMaxY), discendente);
        QCOMPARE(ordina(compareMinX), ascendente);
        QCOMPARE(ordina(compareMinY), ascendente);
        const int32_t i = 0, j = 2;
        // A tie has to give exactly 0; any other sign would count one of two equal faces as the
        // smaller and break the order between them.
        QCOMPARE(compareMaxZ(&i, &j), 0);
    }

    void freeFacesKeepsSectionPolygonsWithoutSectionLines()
    {
        auto riempi = [] {
            numPoligoniVR = 1;
            poligoniVR = listaFacce(1);
            numPoligoniSezioneVR = 1;
            poligoniSezioneVR = listaFacce(1);
            numSezioniVR = 1;
            sezioniVR = listaFacce(1);
            maxSegmentiVR = 4;
            segmentiVR = static_cast<SegmentoVR*>(std::calloc(4, sizeof(SegmentoVR)));
        };
        riempi();
        // Set to false so that the true found afterwards can only come from freeFacesVR(), which
        // asks for a new collection.
        raccoltaRichiesta = false;
        freeFacesVR();
        QVERIFY(!poligoniVR && numPoligoniVR == 0);
        // No section line is counted yet, although the buffer exists, and so the section polygons
        // survive while the other faces go.
        QVERIFY(poligoniSezioneVR && sezioniVR);
        QVERIFY(!segmentiVR && maxSegmentiVR == 0);
        QVERIFY(raccoltaRichiesta);
        // The lists kept by the first half must be released before riempi() assigns new ones over
        // their pointers.
        resetStatoVR();

        riempi();
        // It is the count of lines that decides: with 2 of them the same call frees the section
        // polygons as well.
        numSegmentiVR = 2;
        freeFacesVR();
        QVERIFY(!poligoniSezioneVR && numPoligoniSezioneVR == 0);
        QVERIFY(!sezioniVR && numSezioniVR == 0);
        QCOMPARE(numSegmentiVR, 0);
    }
};

TAVEM_TEST(TestFacceVR)

} // namespace
} // namespace tst_facce

#include "tst_facce.moc"
