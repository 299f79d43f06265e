// Faces of polygon solids: the separate-into-faces gates, thickness, holes cut in
// triangles and left in polygons, open outlines, child contours, sloped roofs and the
// planarity rule, and the texture coordinates of the top and of the sides.
#include "tests/mesh/controllisolido.h"
#include "tests/mesh/finestramesh.h"
#include "tests/testrunner.h"
#include "view3d/cspliface.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace tst_facce_solaio {
namespace {

// Corners run (x, y), (x + lato, y), (x + lato, y + lato), (x, y + lato), with no repeated closing
// point. The tests lean on this order: lists of heights pair with corners by index, and the open
// outline's missing side is the one from corner 3 to corner 0.
QPolygonF quadratoDi(double x, double y, double lato)
{
    return QPolygonF({QPointF(x, y), QPointF(x + lato, y), QPointF(x + lato, y + lato), QPointF(x, y + lato)});
}

// An exact, case-sensitive match on the part's name. A name nobody carries counts 0, so the result
// can be compared without first testing that such parts exist.
int contaNome(const QList<tipoParteSpli>& parti, const char* nome)
{
    int n = 0;
    for (const tipoParteSpli& p : parti)
        n += p.nome == QLatin1String(nome) ? 1 : 0;
    return n;
}

// The copies stay in the order the builder emitted them, which the checks on first() and on at(k)
// depend on. No match gives an empty list, so first() is only for a name that is sure to be there.
QList<tipoParteSpli> conNome(const QList<tipoParteSpli>& parti, const char* nome)
{
    QList<tipoParteSpli> scelte;
    for (const tipoParteSpli& p : parti) {
        if (p.nome == QLatin1String(nome))
            scelte.append(p);
    }
    return scelte;
}

// Level and thickness are passed as 0 because the cut takes its depth from the parent slab. The
// polygon starts as an ordinary child and becomes a hole only through setIsHole;
// figlioNonForoHaSoloFianchi covers the child left without that flag.
CTipoSolSpezRec* foro(FinestraMesh& win, CTipoSolSpezRec* padre, const QPolygonF& contorno)
{
    CTipoSolSpezRec* f = win.poligono(contorno, solaio, 0, 0, padre);
    f->setIsHole(true);
    return f;
}

// Each test makes its own FinestraMesh, so options, materials and polygons set in one do not reach
// the next. A slot ending in _data feeds its rows to the slot of the same name without the suffix,
// once per row.
class TestFacceSolaio : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The slab rows set the two switches to opposite values, so a gate reading the wrong one would
    // fail: only facceSolai decides for a slab. A 2D polygon needs both, as its three rows show:
    // true with false gives nothing, true with true gives faces, false with true gives nothing.
    void cancelliDelleOpzioni_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("facceSolai");
        QTest::addColumn<bool>("facceSpezzate");
        QTest::addColumn<bool>("facce");
        QTest::newRow("slab") << int(solaio) << true << false << true;
        QTest::newRow("slab, solids off") << int(solaio) << false << true << false;
        QTest::newRow("2D polygon") << int(dueDim) << true << false << false;
        QTest::newRow("2D polygon, polylines on") << int(dueDim) << true << true << true;
        QTest::newRow("2D polygon, solids off") << int(dueDim) << false << true << false;
    }
    void cancelliDelleOpzioni()
    {
        QFETCH(int, tipo);
        QFETCH(bool, facceSolai);
        QFETCH(bool, facceSpezzate);
        QFETCH(bool, facce);
        FinestraMesh win;
        // Both options are written before the split, since the gates are tested inside splitSlab
        // and the result is only whether it returned any part.
        win.gPOX.SFancheSol = facceSolai;
        win.gPOX.SFancheFacceSpez = facceSpezzate;
        CTipoSolSpezRec* p = win.poligono(quadratoDi(0, 0, 100), tipoSolido(tipo), 10, 20);
        CSpliFace f(kSpliPoligoni, false);
        QCOMPARE(!f.splitSlab(p).isEmpty(), facce);
    }

    void senzaDocumentoNessunaFaccia()
    {
        FinestraMesh win;
        CTipoSolSpezRec* p = win.poligono(quadratoDi(0, 0, 100), solaio, 10, 20);
        // The polygon is detached after the window has built it, so the missing document is the
        // one thing that differs from an ordinary slab.
        p->setMyDocument(nullptr);
        // The expected warning has to be announced before the call that emits it. Qt Test also
        // fails the test when the announced message never arrives, so this checks the warning as
        // well as silencing it.
        QTest::ignoreMessage(QtWarningMsg, "CSpliFace: poligono senza documento, nessuna faccia");
        CSpliFace f(kSpliTriangoli, false);
        QVERIFY(f.splitSlab(p).isEmpty());
    }

    // The mode travels as an int and is cast back to modoSpli in the test, which keeps the enum
    // out of the data table's column types.
    void spessoreZeroSoloLaFacciaSuperiore_data()
    {
        QTest::addColumn<int>("modo");
        QTest::newRow("polygons") << int(kSpliPoligoni);
        QTest::newRow("triangles") << int(kSpliTriangoli);
    }
    void spessoreZeroSoloLaFacciaSuperiore()
    {
        QFETCH(int, modo);
        FinestraMesh win;
        CTipoSolSpezRec* p = win.poligono(quadratoDi(0, 0, 100), solaio, 10, 0);
        CSpliFace f(modoSpli(modo), false);
        const QList<tipoParteSpli> parti = f.splitSlab(p);
        // Needed before the next check: with no parts at all, 0 top faces would equal 0 parts and
        // the test would pass on nothing.
        QVERIFY(!parti.isEmpty());
        // Comparing with the total says that there is no bottom and no side, whatever number of
        // pieces the mode makes of the top.
        QCOMPARE(contaNome(parti, SLAB_TOP), int(parti.size()));
    }

    void foroNeiPoligoniENeiTriangoli()
    {
        FinestraMesh win;
        // Level 50 is the top of the slab and thickness 20 goes down from it, so the bottom lies
        // at 50 - 20 = 30, which the last line of the test expects.
        CTipoSolSpezRec* p = win.poligono(quadratoDi(0, 0, 100), solaio, 50, 20);
        foro(win, p, quadratoDi(25, 25, 50));

        // polygons: top and bottom keep the whole outline, the hole still has sides
        CSpliFace poligoni(kSpliPoligoni, false);
        const QList<tipoParteSpli> facce = poligoni.splitSlab(p);
        QCOMPARE(contaNome(facce, SLAB_TOP), 1);
        QCOMPARE(contaNome(facce, SLAB_BOTTOM), 1);
        // Four sides of the outline plus four of the hole.
        QCOMPARE(contaNome(facce, SLAB_EDGE), 8);
        QCOMPARE(conNome(facce, SLAB_TOP).first().punti, QList<QPointF>(quadratoDi(0, 0, 100)));

        // triangles: the hole is cut, and the ring is a closed solid facing out
        CSpliFace triangoli(kSpliTriangoli, false);
        const QList<tipoParteSpli> parti = triangoli.splitItem(p, true);
        // 100 x 100 less the 50 x 50 hole leaves 7500. An uncut top would give 10000, and
        // triangles overlapping the hole would also push the sum up.
        QCOMPARE(controllisolido::area(conNome(parti, SLAB_TOP)), 7500.0);
        const controllisolido::Esito esito = controllisolido::controlla(parti, 1e-3);
        QVERIFY2(esito.chiuso && esito.orientato, qPrintable(esito.errore));
        // The volume is compared with its sign: 7500 x 20 = 150000, within one part in a million,
        // that is 0.15. A solid of the right size counted as negative would not pass.
        QVERIFY(std::abs(esito.volume - 7500.0 * 20) < 1e-6 * 7500 * 20);
        QCOMPARE(conNome(parti, SLAB_BOTTOM).first().quota, 30.0);
    }

    void foroDisegnatoNelloStessoVersoRestaChiuso()
    {
        // sides look out whichever way the outline and the hole were drawn
        FinestraMesh win;
        // Only the outline is reversed, so outline and hole are handed over running opposite ways,
        // while foroNeiPoligoniENeiTriangoli gives both the same way. The two tests together cover
        // both pairings.
        QPolygonF esterno = quadratoDi(0, 0, 100);
        std::reverse(esterno.begin(), esterno.end());
        CTipoSolSpezRec* p = win.poligono(esterno, solaio, 0, 10);
        foro(win, p, quadratoDi(25, 25, 50));
        // The solid is checked without and then with textures, because working out texture
        // coordinates must not change the winding or the vertices that close the shell. The first
        // pass sets null materials on every part.
        for (bool texture : {false, true}) {
            CTipoMateriale* m = texture ? win.materialeConTexture(30, 30) : nullptr;
            for (int parte = 0; parte < CTipoSolSpezRec::kNumParti; ++parte)
                p->setSolaioMat(parte, m);
            CSpliFace f(kSpliTriangoli, texture);
            const controllisolido::Esito esito = controllisolido::controlla(f.splitItem(p, true), 1e-3);
            QVERIFY2(esito.chiuso && esito.orientato && esito.volume > 0, qPrintable(esito.errore));
        }
    }

    void contornoApertoFianchiSoloLungoLaCatena()
    {
        FinestraMesh win;
        CTipoSolSpezRec* p = win.poligono(quadratoDi(0, 0, 100), solaio, 0, 10);
        // Opening the outline affects the sides alone: the top is still a face with all four
        // corners, as if the polygon were closed.
        p->setChiuso(false);
        CSpliFace f(kSpliPoligoni, false);
        const QList<tipoParteSpli> parti = f.splitSlab(p);
        // Four vertices in an open chain have three links between them; a closed outline would
        // have four.
        QCOMPARE(contaNome(parti, SLAB_EDGE), 3);
        QCOMPARE(conNome(parti, SLAB_TOP).first().punti.size(), 4);
        // the chain runs 0-1-2-3: no side on the edge from 3 back to 0
        for (const tipoParteSpli& lato : conNome(parti, SLAB_EDGE))
            QVERIFY(!(lato.punti.contains(QPointF(0, 0)) && lato.punti.contains(QPointF(0, 100))));
    }

    // A child that is not marked as a hole adds its walls to the parent's faces and leaves the
    // parent's top outline as it was.
    void figlioNonForoHaSoloFianchi()
    {
        FinestraMesh win;
        CTipoSolSpezRec* p = win.poligono(quadratoDi(0, 0, 100), solaio, 0, 10);
        const QPolygonF triangolare({QPointF(10, 10), QPointF(30, 10), QPointF(20, 30)});
        CTipoSolSpezRec* figlio = win.poligono(triangolare, solaio, 0, 0, p);
        // One height for each of the child's three vertices; the list has to match the polygon's
        // vertex count.
        figlio->mz = {5, 5, 5};
        CSpliFace f(kSpliPoligoni, false);
        const QList<tipoParteSpli> parti = f.splitSlab(p);
        QCOMPARE(contaNome(parti, SLAB_EDGE), 4 + 3);
        QCOMPARE(conNome(parti, SLAB_TOP).first().punti.size(), 4);
        // the child's sides run from its own heights down one thickness of the slab
        const tipoParteSpli lato = conNome(parti, SLAB_EDGE).first();
        // The child's sides come ahead of the slab's in the list, so the first edge belongs to the
        // triangle. Its lower heights are 5 - 10 = -5, where 10 is the slab's thickness, as the
        // child's own is 0. The two upper vertices precede the two lower ones.
        QCOMPARE(lato.quote, QList<double>({5, 5, -5, -5}));
    }

    void tettoPianoOSghembo_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QList<double>>("altezze");
        QTest::addColumn<int>("partiSopra");
        // Height is half of y at every corner, so the four points share one plane although the
        // roof is sloped.
        const QList<double> falda({0, 0, 50, 50});
        // The first three corners still fit z = y / 2, which would put the last at 50. It is at
        // 10, so no single plane holds all four. Only the planar mode reacts, by splitting the top
        // in two; the plain polygon mode keeps one twisted face.
        const QList<double> sghembo({0, 0, 50, 10});
        QTest::newRow("sloped, polygons") << int(kSpliPoligoni) << falda << 1;
        QTest::newRow("twisted, polygons") << int(kSpliPoligoni) << sghembo << 1;
        QTest::newRow("sloped, planar polygons") << int(kSpliPoligoniPiani) << falda << 1;
        QTest::newRow("twisted, planar polygons") << int(kSpliPoligoniPiani) << sghembo << 2;
        QTest::newRow("sloped, triangles") << int(kSpliTriangoli) << falda << 2;
    }
    void tettoPianoOSghembo()
    {
        QFETCH(int, modo);
        QFETCH(QList<double>, altezze);
        QFETCH(int, partiSopra);
        FinestraMesh win;
        CTipoSolSpezRec* p = win.poligono(quadratoDi(0, 0, 100), tetto, 300, 15);
        p->mz = altezze;
        CSpliFace f(modoSpli(modo), false);
        const QList<tipoParteSpli> sopra = conNome(f.splitSlab(p), SLAB_TOP);
        QCOMPARE(sopra.size(), partiSopra);
        for (const tipoParteSpli& t : sopra) {
            // The level stays apart from the slope: quota holds the common 300 and quote holds
            // each vertex's height relative to it, so 50 is stored as 50 and not as 350.
            QCOMPARE(t.quota, 300.0);
            for (int i = 0; i < t.punti.size(); ++i) {
                // A face may start at any corner and a triangle has only three of them, so each
                // vertex is traced back to its corner by position. The height must then be that
                // corner's, whatever the emitted order.
                const int k = int(quadratoDi(0, 0, 100).indexOf(t.punti.at(i)));
                QVERIFY(k >= 0);
                QCOMPARE(t.quote.at(i), altezze.at(k));
            }
        }
    }

    void textureDeiFianchi()
    {
        // a tile of 100 x 50 on a side 25 thick: along the first 200 cm edge u runs
        // from 0 to 2, and v from 0 at the bottom to 0.5 at the top
        FinestraMesh win;
        // This outline runs the opposite way to quadratoDi, which makes the first edge, from (0,
        // 0) to (200, 0), the start of the texture walk.
        const QPolygonF orario({QPointF(0, 0), QPointF(200, 0), QPointF(200, -100), QPointF(0, -100)});
        CTipoSolSpezRec* p = win.poligono(orario, solaio, 0, 25);
        p->setSolaioMat(CTipoSolSpezRec::kParteFianchi, win.materialeConTexture(100, 50));
        CSpliFace f(kSpliTriangoli, true);
        const QList<tipoParteSpli> lati = conNome(f.splitSlab(p), SLAB_EDGE);
        // Four sides, two triangles each, in edge order: parts 0 and 1 cover the first edge, part
        // 2 opens the second.
        QCOMPARE(lati.size(), 8);
        // u is 200 / 100 = 2 at the far end and v is 25 / 50 = 0.5 at the top. The first triangle
        // has both upper corners and the lower far one, the second the upper near corner and both
        // lower ones.
        const QList<QVector2D> attese[] = {{{2, 0.5f}, {0, 0.5f}, {2, 0}}, {{0, 0.5f}, {0, 0}, {2, 0}}};
        for (int k = 0; k < 2; ++k) {
            for (int i = 0; i < 3; ++i)
                QVERIFY((lati.at(k).coordTexture.at(i) - attese[k].at(i)).length() < 1e-6f);
        }
        QCOMPARE(lati.at(0).punti, QList<QPointF>({QPointF(200, 0), QPointF(0, 0), QPointF(200, 0)}));
        QCOMPARE(lati.at(0).quote, QList<double>({0, 0, -25}));
        // the next edge carries on from u = 2
        QVERIFY(std::abs(lati.at(2).coordTexture.at(1).x() - 2) < 1e-6f);
    }

    void textureDellaFacciaSuperiore_data()
    {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<float>("segno");
        // With no code the top gets the same coordinates as with code d; code t differs from them
        // only in the sign of v.
        QTest::newRow("by the normal") << QString() << 1.0f;
        QTest::newRow("code d") << QStringLiteral("d") << 1.0f;
        QTest::newRow("code t") << QStringLiteral("t") << -1.0f;
    }
    void textureDellaFacciaSuperiore()
    {
        QFETCH(QString, codice);
        QFETCH(float, segno);
        FinestraMesh win;
        CTipoSolSpezRec* p = win.poligono(quadratoDi(0, 0, 100), solaio, 0, 10);
        p->setCodice(codice);
        // A tile as large as the slab, so that the coordinates are whole numbers and each corner
        // has its own pair.
        p->setSolaioMat(CTipoSolSpezRec::kParteSopra, win.materialeConTexture(100, 100));
        CSpliFace f(kSpliTriangoli, true);
        const QList<tipoParteSpli> sopra = conNome(f.splitSlab(p), SLAB_TOP);
        QCOMPARE(sopra.size(), 2);
        // the walk starts at (100, 0) towards (0, 0): u along it, v across
        const QMap<QPair<double, double>, QVector2D> attese({{{0, 0}, {1, -1}},
                                                             {{100, 0}, {0, -1}},
                                                             {{100, 100}, {0, 0}},
                                                             {{0, 100}, {1, 0}}});
        for (const tipoParteSpli& t : sopra) {
            for (int i = 0; i < 3; ++i) {
                QVector2D attesa = attese.value(qMakePair(t.punti.at(i).x(), t.punti.at(i).y()));
                // For code t the corner (0, 0) is expected at (1, 1) instead of (1, -1). u is left
                // alone, so a mirror along the wrong axis would fail.
                attesa.setY(attesa.y() * segno);
                const QVector2D uv = t.coordTexture.at(i);
                QVERIFY2((uv - attesa).length() < 1e-5f, qPrintable(QStringLiteral("%1 %2").arg(uv.x()).arg(uv.y())));
            }
        }
    }

    void textureSenzaMisureNessunaCoordinataNonFinita()
    {
        FinestraMesh win;
        CTipoSolSpezRec* p = win.poligono(quadratoDi(0, 0, 100), solaio, 0, 10);
        // A width of 0 would make u a division by zero, giving infinity or, at the origin, NaN.
        CTipoMateriale* m = win.materialeConTexture(0, 100);
        for (int parte = 0; parte < CTipoSolSpezRec::kNumParti; ++parte)
            p->setSolaioMat(parte, m);
        // Every face uses the one material: its fault is told once.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("CSpliFace: texture senza dimensioni.*")));
        CSpliFace f(kSpliTriangoli, true);
        const QList<tipoParteSpli> parti = f.splitSlab(p);
        // The faces must still be produced when the texture is unusable. Without this check an
        // empty list would skip the loops below and pass.
        QVERIFY(!parti.isEmpty());
        for (const tipoParteSpli& t : parti) {
            for (const QVector2D& uv : t.coordTexture)
                QVERIFY(std::isfinite(uv.x()) && std::isfinite(uv.y()));
        }
    }

    void numeriNonValidiNessunaFaccia_data()
    {
        QTest::addColumn<int>("campo");
        QTest::newRow("height") << 0;
        QTest::newRow("level") << 1;
        QTest::newRow("thickness") << 2;
        QTest::newRow("vertex") << 3;
    }
    void numeriNonValidiNessunaFaccia()
    {
        QFETCH(int, campo);
        FinestraMesh win;
        CTipoSolSpezRec* p = win.poligono(quadratoDi(0, 0, 100), solaio, 0, 10);
        // One value is spoiled in a slab that is otherwise good, so the refusal can only come from
        // that value. The thickness, the level, a single corner height and a single vertex
        // coordinate each suffice.
        if (campo == 0)
            p->mz[2] = qQNaN();
        else if (campo == 1)
            p->setQuota(qInf());
        else if (campo == 2)
            p->setSpessoreSolaio(qQNaN());
        else
            p->setPolygon(QPolygonF({QPointF(0, 0), QPointF(qQNaN(), 0), QPointF(0, 100), QPointF(100, 100)}));
        // The same message serves all four rows, and the whole polygon is refused: a single bad
        // corner does not leave the other triangles behind.
        QTest::ignoreMessage(QtWarningMsg, "CSpliFace: poligono con coordinate non valide, nessuna faccia");
        CSpliFace f(kSpliTriangoli, false);
        QVERIFY(f.splitSlab(p).isEmpty());
    }

    void poligonoDegenereNessunaFacciaPiana()
    {
        FinestraMesh win;
        // Three points in line enclose nothing, and with thickness 0 there are no sides or bottom
        // to build. The top is thus the only candidate, and dropping it leaves the list empty.
        CTipoSolSpezRec* p = win.poligono(QPolygonF({QPointF(0, 0), QPointF(50, 0), QPointF(100, 0)}), solaio, 0, 0);
        QTest::ignoreMessage(QtWarningMsg, "CSpliFace: faccia superiore senza area, scartata");
        CSpliFace f(kSpliPoligoni, false);
        QVERIFY(f.splitSlab(p).isEmpty());
    }
};

// The class carries Q_OBJECT and lives in a .cpp file, so moc's output has to be included here,
// after the class, as the last line does.
TAVEM_TEST(TestFacceSolaio)

} // namespace
} // namespace tst_facce_solaio

#include "tst_facce_solaio.moc"
