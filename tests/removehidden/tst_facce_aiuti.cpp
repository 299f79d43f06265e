// The engine's tolerant tests and the edits built on them: coincident points, points on
// segments, shared edges and their marks, bridges, T-junctions, contour clean-up and the
// deep copies of faces.
#include "RemoveHidden/clippoligoni.h"
#include "RemoveHidden/confrontivr.h"
#include "RemoveHidden/copiepoligonivr.h"
#include "RemoveHidden/puliziacontorni.h"
#include "RemoveHidden/spigolicondivisi.h"
#include "RemoveHidden/statovr.h"
#include "tests/removehidden/facceprova.h"
#include "tests/testrunner.h"

#include <QTest>

#include <cstdlib>

namespace tst_facce_aiuti {
namespace {

using namespace removehidden;

// Exercises the engine's geometry helpers one at a time on small faces whose results can be worked
// out by hand. A face is built from lists of points, changed in place by the helper through its f
// member, and read back as points and edge marks. Mark i belongs to the edge from vertex i to the
// next, and the last mark to the closing edge. The perspective comparison and the drawing copy
// also go through engine-wide variables, which is why the order of assignments matters there and
// the state is reset after each test. Many inputs sit just on either side of the 0.01 tolerance.
constexpr double kTolleranza = 0.01;

ClipVertex punto(double x, double y, double z = 0) { return {x, y, z, 1}; }

// The projected depth of a view-space depth, for a near distance n and far distance f.
double profonditaProiettata(double zVista, double n, double f)
{
    // The near plane maps to 1 and the far plane to -1. With n = 1 and f = 1000, t is about 2.002
    // and r about 1.002, so zVista = -1 gives -1.002 + 2.002 = 1. View depths are negative in
    // front of the eye, and zero must not be passed because it is a divisor.
    const double t = 2 * f * n / (f - n), r = (f + n) / (f - n);
    return -r - t / zVista;
}

// Gives a face both its plane and its box, for the bridge and copy tests. Tests that only compare
// boxes or mark edges call computeBox alone.
void pronta(PoligonoVR& f)
{
    setPlaneToPol(f);
    computeBox(f);
}

class TestAiutiVisibilita : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Qt Test runs this after every test function and every data row, so engine globals set by
        // one case do not reach the next.
        resetStatoVR();
        // The perspective test leaves this flag on, and pointsCoincideVR gives different answers
        // with it.
        prospetticaVR = false;
    }

    void pointsCoincideStrictly_data()
    {
        QTest::addColumn<QList<double>>("scarto");
        QTest::addColumn<bool>("coincidono");
        // The offset is the same double as the tolerance, so the limit itself is excluded: a gap
        // of exactly 0.01 already separates two points.
        QTest::newRow("0.01 in x") << QList<double>{0.01, 0, 0} << false;
        QTest::newRow("0.01 in y") << QList<double>{0, 0.01, 0} << false;
        QTest::newRow("0.01 in z") << QList<double>{0, 0, 0.01} << false;
        // Each axis is tested by itself. The straight distance here is about 0.017, more than the
        // tolerance, yet the points coincide.
        QTest::newRow("just within") << QList<double>{0.0099, -0.0099, 0.0099} << true;
    }

    void pointsCoincideStrictly()
    {
        QFETCH(QList<double>, scarto);
        QFETCH(bool, coincidono);
        const ClipVertex a = punto(0, 0, 0);
        const ClipVertex b = punto(scarto[0], scarto[1], scarto[2]);
        QCOMPARE(pointsCoincide(a, b, kTolleranza, kTolleranza, kTolleranza), coincidono);
        QCOMPARE(pointsCoincideVR(a, b), coincidono);
    }

    // Under perspective depths are compared as view-space lengths, not as the
    // projection's normalised depths.
    void perspectiveComparesViewDepths()
    {
        distanzaMinimaVR = 1;
        distanzaMassimaVR = 1000;
        // The lambda reads the two distances when it is called, so they must be set before any
        // point is projected.
        auto proiettato = [](double x, double zVista) {
            return punto(x, 0, profonditaProiettata(zVista, distanzaMinimaVR, distanzaMassimaVR));
        };
        // Near the eye 0.009 apart: far apart in projected depth, close in view space.
        const ClipVertex vicinoA = proiettato(0, -1), vicinoB = proiettato(0, -1.009);
        // The projected depths are 1 and about 0.982, a gap of about 0.018.
        QVERIFY(std::fabs(vicinoA.z - vicinoB.z) > kTolleranza);
        // Far away 0.5 apart: almost one projected depth, far apart in view space.
        const ClipVertex lontanoA = proiettato(0, -900), lontanoB = proiettato(0, -900.5);
        // The projected gap is only about 0.000001, because depth resolution shrinks with the
        // distance from the eye.
        QVERIFY(std::fabs(lontanoA.z - lontanoB.z) < kTolleranza);

        prospetticaVR = true;
        QVERIFY(pointsCoincideVR(vicinoA, vicinoB));
        QVERIFY(!pointsCoincideVR(lontanoA, lontanoB));
        // profonditaVistaVR undoes the projection and keeps the negative sign, so adding 1.009
        // must give zero.
        QVERIFY(std::fabs(profonditaVistaVR(vicinoB.z) + 1.009) < 1e-9);
    }

    void pointOnSegmentKeepsAwayFromTheEnds_data()
    {
        QTest::addColumn<QList<double>>("fine");
        QTest::addColumn<QList<double>>("v");
        QTest::addColumn<bool>("sopra");
        QTest::newRow("midpoint") << QList<double>{1, 0, 0} << QList<double>{0.5, 0, 0} << true;
        QTest::newRow("near the line") << QList<double>{1, 0, 0} << QList<double>{0.5, 0.009, 0} << true;
        QTest::newRow("off the line") << QList<double>{1, 0, 0} << QList<double>{0.5, 0.02, 0} << false;
        // A point this close to an end counts as the end itself, not as a point inside the
        // segment.
        QTest::newRow("0.005 from an end") << QList<double>{1, 0, 0} << QList<double>{0.005, 0, 0} << false;
        QTest::newRow("beyond the end") << QList<double>{1, 0, 0} << QList<double>{1.5, 0, 0} << false;
        QTest::newRow("at the depth of a sloping segment") << QList<double>{1, 0, 2} << QList<double>{0.5, 0, 1}
                                                          << true;
        // The segment's depth at x = 0.5 is 1, so the point is 0.02 off. Its perpendicular
        // distance is only about 0.009, so it is the depth at the same place that decides.
        QTest::newRow("off the depth") << QList<double>{1, 0, 2} << QList<double>{0.5, 0, 1.02} << false;
        QTest::newRow("zero length") << QList<double>{0, 0, 0} << QList<double>{0, 0, 0} << false;
    }

    void pointOnSegmentKeepsAwayFromTheEnds()
    {
        QFETCH(QList<double>, fine);
        QFETCH(QList<double>, v);
        QFETCH(bool, sopra);
        QCOMPARE(pointOnSegment(punto(0, 0), punto(fine[0], fine[1], fine[2]), punto(v[0], v[1], v[2])), sopra);
    }

    void boxesTouchWithinTheMargin()
    {
        FacciaProva p({quadratoProva(0, 0, 1)}), q({quadratoProva(1.5, 0, 1)});
        computeBox(p.f);
        computeBox(q.f);
        QVERIFY(!boxesTouch(p.f, q.f, 0.4));
        // The boxes span 0 to 1 and 1.5 to 2.5 in x. A margin equal to the 0.5 gap counts as
        // touching, unlike the strict limit of pointsCoincide.
        QVERIFY(boxesTouch(p.f, q.f, 0.5));
        QVERIFY(boxesTouch(q.f, p.f, 0.5));
    }

    // Two triangles share the edge between (1, 0) and (0, 1), run in opposite directions.
    void sharedEdgeMarks()
    {
        // Both faces are built anew on each call, so marks cleared by the first call cannot
        // influence the second.
        auto coppia = [](bool entrambi, QList<int>& segniP, QList<int>& segniQ) {
            FacciaProva p({{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}});
            FacciaProva q({{{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
            computeBox(p.f);
            computeBox(q.f);
            const bool condiviso = markSharedEdges(p.f, q.f, entrambi);
            segniP = segniDi(p.f, 0);
            segniQ = segniDi(q.f, 0);
            return condiviso;
        };
        QList<int> segniP, segniQ;
        QVERIFY(coppia(false, segniP, segniQ));
        QCOMPARE(segniP, QList<int>({1, 0, 1}));
        // With entrambi false only the first face loses the mark, so the shared edge is still
        // drawn once, by Q.
        QCOMPARE(segniQ, QList<int>({1, 1, 1}));
        QVERIFY(coppia(true, segniP, segniQ));
        QCOMPARE(segniP, QList<int>({1, 0, 1}));
        // Q runs the shared edge from (0, 1) back to (1, 0), which is its closing edge, hence the
        // last mark.
        QCOMPARE(segniQ, QList<int>({1, 1, 0}));

        FacciaProva p({quadratoProva(0, 0, 1)}), lontana({quadratoProva(5, 0, 1)});
        computeBox(p.f);
        computeBox(lontana.f);
        QVERIFY(!markSharedEdges(p.f, lontana.f, true));
        QCOMPARE(segniDi(p.f, 0), QList<int>({1, 1, 1, 1}));
    }

    // Squares side by side: P's right edge is Q's left edge.
    void bridgeReachesIntoTheNeighbour()
    {
        FacciaProva p({quadratoProva(0, 0, 1)}), q({quadratoProva(1, 0, 1)});
        pronta(p.f);
        pronta(q.f);
        // With the last argument false the marks are cleared on both faces but no vertex is added.
        QCOMPARE(bridgeSharedEdges(p.f, q.f, false), kEsitoSi);
        QCOMPARE(segniDi(p.f, 0), QList<int>({1, 0, 1, 1}));
        QCOMPARE(segniDi(q.f, 0), QList<int>({1, 1, 1, 0}));
        QCOMPARE(p.f.contorni[0].numVertici, 4);

        QCOMPARE(bridgeSharedEdges(p.f, q.f, true), kEsitoSi);
        // The new vertex starts from the shared edge's midpoint (1, 0.5) and goes 0.9 into Q,
        // stopping 0.1 short of its far side at x = 2. The edge is found again although its marks
        // are already 0.
        QCOMPARE(puntiDi(p.f, 0), Contorno3({{0, 0, 0}, {1, 0, 0}, {1.9, 0.5, 0}, {1, 1, 0}, {0, 1, 0}}));
        // The added vertex splits the edge in two: the first half keeps the 0, and the new vertex
        // carries a mark of 1.
        QCOMPARE(segniDi(p.f, 0), QList<int>({1, 0, 1, 1, 1}));

        FacciaProva lontana({quadratoProva(5, 0, 1)});
        pronta(lontana.f);
        QCOMPARE(bridgeSharedEdges(p.f, lontana.f, true), kEsitoNo);
    }

    // P's two lower corners lie inside Q's top edge, once an inner edge of Q, once its
    // closing edge: both become vertices of Q, in order along the edge.
    void touchingCornersBecomeVertices_data()
    {
        QTest::addColumn<Contorno3>("bordo");
        QTest::addColumn<Contorno3>("atteso");
        // Q's top edge runs from x = 2 to x = 0, so 1.5 must come before 0.5, the reverse of the
        // order in which P lists them.
        QTest::newRow("inner edge") << Contorno3{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}
                                    << Contorno3{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1.5, 1, 0}, {0.5, 1, 0}, {0, 1, 0}};
        // On the closing edge the new vertices go after the last one, so the contour keeps its
        // starting point.
        QTest::newRow("closing edge") << Contorno3{{0, 1, 0}, {0, 0, 0}, {2, 0, 0}, {2, 1, 0}}
                                      << Contorno3{{0, 1, 0}, {0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1.5, 1, 0}, {0.5, 1, 0}};
    }

    void touchingCornersBecomeVertices()
    {
        QFETCH(Contorno3, bordo);
        QFETCH(Contorno3, atteso);
        FacciaProva p({{{0.5, 1, 0}, {1.5, 1, 0}, {1.5, 2, 0}, {0.5, 2, 0}}});
        FacciaProva q({bordo});
        QVERIFY(insertTouchingVertices(p.f, q.f));
        QCOMPARE(puntiDi(q.f, 0), atteso);
        QCOMPARE(segniDi(q.f, 0), QList<int>(atteso.size(), 1));
        // P gains nothing: Q's corners at x = 0 and x = 2 lie beyond its bottom edge, which spans
        // 0.5 to 1.5.
        QCOMPARE(p.f.contorni[0].numVertici, 4);
    }

    void doubledPoints()
    {
        // P, P′, Q, R with P′ on P: P goes, P′ stays.
        FacciaProva a({{{0, 0, 0}, {0.005, 0, 0}, {1, 0, 0}, {1, 1, 0}}});
        QVERIFY(removeDoubledPoints(a.f));
        QCOMPARE(puntiDi(a.f, 0), Contorno3({{0.005, 0, 0}, {1, 0, 0}, {1, 1, 0}}));

        // The last and the first are not compared.
        const Contorno3 chiuso{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}};
        FacciaProva b({chiuso});
        // True does not mean that something was removed; nothing is here. It tells that a usable
        // contour is left.
        QVERIFY(removeDoubledPoints(b.f));
        QCOMPARE(puntiDi(b.f, 0), chiuso);

        FacciaProva c({{{0, 0, 0}, {0.001, 0, 0}, {1, 1, 0}}, quadratoProva(0, 0, 1)});
        // The triangle falls to two points, but the square beside it keeps the face usable. The
        // same triangle alone gives false below.
        QVERIFY(removeDoubledPoints(c.f));
        FacciaProva d({{{0, 0, 0}, {0.001, 0, 0}, {1, 1, 0}}});
        QVERIFY(!removeDoubledPoints(d.f));
        FacciaProva vuota;
        QVERIFY(!removeDoubledPoints(vuota.f));
    }

    void simplifyDropsSpikesAndStraightRuns_data()
    {
        QTest::addColumn<Contorno3>("contorno");
        QTest::addColumn<Contorno3>("atteso");
        QTest::newRow("point inside a side") << Contorno3{{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}
                                             << quadratoProva(0, 0, 1);
        // The point to drop is the contour's first vertex, so the result starts at (1, 0).
        QTest::newRow("point inside the closing side")
            << Contorno3{{0.5, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}
            << Contorno3{{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
        // The neighbours of the tip (3, 0.5) are 0.001 apart, so the tip goes. They then form a
        // doubled point, of which the later one, 1.001, stays.
        QTest::newRow("spike") << Contorno3{{0, 0, 0}, {1, 0, 0}, {3, 0.5, 0}, {1.001, 0, 0}, {1, 1, 0}, {0, 1, 0}}
                               << Contorno3{{0, 0, 0}, {1.001, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        // A contour that collapses is left with one vertex rather than removed, so callers must
        // expect fewer than three.
        QTest::newRow("collapses") << Contorno3{{0, 0, 0}, {1, 0, 0}, {0.001, 0, 0}} << Contorno3{{0.001, 0, 0}};
    }

    void simplifyDropsSpikesAndStraightRuns()
    {
        QFETCH(Contorno3, contorno);
        QFETCH(Contorno3, atteso);
        FacciaProva p({contorno});
        simplifyContours(p.f);
        QCOMPARE(puntiDi(p.f, 0), atteso);
    }

    void copyKeepsRealContoursInItsOwnArrays()
    {
        // The middle contour has two points and is not copied. The triangle moves from index 2 to
        // index 1, and its hole flag and edge marks must move with it.
        FacciaProva src({quadratoProva(0, 0, 4), {{1, 1, 0}, {2, 1, 0}}, {{1, 1, 0}, {2, 1, 0}, {2, 2, 0}}}, {0, 1, 1});
        pronta(src.f);
        src.f.idParte = 5;
        src.f.numFaccia = 8;
        src.f.riservatoA = 2;
        src.f.colore[3] = 0.5f;
        src.f.contorni[2].vertici[1].mark = 0;
        FacciaProva copia;
        QVERIFY(copyPoligonoVR(copia.f, src.f));
        QCOMPARE(copia.f.numContorni, 2);
        QCOMPARE(QList<int>({copia.f.buchi[0], copia.f.buchi[1]}), QList<int>({0, 1}));
        QCOMPARE(puntiDi(copia.f, 0), puntiDi(src.f, 0));
        QCOMPARE(puntiDi(copia.f, 1), puntiDi(src.f, 2));
        QCOMPARE(segniDi(copia.f, 1), QList<int>({1, 0, 1}));
        QCOMPARE(copia.f.idParte, 5);
        QCOMPARE(copia.f.numFaccia, 8);
        QCOMPARE(copia.f.riservatoA, int16_t(2));
        QCOMPARE(copia.f.colore[3], 0.5f);
        QCOMPARE(copia.f.maxX, 4.0);
        QCOMPARE(copia.f.piano[2], src.f.piano[2]);
        QVERIFY(copia.f.contorni[0].vertici != src.f.contorni[0].vertici);
        // Writing through the copy must not reach the source, which would happen if only the
        // pointer had been copied.
        copia.f.contorni[0].vertici[0].x = 99;
        QCOMPARE(src.f.contorni[0].vertici[0].x, 0.0);

        FacciaProva corta({{{0, 0, 0}, {1, 0, 0}}});
        FacciaProva vuota;
        // The copy succeeds even when no contour survives. The result is a face marked as
        // cancelled, and the source is marked too, so copying can change its input.
        QVERIFY(copyPoligonoVR(vuota.f, corta.f));
        QCOMPARE(vuota.f.cancellato, int16_t(1));
        QCOMPARE(corta.f.cancellato, int16_t(1));
        QCOMPARE(vuota.f.numContorni, 0);
    }

    void drawingCopyFollowsTheVisibleList()
    {
        numPoligoniVisibiliVR = 2;
        poligoniVisibiliVR = static_cast<PoligonoVR*>(std::malloc(2 * sizeof(PoligonoVR)));
        FacciaProva buona({quadratoProva(0, 0, 1)}), degenere({{{0, 0, 0}, {1, 0, 0}}});
        // This assignment copies the pointers, not the vertices. Until the locals are
        // reinitialised below, they and the list refer to the same arrays.
        poligoniVisibiliVR[0] = buona.f;
        poligoniVisibiliVR[1] = degenere.f;
        initPoligonoVR(buona.f); // the list owns them now
        initPoligonoVR(degenere.f);

        QVERIFY(buildDrawingCopyVR());
        QVERIFY(buildDrawingCopyVR()); // again: the old copy is freed first
        // The degenerate face keeps its slot, so an index means the same face in both lists.
        QCOMPARE(numPoligoniDisegnoVR, 2);
        QCOMPARE(poligoniDisegnoVR[0].numContorni, 1);
        QVERIFY(poligoniDisegnoVR[0].contorni[0].vertici != poligoniVisibiliVR[0].contorni[0].vertici);
        QCOMPARE(poligoniDisegnoVR[1].cancellato, int16_t(1));
        QCOMPARE(poligoniVisibiliVR[1].cancellato, int16_t(1));
    }
};

TAVEM_TEST(TestAiutiVisibilita)

} // namespace
} // namespace tst_facce_aiuti

#include "tst_facce_aiuti.moc"
