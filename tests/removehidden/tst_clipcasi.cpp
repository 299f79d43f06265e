// The polygon clipper on small hand-made cases: the trivial results, boxes apart and
// touching, holes cut by the even-odd rule whatever their flags, the result written over
// an input, inputs given back unchanged and degenerate contours dropped.
#include "RemoveHidden/clipaggiunte.h"
#include "RemoveHidden/clippoligoni.h"
#include "tests/removehidden/poligoniprova.h"
#include "tests/testrunner.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace tst_clipcasi {
namespace {

using namespace poligoniprova;

// What every result of the clipper keeps: contours of 3 or more vertices, z = 0, holes
// running opposite to the outer contours (so the signed area is the region's area).
void controllaForma(const ClipPolygon& p)
{
    double conSegno = 0.0;
    for (int32_t c = 0; c < p.numContorni; ++c) {
        QVERIFY2(p.contorni[c].numVertici >= 3, "contour under 3 vertices");
        for (int32_t v = 0; v < p.contorni[c].numVertici; ++v)
            QCOMPARE(p.contorni[c].vertici[v].z, 0.0);
        const double a = clipContourArea(p.contorni[c]);
        conSegno += p.buchi[c] ? -a : a;
    }
    QVERIFY(std::fabs(conSegno - clipPolygonArea(p)) <= 1e-12 * std::fmax(1.0, conSegno));
}

// A deep copy of the fields an input must keep.
struct Istantanea {
    int32_t numContorni;
    QList<int32_t> buchi;
    QList<QList<ClipVertex>> vertici;
    explicit Istantanea(const ClipPolygon& p) : numContorni(p.numContorni)
    {
        for (int32_t c = 0; c < p.numContorni; ++c) {
            buchi.append(p.buchi[c]);
            vertici.append(QList<ClipVertex>(p.contorni[c].vertici, p.contorni[c].vertici + p.contorni[c].numVertici));
        }
    }
    bool uguale(const ClipPolygon& p) const
    {
        if (p.numContorni != numContorni)
            return false;
        for (int32_t c = 0; c < numContorni; ++c) {
            if (p.buchi[c] != buchi[c] || p.contorni[c].numVertici != vertici[c].size())
                return false;
            for (int32_t v = 0; v < p.contorni[c].numVertici; ++v) {
                const ClipVertex& a = p.contorni[c].vertici[v];
                const ClipVertex& b = vertici[c][v];
                if (a.x != b.x || a.y != b.y || a.z != b.z || a.mark != b.mark)
                    return false;
            }
        }
        return true;
    }
};

} // namespace

class TestClipCasi : public QObject {
    Q_OBJECT
private slots:
    void risultatiBanali_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<bool>("conSoggetto");
        QTest::addColumn<bool>("conRitaglio");
        QTest::addColumn<double>("area");
        const char* nomi[] = {"difference", "intersection", "xor", "union"};
        for (int op = 0; op < 4; ++op) {
            // The subject is a 2 x 1 box, the clip a 1 x 3 box far away.
            QTest::addRow("%s, both empty", nomi[op]) << op << false << false << 0.0;
            const bool soloRitaglio = op == kClipXor || op == kClipUnion;
            QTest::addRow("%s, subject empty", nomi[op]) << op << false << true << (soloRitaglio ? 3.0 : 0.0);
            QTest::addRow("%s, clip empty", nomi[op]) << op << true << false << (op == kClipIntersection ? 0.0 : 2.0);
        }
    }
    void risultatiBanali()
    {
        QFETCH(int, op);
        QFETCH(bool, conSoggetto);
        QFETCH(bool, conRitaglio);
        QFETCH(double, area);
        Poligono soggetto, ritaglio, risultato;
        if (conSoggetto)
            aggiungi(soggetto, rettangolo(0, 0, 2, 1), 0, 7.0, 3);
        if (conRitaglio)
            aggiungi(ritaglio, rettangolo(10, 10, 11, 13), 1, 5.0, 2);
        QVERIFY(clipPolygons(ClipOp(op), soggetto, ritaglio, risultato));
        QCOMPARE(clipPolygonArea(risultato), area);
        QCOMPARE(risultato.numContorni, area > 0 ? 1 : 0);
        if (area == 0)
            QVERIFY(!risultato.buchi && !risultato.contorni);
        else
            QCOMPARE(risultato.buchi[0], 0); // computed, not the clip's flag 1
        controllaForma(risultato);
    }

    // Boxes apart, touching along a side, touching at a corner and overlapping; the
    // areas of every operation and the contour counts, coincident sides merged.
    void scatole_data()
    {
        QTest::addColumn<Punti>("b");
        QTest::addColumn<QList<double>>("aree");    // difference, intersection, xor, union
        QTest::addColumn<QList<int>>("contorni");   // same order, -1 unchecked
        QTest::newRow("apart") << rettangolo(5, 0, 6, 1)
                               << QList<double>{2, 0, 3, 3} << QList<int>{1, 0, 2, 2};
        QTest::newRow("sharing a side") << rettangolo(2, 0, 3, 1)
                                        << QList<double>{2, 0, 3, 3} << QList<int>{1, 0, 1, 1};
        QTest::newRow("sharing part of a side") << rettangolo(2, 0.5, 3, 2)
                                                << QList<double>{2, 0, 3.5, 3.5} << QList<int>{1, 0, 1, 1};
        QTest::newRow("touching a corner") << rettangolo(2, 1, 3, 2)
                                           << QList<double>{2, 0, 3, 3} << QList<int>{1, 0, 2, 2};
        QTest::newRow("overlapping") << rettangolo(1, 0.5, 3, 2)
                                     << QList<double>{1.5, 0.5, 4, 4.5} << QList<int>{1, 1, -1, 1};
        QTest::newRow("same box") << rettangolo(0, 0, 2, 1)
                                  << QList<double>{0, 2, 0, 2} << QList<int>{0, 1, 0, 1};
    }
    void scatole()
    {
        QFETCH(Punti, b);
        QFETCH(QList<double>, aree);
        QFETCH(QList<int>, contorni);
        Poligono a, clip;
        aggiungi(a, rettangolo(0, 0, 2, 1));
        aggiungi(clip, b);
        for (int op = 0; op < 4; ++op) {
            Poligono r;
            QVERIFY(clipPolygons(ClipOp(op), a, clip, r));
            if (contorni[op] >= 0)
                QCOMPARE(r.numContorni, contorni[op]);
            QVERIFY2(std::fabs(clipPolygonArea(r) - aree[op]) < 1e-12, qPrintable(QString::number(op)));
            controllaForma(r);
        }
        Poligono unione;
        QVERIFY(clipPolygons(kClipUnion, a, clip, unione));
        if (unione.numContorni == 1 && aree[3] == 3)
            QCOMPARE(unione.contorni[0].numVertici, 4); // one 3 x 1 box, no vertex left at x = 2
    }

    // A hole given with flag 0, and running the same way as its outer contour, still cuts:
    // the flags come out computed and the hole runs the other way.
    void bucoSenzaFlag()
    {
        Poligono anello, vuoto, r;
        aggiungi(anello, rettangolo(0, 0, 4, 4));
        aggiungi(anello, rettangolo(1, 1, 3, 3), 0);
        QCOMPARE(clipPolygonArea(anello), 20.0); // same turn: the areas add
        QVERIFY(clipPolygons(kClipDifference, anello, vuoto, r));
        QCOMPARE(r.numContorni, 2);
        QCOMPARE(r.buchi[0] + r.buchi[1], 1);
        QCOMPARE(clipPolygonArea(r), 12.0);
        controllaForma(r);

        // A box across the hole keeps only what lies on the ring.
        Poligono scatola, dentro;
        aggiungi(scatola, rettangolo(0.5, 1.5, 3.5, 2.5));
        QVERIFY(clipPolygons(kClipIntersection, anello, scatola, dentro));
        QCOMPARE(dentro.numContorni, 2);
        QVERIFY(std::fabs(clipPolygonArea(dentro) - 1.0) < 1e-12);
        QCOMPARE(dentro.buchi[0] + dentro.buchi[1], 0);
    }

    // The result written over the subject or the clip, and one record as both inputs.
    void risultatoSuIngresso()
    {
        Poligono a, b;
        aggiungi(a, rettangolo(0, 0, 2, 2));
        aggiungi(b, rettangolo(1, 1, 3, 3));
        QVERIFY(clipPolygons(kClipDifference, a, b, a));
        QCOMPARE(clipPolygonArea(a), 3.0);
        QVERIFY(clipPolygons(kClipUnion, a, b, b));
        QCOMPARE(clipPolygonArea(b), 7.0);
        QVERIFY(clipPolygons(kClipIntersection, b, b, b));
        QCOMPARE(clipPolygonArea(b), 7.0);
        QCOMPARE(b.numContorni, 1);
        QVERIFY(clipPolygons(kClipDifference, b, b, b));
        QCOMPARE(b.numContorni, 0);
        // An empty intersection into an input frees that input's contours.
        Poligono vuoto;
        QVERIFY(clipPolygons(kClipIntersection, vuoto, a, a));
        QCOMPARE(a.numContorni, 0);
        QVERIFY(!a.contorni && !a.buchi);
    }

    // Contours apart from the other input (the ones a box prefilter sets aside) and the
    // inputs as a whole come back exactly as given, z and marks included.
    void ingressiIntatti()
    {
        Poligono a, b;
        aggiungi(a, rettangolo(0, 0, 2, 2), 0, 4.0, 1);
        aggiungi(a, rettangolo(50, 50, 51, 51), 1, 5.0, 2);
        aggiungi(b, rettangolo(1, 1, 3, 3), 0, 6.0, 1);
        aggiungi(b, rettangolo(-40, 0, -39, 1), 1, 7.0, 1);
        const Istantanea primaA(a), primaB(b);
        for (int op = 0; op < 4; ++op) {
            Poligono r;
            QVERIFY(clipPolygons(ClipOp(op), a, b, r));
            QVERIFY(primaA.uguale(a));
            QVERIFY(primaB.uguale(b));
        }
    }

    // Contours of two vertices or with every vertex at one y add nothing; vertices in the
    // middle of a straight run go.
    void contorniDegeneri()
    {
        Poligono a, vuoto, r;
        aggiungi(a, {{0, 0}, {5, 5}});
        aggiungi(a, {{0, 3}, {4, 3}, {2, 3}});
        aggiungi(a, {{10, 0}, {11, 0}, {12, 0}, {12, 1}, {10, 1}});
        QVERIFY(clipPolygons(kClipUnion, a, vuoto, r));
        QCOMPARE(r.numContorni, 1);
        QCOMPARE(r.contorni[0].numVertici, 4);
        QCOMPARE(clipPolygonArea(r), 2.0);
    }

    // Self-intersecting contour: a bow tie keeps its two triangles.
    void farfalla()
    {
        Poligono a, vuoto, r;
        aggiungi(a, {{0, 0}, {2, 2}, {2, 0}, {0, 2}});
        QVERIFY(clipPolygons(kClipDifference, a, vuoto, r));
        QCOMPARE(r.numContorni, 2);
        QCOMPARE(clipPolygonArea(r), 2.0);
        controllaForma(r);
    }

    // Coordinates of very different sizes keep their precision: the scale follows the
    // inputs, it is not fixed.
    void scale()
    {
        for (double s : {1e-9, 1.0, 1e6, 1e12}) {
            Poligono a, b, r;
            aggiungi(a, rettangolo(0, 0, 3 * s, 3 * s));
            aggiungi(b, {{s, s}, {2 * s, s}, {1.5 * s, 2 * s}});
            QVERIFY(clipPolygons(kClipDifference, a, b, r));
            QVERIFY2(std::fabs(clipPolygonArea(r) - 8.5 * s * s) <= 1e-14 * 8.5 * s * s, qPrintable(QString::number(s)));
        }
    }

    // A coordinate that is not a number refuses the clip and leaves the result alone.
    void coordinataNonFinita()
    {
        Poligono a, b, r;
        aggiungi(a, rettangolo(0, 0, 1, 1));
        aggiungi(b, {{0, 0}, {std::numeric_limits<double>::quiet_NaN(), 1}, {1, 1}});
        aggiungi(r, rettangolo(5, 5, 6, 6));
        QVERIFY(!clipPolygons(kClipUnion, a, b, r));
        QCOMPARE(r.numContorni, 1);
        QCOMPARE(clipPolygonArea(r), 1.0);
    }
};

} // namespace tst_clipcasi

using tst_clipcasi::TestClipCasi;
TAVEM_TEST(TestClipCasi)
#include "tst_clipcasi.moc"
