// Section polygons: section lines chained into closed outlines, nested outlines made
// holes, touching outlines united, open chains kept as lines.
#include "RemoveHidden/clipaggiunte.h"
#include "RemoveHidden/clippoligoni.h"
#include "RemoveHidden/gruppivr.h"
#include "RemoveHidden/sezionivr.h"
#include "RemoveHidden/statovr.h"
#include "tests/removehidden/facceprova.h"
#include "tests/removehidden/memorialimitata.h"
#include "tests/testrunner.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace tst_sezioni {
namespace {

using namespace removehidden;

struct Lato {
    double x1, y1, x2, y2;
    int piano = 0;
    int parte = 0;
};

// `segmentiVR` becomes these lines.
void impostaSegmenti(const QList<Lato>& lati)
{
    std::free(segmentiVR);
    numSegmentiVR = int32_t(lati.size());
    maxSegmentiVR = numSegmentiVR;
    segmentiVR = static_cast<SegmentoVR*>(std::calloc(std::max<size_t>(lati.size(), 1), sizeof(SegmentoVR)));
    for (int k = 0; k < lati.size(); ++k) {
        const Lato& l = lati[k];
        segmentiVR[k] = {l.x1, l.y1, l.x2, l.y2, l.parte, l.piano, {0.5f, 0.5f, 0.5f, 1}, 0};
    }
}

// The four sides of a square, counter-clockwise from its lower left corner.
QList<Lato> latiQuadrato(double x0, double y0, double lato, int piano = 0)
{
    const double x1 = x0 + lato, y1 = y0 + lato;
    return {{x0, y0, x1, y0, piano}, {x1, y0, x1, y1, piano}, {x1, y1, x0, y1, piano}, {x0, y1, x0, y0, piano}};
}

Lato rovesciato(Lato l)
{
    std::swap(l.x1, l.x2);
    std::swap(l.y1, l.y2);
    return l;
}

// The contour runs through these points in order, from any start, either way round.
bool stessoGiro(const Contorno3& punti, QList<QPointF> attesi)
{
    if (punti.size() != attesi.size())
        return false;
    auto uguali = [&](int inizio, bool avanti) {
        for (int k = 0; k < punti.size(); ++k) {
            const int a = avanti ? (inizio + k) % punti.size() : (inizio - k + punti.size()) % punti.size();
            if (std::abs(punti[k][0] - attesi[a].x()) > 1e-9 || std::abs(punti[k][1] - attesi[a].y()) > 1e-9)
                return false;
        }
        return true;
    };
    for (int inizio = 0; inizio < attesi.size(); ++inizio) {
        if (uguali(inizio, true) || uguali(inizio, false))
            return true;
    }
    return false;
}

double sommaCoordinate(const SegmentoVR* s, int n)
{
    double somma = 0;
    for (int k = 0; k < n; ++k)
        somma += s[k].x1 + s[k].x2 + s[k].y1 + s[k].y2;
    return somma;
}

// The area the clipper fills (even-odd over all contours).
double areaRiempita(const PoligonoVR& p)
{
    ClipPolygon r{0, nullptr, nullptr};
    if (!clipPolygons(kClipIntersection, p, p, r))
        return -1;
    const double area = clipPolygonArea(r);
    freeClipPolygon(r);
    return area;
}

int sezioniVive()
{
    int vive = 0;
    for (int i = 0; i < numSezioniVR; ++i)
        vive += sezioniVR[i].cancellato ? 0 : 1;
    return vive;
}

const PoligonoVR* primaSezioneViva()
{
    for (int i = 0; i < numSezioniVR; ++i) {
        if (!sezioniVR[i].cancellato)
            return &sezioniVR[i];
    }
    return nullptr;
}

class TestSezioni : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { resetStatoVR(); }

    void squareInAnyOrderAndDirection_data()
    {
        QTest::addColumn<QList<int>>("ordine");
        QTest::addColumn<QList<bool>>("girati");
        QTest::newRow("in turn") << QList<int>{0, 1, 2, 3} << QList<bool>{false, false, false, false};
        QTest::newRow("backwards") << QList<int>{3, 2, 1, 0} << QList<bool>{true, true, true, true};
        QTest::newRow("shuffled") << QList<int>{2, 0, 3, 1} << QList<bool>{false, true, false, false};
        QTest::newRow("shuffled, flipped") << QList<int>{1, 3, 0, 2} << QList<bool>{true, false, true, true};
    }

    void squareInAnyOrderAndDirection()
    {
        QFETCH(QList<int>, ordine);
        QFETCH(QList<bool>, girati);
        const QList<Lato> lati = latiQuadrato(0, 0, 10);
        QList<Lato> dati;
        for (int k = 0; k < 4; ++k)
            dati.append(girati[k] ? rovesciato(lati[ordine[k]]) : lati[ordine[k]]);
        impostaSegmenti(dati);

        QVERIFY(buildSectionPolygonsVR());
        QCOMPARE(numPoligoniSezioneVR, 1);
        QCOMPARE(numSegmentiApertiVR, 0);
        const PoligonoVR& p = poligoniSezioneVR[0];
        QCOMPARE(p.numContorni, 1);
        QCOMPARE(p.buchi[0], 0);
        QVERIFY(stessoGiro(puntiDi(p, 0), {{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
        QCOMPARE(p.colore[0], 0.8f);
        QCOMPARE(p.colore[3], 0.9f);
        QCOMPARE(p.idParte, 0);
        QCOMPARE(segniDi(p, 0), (QList<int>{1, 1, 1, 1}));
        QCOMPARE(numSezioniVR, 1);
        QCOMPARE(clipPolygonArea(sezioniVR[0]), 100.0);
    }

    // The last side ends 0.05 short of the start: long sides join within 1, sides of
    // 0.3 within 0.03 only.
    void gapClosesByLength_data()
    {
        QTest::addColumn<double>("lato");
        QTest::addColumn<bool>("chiude");
        QTest::newRow("sides of 10") << 10.0 << true;
        QTest::newRow("sides of 1.5") << 1.5 << true;
        QTest::newRow("sides of 0.3") << 0.3 << false;
    }

    void gapClosesByLength()
    {
        QFETCH(double, lato);
        QFETCH(bool, chiude);
        QList<Lato> lati = latiQuadrato(0, 0, lato);
        lati[3].y2 = 0.05;
        impostaSegmenti(lati);

        QVERIFY(buildSectionPolygonsVR());
        QCOMPARE(numPoligoniSezioneVR, chiude ? 1 : 0);
        QCOMPARE(numSegmentiApertiVR, chiude ? 0 : 4);
        QCOMPARE(numSezioniVR, chiude ? 1 : 0);
        if (chiude)
            QCOMPARE(poligoniSezioneVR[0].contorni[0].numVertici, 4);
    }

    void linesThatDoNotClose()
    {
        // One line alone.
        impostaSegmenti({{0, 0, 5, 0}});
        QVERIFY(buildSectionPolygonsVR());
        QCOMPARE(numPoligoniSezioneVR, 0);
        QCOMPARE(numSegmentiApertiVR, 1);
        QCOMPARE(segmentiApertiVR[0].x2, 5.0);

        // A side on another floor breaks the outline: the chains stay open, each line
        // kept once and oriented along its chain.
        QList<Lato> lati = latiQuadrato(0, 0, 10);
        lati[1].piano = 1;
        impostaSegmenti(lati);
        QVERIFY(buildSectionPolygonsVR());
        QCOMPARE(numPoligoniSezioneVR, 0);
        QCOMPARE(numSegmentiApertiVR, 4);
        // Each line kept once, whichever way round, and the chaining reorders the
        // section lines but loses none.
        QCOMPARE(sommaCoordinate(segmentiApertiVR, numSegmentiApertiVR), 80.0);
        QCOMPARE(sommaCoordinate(segmentiVR, numSegmentiVR), 80.0);
    }

    // Two outlines on one floor and the nearest continuation within the part first.
    void twoSeparateSquares()
    {
        QList<Lato> lati = latiQuadrato(0, 0, 10);
        for (Lato l : latiQuadrato(30, 0, 10)) {
            l.parte = 7;
            lati.append(l);
        }
        std::swap(lati[1], lati[6]);
        impostaSegmenti(lati);
        QVERIFY(buildSectionPolygonsVR());
        QCOMPARE(numPoligoniSezioneVR, 2);
        QCOMPARE(numSegmentiApertiVR, 0);
        QCOMPARE(numSezioniVR, 2);
        QCOMPARE(clipPolygonArea(sezioniVR[0]) + clipPolygonArea(sezioniVR[1]), 200.0);
    }

    void innerOutlineBecomesAHole()
    {
        QList<Lato> lati = latiQuadrato(0, 0, 10);
        lati += latiQuadrato(3, 3, 2);
        impostaSegmenti(lati);

        QVERIFY(buildSectionPolygonsVR());
        QCOMPARE(numPoligoniSezioneVR, 2);
        // The small square is chained first (the chain starts from the last line).
        const PoligonoVR& piccolo = poligoniSezioneVR[0];
        const PoligonoVR& grande = poligoniSezioneVR[1];
        QCOMPARE(piccolo.cancellato, int16_t(1));
        QCOMPARE(grande.cancellato, int16_t(0));
        QCOMPARE(grande.numContorni, 2);
        QCOMPARE(grande.buchi[1], 1);
        QVERIFY(stessoGiro(puntiDi(grande, 1), {{3, 3}, {5, 3}, {5, 5}, {3, 5}}));

        QCOMPARE(numSezioniVR, 2);
        QCOMPARE(sezioniVive(), 1);
        const PoligonoVR* figura = primaSezioneViva();
        QVERIFY(figura);
        QCOMPARE(figura->numContorni, 2);
        QCOMPARE(areaRiempita(*figura), 96.0);
    }

    void squaresSharingASideUnite()
    {
        QList<Lato> lati = latiQuadrato(0, 0, 10);
        lati += latiQuadrato(10, 0, 10);
        impostaSegmenti(lati);

        QVERIFY(buildSectionPolygonsVR());
        QCOMPARE(numPoligoniSezioneVR, 2);
        QCOMPARE(numSezioniVR, 1);
        const PoligonoVR& figura = sezioniVR[0];
        QCOMPARE(figura.numContorni, 1);
        QVERIFY(stessoGiro(puntiDi(figura, 0), {{0, 0}, {20, 0}, {20, 10}, {0, 10}}));
        QCOMPARE(figura.colore[0], 0.8f);
    }

    // A row of squares, each a part of its own sharing a side with the next: one
    // outline each (a chain keeps to its part's lines first), then one group, united
    // into one strip.
    void rowOfSquaresIsOneFigure()
    {
        QList<Lato> lati;
        const int quanti = 60;
        for (int k = 0; k < quanti; ++k) {
            for (Lato l : latiQuadrato(10 * k, 0, 10)) {
                l.parte = k;
                lati.append(l);
            }
        }
        impostaSegmenti(lati);
        QVERIFY(buildSectionPolygonsVR());
        QCOMPARE(numPoligoniSezioneVR, quanti);
        QCOMPARE(numSezioniVR, 1);
        QCOMPARE(sezioniVR[0].numContorni, 1);
        QVERIFY(std::abs(clipPolygonArea(sezioniVR[0]) - 100.0 * quanti) < 1e-6);
    }

    // The union walks the links with its own stack: a chain of links far deeper than
    // the call stack could hold is walked to its end.
    void deepGroupNeedsNoCallStack()
    {
        const int32_t quanti = 400000;
        std::vector<PoligonoVR> facce(quanti);
        for (PoligonoVR& f : facce)
            initPoligonoVR(f);
        LegamiVR legami(quanti);
        for (int32_t i = 0; i + 1 < quanti; ++i)
            legami.lega(i, i + 1);
        std::vector<char> visitati(quanti, 0);
        PoligonoVR voce;
        initPoligonoVR(voce);
        QVERIFY(uniteGroupVR(voce, facce.data(), legami, visitati, 0));
        QVERIFY(std::all_of(visitati.begin(), visitati.end(), [](char v) { return v != 0; }));
        freeClipPolygon(voce);
    }

    // Every face reachable through the links is united once; the group keeps the
    // colour of its first face.
    void groupUnitesWhatIsLinked()
    {
        QList<Contorno3> forme = {quadratoProva(0, 0, 1), quadratoProva(1, 0, 1), quadratoProva(0, 1, 1),
                                  quadratoProva(1, 1, 1)};
        std::vector<PoligonoVR> facce(4);
        for (int k = 0; k < 4; ++k) {
            FacciaProva f({forme[k]});
            facce[k] = f.f;
            initPoligonoVR(f.f);
            facce[k].colore[0] = float(k); // copies take it along
        }
        LegamiVR legami(4);
        legami.lega(0, 1);
        legami.lega(0, 2);
        legami.lega(2, 3);
        legami.lega(1, 3);
        QCOMPARE(legami.legame(0, 0), 2);
        std::vector<char> visitati(4, 0);
        PoligonoVR voce;
        initPoligonoVR(voce);
        QVERIFY(uniteGroupVR(voce, facce.data(), legami, visitati, 0));
        QCOMPARE(voce.colore[0], 0.0f); // the group's first face gives the colour
        QCOMPARE(clipPolygonArea(voce), 4.0);
        freeClipPolygon(voce);
        for (PoligonoVR& f : facce)
            freeClipPolygon(f);
    }

    // Memory that cannot be had stops the sections with a message, the lists freed;
    // the program goes on.
    void memoryFailureIsReported()
    {
        if (poligoniprova::sanitizzato())
            QSKIP("the memory checker stops on an allocation this large");
        impostaSegmenti(latiQuadrato(0, 0, 10));
        // Far more lines than any machine has room for section polygons of.
        const int32_t veri = numSegmentiVR;
        numSegmentiVR = 0x7fffffff;
        const bool esito = buildSectionPolygonsVR();
        numSegmentiVR = veri;
        if (esito)
            QSKIP("the allocation did not fail here");
        QVERIFY(!erroreVR.empty());
        QVERIFY(!poligoniSezioneVR);
        QVERIFY(!segmentiApertiVR);
        QCOMPARE(numPoligoniSezioneVR, 0);
        erroreVR.clear();
    }
};

TAVEM_TEST(TestSezioni)

} // namespace
} // namespace tst_sezioni

#include "tst_sezioni.moc"
