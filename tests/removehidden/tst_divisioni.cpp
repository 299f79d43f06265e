// Faces cut by planes: the clip that keeps the negative side, the split into both
// parts, the rotation and inversion behind them, and the section lines on the near
// plane.
#include "RemoveHidden/clippoligoni.h"
#include "RemoveHidden/divisionepiani.h"
#include "RemoveHidden/matricivr.h"
#include "RemoveHidden/parametrivr.h"
#include "RemoveHidden/segmentisezione.h"
#include "RemoveHidden/statovr.h"
#include "tests/removehidden/facceprova.h"
#include "tests/removehidden/uscitacatturata.h"
#include "tests/testrunner.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace tst_divisioni {
namespace {

using namespace removehidden;

using Piano = QList<double>;

// Area of a planar face in space: half the length of the summed Newell vectors, so
// holes running opposite to their outer contour subtract.
double areaSpaziale(const PoligonoVR& f)
{
    // The sums run over all contours before the length is taken. A hole turning the other way adds
    // a vector of opposite sign, whereas separate lengths would add up. For a 2 × 2 square at z =
    // −5 the vector is 8 long and the area 4.
    double n[3] = {0, 0, 0};
    for (int c = 0; c < f.numContorni; ++c) {
        const ClipContour& contorno = f.contorni[c];
        for (int k = 0; k < contorno.numVertici; ++k) {
            const ClipVertex& a = contorno.vertici[k];
            // The remainder closes the contour: after the last vertex comes the first again.
            const ClipVertex& b = contorno.vertici[(k + 1) % contorno.numVertici];
            n[0] += (a.y - b.y) * (a.z + b.z);
            n[1] += (a.z - b.z) * (a.x + b.x);
            n[2] += (a.x - b.x) * (a.y + b.y);
        }
    }
    return std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) / 2;
}

// The plane is a, b, c, d in ax + by + cz + d. The value is a true distance only when the normal
// has length 1; its sign tells the side in any case.
double valore(const Piano& p, const ClipVertex& v) { return p[0] * v.x + p[1] * v.y + p[2] * v.z + p[3]; }

// Every vertex of the face within `tolleranza` of the side `segno` of the plane or on it.
bool tuttiDaUnLato(const PoligonoVR& f, const Piano& p, double segno)
{
    // With segno 1 the face must lie where the plane's value is negative, with −1 where it is
    // positive. Vertices up to 1e-9 past the plane still pass, as the cut creates vertices that
    // lie on it only up to rounding.
    for (int c = 0; c < f.numContorni; ++c)
        for (int k = 0; k < f.contorni[c].numVertici; ++k)
            if (segno * valore(p, f.contorni[c].vertici[k]) > 1e-9)
                return false;
    return true;
}

void pronta(PoligonoVR& f)
{
    // The cutting functions read the face's plane to lay it flat, so it must be computed first;
    // nullFaceStopsTheSplit shows what happens to a face that skips this step.
    setPlaneToPol(f);
    computeBox(f);
}

void impostaTaglio(const Piano& p)
{
    // Fills the engine's global cutting plane, which stays in force for later clipToPlane() calls
    // in the same test until it is set again or cleanup() runs.
    for (int i = 0; i < 4; ++i)
        pianoTaglio[i] = p[i];
}

void moltiplica(const double a[4][4], const double b[4][4], double out[4][4])
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            // The cell is cleared and summed in place, so out must be a different array from a and
            // b.
            out[i][j] = 0;
            for (int k = 0; k < 4; ++k)
                out[i][j] += a[i][k] * b[k][j];
        }
}

class TestDivisioniPiani : public QObject
{
    Q_OBJECT

private slots:
    // The cutting plane, the projection and the segment buffer are globals; the reset after each
    // row makes the next one start with no segments counted.
    void cleanup() { resetStatoVR(); }

    // A 2 × 2 square in three orientations, each cut through its middle.
    void crossedSquareKeepsNegativeHalf_data()
    {
        // The planes pass through the middle of the square: x = 0, x = 0 with the normal reversed,
        // and y = 0. The reversed one keeps the half with x > 0, so the rows also check that the
        // side follows the sign of the normal.
        QTest::addColumn<Contorno3>("quadro");
        QTest::addColumn<Piano>("piano");
        QTest::newRow("facing the viewer") << quadratoProva(-1, -1, 2, -5) << Piano{1, 0, 0, 0};
        QTest::newRow("horizontal") << Contorno3{{-1, 2, -1}, {-1, 2, 1}, {1, 2, 1}, {1, 2, -1}}
                                    << Piano{-1, 0, 0, 0};
        QTest::newRow("edge-on") << Contorno3{{3, -1, -1}, {3, 1, -1}, {3, 1, 1}, {3, -1, 1}} << Piano{0, 1, 0, 0};
    }

    void crossedSquareKeepsNegativeHalf()
    {
        QFETCH(Contorno3, quadro);
        QFETCH(Piano, piano);
        FacciaProva p({quadro});
        pronta(p.f);
        // The clip replaces the contours, so every other field gets a recognisable value here to
        // show that it comes through unchanged.
        p.f.idParte = 7;
        p.f.numPiano = 2;
        p.f.numFaccia = 3;
        p.f.ritagliato = 1;
        p.f.numCelle = 4;
        p.f.riservatoB = 5;
        p.f.colore[0] = 0.25f;
        const double pianoVista[4] = {0.5, 0.5, 0.5, 0.5};
        std::memcpy(p.f.pianoVista, pianoVista, sizeof pianoVista);
        // Copied by value because the clip works on the face itself; afterwards there would be
        // nothing left to compare with.
        const double pianoPrima[4] = {p.f.piano[0], p.f.piano[1], p.f.piano[2], p.f.piano[3]};
        impostaTaglio(piano);

        QCOMPARE(clipToPlane(p.f, pianoTaglio), kEsitoSi);
        QCOMPARE(p.f.cancellato, int16_t(0));
        QCOMPARE(p.f.numContorni, 1);
        // The whole square measures 2 × 2 = 4, so the half kept is 2.
        QVERIFY(std::fabs(areaSpaziale(p.f) - 2) < 1e-9);
        QVERIFY(tuttiDaUnLato(p.f, piano, 1));
        for (int i = 0; i < 4; ++i) {
            QVERIFY(std::fabs(p.f.piano[i] - pianoPrima[i]) < 1e-12);
            QCOMPARE(p.f.pianoVista[i], pianoVista[i]);
        }
        QCOMPARE(p.f.idParte, 7);
        QCOMPARE(p.f.numPiano, 2);
        QCOMPARE(p.f.numFaccia, 3);
        QCOMPARE(p.f.ritagliato, int16_t(1));
        QCOMPARE(p.f.numCelle, 4);
        QCOMPARE(p.f.riservatoB, int16_t(5));
        QCOMPARE(p.f.colore[0], 0.25f);
        // The box is that of the half: along the cut's normal it ends at the plane.
        const double spanX = p.f.maxX - p.f.minX, spanY = p.f.maxY - p.f.minY, spanZ = p.f.maxZ - p.f.minZ;
        // None of the three planes has a z component, so the x and y spans are enough to measure
        // the box along the normal. It must shrink from 2 to 1.
        const double lungoNormale = std::fabs(piano[0]) * spanX + std::fabs(piano[1]) * spanY;
        QVERIFY2(std::fabs(lungoNormale - 1) < 1e-9, qPrintable(QString::number(lungoNormale)));
        // The half is 1 × 2 and flat, so its three spans add up to 3. A box left over from the
        // whole square would give 2 + 2 + 0 = 4.
        QVERIFY(spanX + spanY + spanZ < 3 + 1e-9);
    }

    void splitGivesBothParts()
    {
        FacciaProva p({quadratoProva(-1, -1, 2, -5)});
        pronta(p.f);
        p.f.numFaccia = 9;
        p.f.colore[1] = 0.5f;
        FacciaProva negativa, positiva;
        // The plane x = 0.3 cuts the square, which runs from −1 to 1, into widths of 1.3 and 0.7.
        // Times the height 2 these give areas 2.6 and 1.4, uneven on purpose so that swapped parts
        // would be noticed.
        const double piano[4] = {1, 0, 0, -0.3};
        QVERIFY(splitByPlane(p.f, piano, negativa.f, positiva.f));
        QVERIFY(std::fabs(areaSpaziale(negativa.f) - 2.6) < 1e-9);
        QVERIFY(std::fabs(areaSpaziale(positiva.f) - 1.4) < 1e-9);
        // Both parts take over the fields of the face they come from and get a box of their own;
        // at constant z = −5 the box has no depth.
        for (const PoligonoVR* parte : {&negativa.f, &positiva.f}) {
            QCOMPARE(parte->numFaccia, 9);
            QCOMPARE(parte->colore[1], 0.5f);
            QCOMPARE(parte->cancellato, int16_t(0));
            QVERIFY(std::fabs(parte->minZ + 5) < 1e-9 && std::fabs(parte->maxZ + 5) < 1e-9);
        }
        // The two boxes meet exactly at the cut, with neither a gap nor an overlap.
        QVERIFY(std::fabs(negativa.f.maxX - 0.3) < 1e-9 && std::fabs(positiva.f.minX - 0.3) < 1e-9);
    }

    void holeOnTheKeptSideStaysAHole()
    {
        Contorno3 buco = quadratoProva(-1, -1, 2, -5);
        // The hole must run against its outer contour, or areaSpaziale() would add its area where
        // it has to subtract it.
        std::reverse(buco.begin(), buco.end());
        FacciaProva p({quadratoProva(-2, -2, 4, -5), buco}, {0, 1});
        pronta(p.f);
        // The plane x = 1.5 passes beyond the hole, which ends at x = 1. What stays is 3.5 wide
        // and 4 high, less the hole of 4: area 10.
        impostaTaglio({1, 0, 0, -1.5});
        QCOMPARE(clipToPlane(p.f, pianoTaglio), kEsitoSi);
        QCOMPARE(p.f.numContorni, 2);
        // The sum asks for exactly one hole without fixing which of the two contours comes first
        // in the result.
        QCOMPARE(p.f.buchi[0] + p.f.buchi[1], 1);
        QVERIFY(std::fabs(areaSpaziale(p.f) - (3.5 * 4 - 4)) < 1e-9);

        // Cut through the hole, its kept part opens the outline.
        FacciaProva q({quadratoProva(-2, -2, 4, -5), buco}, {0, 1});
        pronta(q.f);
        // The plane x = 0 keeps 2 × 4 = 8 of the outer square and loses the 1 × 2 half of the hole
        // on that side: area 6.
        impostaTaglio({1, 0, 0, 0});
        QCOMPARE(clipToPlane(q.f, pianoTaglio), kEsitoSi);
        QVERIFY(std::fabs(areaSpaziale(q.f) - (2 * 4 - 2)) < 1e-9);
    }

    void uncutFaces_data()
    {
        QTest::addColumn<double>("z");
        QTest::addColumn<int>("cancellato");
        // The near plane z = −5 keeps z < −5.
        QTest::newRow("beyond the plane") << -6.0 << 0;
        // Here the plane's value is −0.00005, on the kept side but closer than 0.0001. Such a face
        // counts as lying in the plane and is cancelled like one in front of it.
        QTest::newRow("within 0.0001 of the plane") << -5.00005 << 1;
        QTest::newRow("in front of the plane") << -4.0 << 1;
    }

    void uncutFaces()
    {
        QFETCH(double, z);
        QFETCH(int, cancellato);
        FacciaProva p({quadratoProva(0, 0, 1, z)});
        pronta(p.f);
        impostaTaglio({0, 0, 1, 5});
        // The answer kEsitoNo only says that no cut was made. It is the same for a face kept whole
        // and for one dropped, so the caller has to read cancellato to tell them apart.
        QCOMPARE(clipToPlane(p.f, pianoTaglio), kEsitoNo);
        QCOMPARE(p.f.cancellato, int16_t(cancellato));
        QCOMPARE(p.f.numContorni, 1);
        // The contour is left as it was even when the face is cancelled.
        QCOMPARE(puntiDi(p.f, 0), quadratoProva(0, 0, 1, z));

        // One vertex on the plane, the rest beyond: unchanged.
        FacciaProva q({{{0, 0, -5}, {1, 0, -6}, {0, 1, -6}}});
        pronta(q.f);
        // This uses the cutting plane set above, z = −5. The vertex on it does not count as a
        // crossing.
        QCOMPARE(clipToPlane(q.f, pianoTaglio), kEsitoNo);
        QCOMPARE(q.f.cancellato, int16_t(0));
    }

    // A face whose plane has no normal cannot be laid flat: the split stops there.
    void nullFaceStopsTheSplit()
    {
        FacciaProva p({quadratoProva(-1, -1, 2, -5)});
        // Only the box is computed. Without setPlaneToPol() the face has no normal, which is the
        // condition under test.
        computeBox(p.f);
        p.f.numFaccia = 4;
        FacciaProva negativa, positiva;
        const double piano[4] = {1, 0, 0, 0};
        bool fatto = false;
        const QString testo = uscitaDi([&] { fatto = splitByPlane(p.f, piano, negativa.f, positiva.f); });
        // The split returns true even though it made no parts. The failure shows in cancellato,
        // set on the face and on both parts, and in the parts having no contours.
        QVERIFY(fatto);
        QCOMPARE(testo, QStringLiteral("Faccia NULLA:4\n"));
        QCOMPARE(p.f.cancellato, int16_t(1));
        for (const PoligonoVR* parte : {&negativa.f, &positiva.f}) {
            QCOMPARE(parte->cancellato, int16_t(1));
            QCOMPARE(parte->numContorni, 0);
        }

        FacciaProva q({quadratoProva(-1, -1, 2, -5)});
        computeBox(q.f);
        impostaTaglio({1, 0, 0, 0});
        EsitoVR esito = kEsitoNo;
        // The text printed is captured just to keep it out of the test's output; it was already
        // checked above.
        uscitaDi([&] { esito = clipToPlane(q.f, pianoTaglio); });
        // For the same null face clipToPlane() answers kEsitoSi and leaves the face cancelled with
        // no contours, so here too the result alone does not mean that something is left to draw.
        QCOMPARE(esito, kEsitoSi);
        QCOMPARE(q.f.cancellato, int16_t(1));
        QCOMPARE(q.f.numContorni, 0);
    }

    void rotationCarriesUOntoW_data()
    {
        QTest::addColumn<QList<double>>("u");
        QTest::addColumn<QList<double>>("w");
        const double r = 1 / std::sqrt(3.0);
        QTest::newRow("same") << QList<double>{0, 0, 1} << QList<double>{0, 0, 1};
        // For opposite vectors the cross product is null and gives no axis to turn about, so
        // another one has to be chosen. The row on x repeats the case in a different direction.
        QTest::newRow("opposite") << QList<double>{0, 0.6, 0.8} << QList<double>{0, -0.6, -0.8};
        QTest::newRow("general") << QList<double>{r, -r, r} << QList<double>{0, 0, 1};
        QTest::newRow("opposite on x") << QList<double>{-1, 0, 0} << QList<double>{1, 0, 0};
    }

    void rotationCarriesUOntoW()
    {
        QFETCH(QList<double>, u);
        QFETCH(QList<double>, w);
        double m[4][4];
        rotationBetween(m, u.constData(), w.constData());
        for (int j = 0; j < 3; ++j) {
            // The vector is a row multiplied on the left of the matrix, so component j of the
            // image is taken down column j.
            const double immagine = u[0] * m[0][j] + u[1] * m[1][j] + u[2] * m[2][j];
            QVERIFY(std::fabs(immagine - w[j]) < 1e-12);
        }
        // A rotation: orthonormal rows.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                // Each row times itself must give 1 and times any other row 0. The loops go to 4
                // so that the last row and column are checked as well.
                double prodotto = 0;
                for (int k = 0; k < 4; ++k)
                    prodotto += m[i][k] * m[j][k];
                QVERIFY(std::fabs(prodotto - (i == j ? 1 : 0)) < 1e-12);
            }
        // Equal vectors also have a null cross product, but here the only acceptable answer is the
        // identity.
        if (u == w) {
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j)
                    QVERIFY(std::fabs(m[i][j] - (i == j ? 1 : 0)) < 1e-12);
        }
    }

    void inversionWithPivoting()
    {
        // Zeros on the diagonal: only the pivot search finds a way through.
        const double originale[4][4] = {{0, 2, 0, 1}, {1, 0, 0, 0}, {0, 0, 3, 0}, {0, 1, 0, 4}};
        double inversa[4][4];
        // The inversion overwrites its argument, so it works on a copy and the original stays for
        // the product that must give the identity.
        std::memcpy(inversa, originale, sizeof inversa);
        QVERIFY(invertMatrix4(inversa));
        double prodotto[4][4];
        moltiplica(originale, inversa, prodotto);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                QVERIFY(std::fabs(prodotto[i][j] - (i == j ? 1 : 0)) < 1e-12);

        // The second row is twice the first, so the determinant is 0 and no order of pivots can
        // help.
        double singolare[4][4] = {{1, 2, 0, 0}, {2, 4, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
        bool invertita = true;
        QCOMPARE(uscitaDi([&] { invertita = invertMatrix4(singolare); }), QStringLiteral("Matrix don't invertible\n"));
        QVERIFY(!invertita);
    }

    // Triangles lying in the near plane z = −5; with a 90° field angle the view pyramid
    // holds |x| ≤ 5 and |y| ≤ 5 there.
    void sectionLinesInsideTheView_data()
    {
        // At depth 5 half of a 90° field gives 5 · tan 45° = 5, hence the limits. A vertex at 6 is
        // outside and takes away both edges that meet there, leaving 1 of 3: edges are dropped
        // whole and not shortened. In axonometry the vertex at 9 stays.
        QTest::addColumn<bool>("prospettiva");
        QTest::addColumn<Contorno3>("triangolo");
        QTest::addColumn<int>("segmenti");
        QTest::newRow("axonometric") << false << Contorno3{{0, 0, -5}, {9, 0, -5}, {0, 1, -5}} << 3;
        QTest::newRow("inside") << true << Contorno3{{0, 0, -5}, {1, 0, -5}, {0, 1, -5}} << 3;
        QTest::newRow("beyond the left side") << true << Contorno3{{0, 0, -5}, {-6, 0, -5}, {0, 1, -5}} << 1;
        QTest::newRow("beyond the right side") << true << Contorno3{{0, 0, -5}, {6, 0, -5}, {0, 1, -5}} << 1;
        QTest::newRow("beyond the bottom") << true << Contorno3{{0, 0, -5}, {0, -6, -5}, {1, 0, -5}} << 1;
        QTest::newRow("beyond the top") << true << Contorno3{{0, 0, -5}, {0, 6, -5}, {1, 0, -5}} << 1;
        // Two vertices are 0.01 off the plane. With the plane used below, 2 · (−5.01) + 10 =
        // −0.02, divided by the length 2, is a distance of 0.01, enough to count as off. Each edge
        // has at least one such end, so none is drawn.
        QTest::newRow("off the plane") << false << Contorno3{{0, 0, -5}, {1, 0, -5.01}, {0, 1, -5.01}} << 0;
    }

    void sectionLinesInsideTheView()
    {
        QFETCH(bool, prospettiva);
        QFETCH(Contorno3, triangolo);
        QFETCH(int, segmenti);
        // The view type, the field angle and the projection are read from globals, so they must be
        // set before the call.
        prospetticaVR = prospettiva;
        angoloCampoVR = 90;
        // The identity as projection: the kept ends show as they are.
        std::memset(matriceProiezione, 0, sizeof matriceProiezione);
        for (int i = 0; i < 4; ++i)
            matriceProiezione[i][i] = 1;
        FacciaProva p({triangolo});
        p.f.idParte = 11;
        p.f.numPiano = 1;
        p.f.colore[2] = 0.5f;
        p.f.riservatoB = 3;
        const double piano[4] = {0, 0, 2, 10}; // not a unit normal: distances are divided by its length
        QVERIFY(addSectionSegments(p.f, piano));
        QCOMPARE(numSegmentiVR, segmenti);
        // Each segment carries the identity and colour of the face it was cut from.
        for (int s = 0; s < numSegmentiVR; ++s) {
            QCOMPARE(segmentiVR[s].idParte, 11);
            QCOMPARE(segmentiVR[s].numPiano, 1);
            QCOMPARE(segmentiVR[s].colore[2], 0.5f);
            QCOMPARE(segmentiVR[s].riservatoB, int16_t(3));
        }
        if (segmenti == 1) {
            // The edge that stays is the one between the two inner vertices.
            const SegmentoVR& s = segmentiVR[0];
            // The order of the ends matters too: the edge that closes the contour runs from vertex
            // 2 to vertex 0.
            QCOMPARE(QList<double>({s.x1, s.y1, s.x2, s.y2}),
                     QList<double>({triangolo[2][0], triangolo[2][1], triangolo[0][0], triangolo[0][1]}));
        }
    }

    void sectionBufferGrows()
    {
        prospetticaVR = false;
        FacciaProva p({quadratoProva(0, 0, 1, -5)});
        const double piano[4] = {0, 0, 1, 5};
        QVERIFY(addSectionSegments(p.f, piano));
        QCOMPARE(numSegmentiVR, 4);
        QVERIFY(maxSegmentiVR > numSegmentiVR);
        // The first capacity is saved because maxSegmentiVR changes while the loop runs.
        const int primo = maxSegmentiVR;
        // One square adds 4 segments. If the first capacity were 100, 25 more calls would bring
        // the count to 104, past the limit exactly once, and the capacity to 200. The relation
        // holds for whatever first capacity the engine picks.
        for (int volta = 0; volta < primo / 4; ++volta)
            QVERIFY(addSectionSegments(p.f, piano));
        QCOMPARE(numSegmentiVR, 4 * (primo / 4 + 1));
        QCOMPARE(maxSegmentiVR, 2 * primo);
        // The first segments survived the reallocation: the last edge of the square first.
        QCOMPARE(QList<double>({segmentiVR[0].x1, segmentiVR[0].y1, segmentiVR[0].x2, segmentiVR[0].y2}),
                 QList<double>({0, 1, 0, 0}));
    }
};

TAVEM_TEST(TestDivisioniPiani)

} // namespace
} // namespace tst_divisioni

#include "tst_divisioni.moc"
