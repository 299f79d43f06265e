// Tessellation: the GLU-backed tessellator calls and the builder's contour and face
// tessellation on top of them: outlines with holes, odd winding, heights carried per
// vertex, the turning sense kept, and degenerate or damaged contours refused.
#include "core/ctipomateriale.h"
#include "platform/tess/tesselator.h"
#include "tests/mesh/controllisolido.h"
#include "tests/testrunner.h"
#include "view3d/cspliface.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace tst_tessellazione {
namespace {

using Contorni = QList<QPolygonF>;
using Quote = QList<QList<double>>;

// Lets unique_ptr release the tessellator on every way out, including the early return of a failed
// QVERIFY. A null pointer never reaches the deleter.
struct EliminaTess {
    void operator()(TESStesselator* t) const { tessDeleteTess(t); }
};
using Tess = std::unique_ptr<TESStesselator, EliminaTess>;

// Corners run from x towards y, which areaConSegno counts as positive, and the first corner is not
// repeated at the end. The tests rely on both the direction and the four points.
QPolygonF quadratoDi(double x, double y, double lato)
{
    return QPolygonF({QPointF(x, y), QPointF(x + lato, y), QPointF(x + lato, y + lato), QPointF(x, y + lato)});
}

// Works on its own copy, so the caller's outline stays as it was. Heights are not reversed along
// with it, which makes no difference while they are all zero.
QPolygonF rovescia(QPolygonF p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

// tessellate wants one height per contour point and refuses a contour with fewer, so the list is
// sized from the outline.
QList<double> zeri(const QPolygonF& p)
{
    return QList<double>(p.size(), 0.0);
}

void aggiungi(TESStesselator* t, const QPolygonF& p)
{
    // The buffer lives until this function returns, so the tessellator cannot go back to it when
    // it runs later.
    std::vector<TESSreal> xy;
    for (const QPointF& q : p) {
        xy.push_back(TESSreal(q.x()));
        xy.push_back(TESSreal(q.y()));
    }
    // The stride is in bytes from one point to the next, while the last argument counts points,
    // not single numbers.
    tessAddContour(t, 2, xy.data(), int(2 * sizeof(TESSreal)), int(p.size()));
}

// Signed plan area of a triangle part (positive turning like the scene's x to y).
double areaConSegno(const tipoParteSpli& t)
{
    const QPointF a = t.punti.at(0), b = t.punti.at(1), c = t.punti.at(2);
    // Half the cross product of the two edges leaving a. For (0,0), (10,0), (0,10) it gives 50;
    // with the last two swapped, -50.
    return ((b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x())) / 2;
}

double areaPiana(const QList<tipoParteSpli>& parti)
{
    // Absolute values keep triangles of opposite turning from cancelling out, and overlapping ones
    // are counted twice. A vertical face adds 0 here, which is why the wall test measures its area
    // in space instead.
    double totale = 0;
    for (const tipoParteSpli& t : parti)
        totale += std::abs(areaConSegno(t));
    return totale;
}

// The centroid of a triangle with area lies strictly inside it. A corner would not do for the hole
// test, since triangles around a hole have corners on its border, and QRectF::contains counts the
// border as inside.
QPointF baricentro(const tipoParteSpli& t)
{
    return (t.punti.at(0) + t.punti.at(1) + t.punti.at(2)) / 3;
}

class TestTessellazione : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // ---- the tessellator calls ------------------------------------------------------

    void tessellatoreTriangolaQuadratoConVerticiCondivisi()
    {
        Tess t(tessNewTess(nullptr));
        QVERIFY(t);
        aggiungi(t.get(), quadratoDi(0, 0, 1));
        // The most corners an element may have, and also the number of indices set aside for each:
        // element k starts at k * 4. The square still comes out as two triangles, not as one
        // element of four.
        const int dimensione = 4;
        QVERIFY(tessTesselate(t.get(), TESS_WINDING_ODD, TESS_POLYGONS, dimensione, 2, nullptr));
        // Two triangles have six corners, so four vertices mean that both ends of the diagonal are
        // shared.
        QCOMPARE(tessGetVertexCount(t.get()), 4);
        QCOMPARE(tessGetElementCount(t.get()), 2);
        const TESSindex* e = tessGetElements(t.get());
        for (int k = 0; k < 2; ++k) {
            QVERIFY(e[k * dimensione + 2] != TESS_UNDEF);
            QCOMPARE(e[k * dimensione + 3], TESS_UNDEF); // triangles padded to the polygon size
        }
        // every output vertex is one of the input corners
        const TESSindex* origine = tessGetVertexIndices(t.get());
        // An index from 0 to 3 points back to an input corner; a vertex added at a crossing would
        // have TESS_UNDEF here.
        for (int v = 0; v < 4; ++v)
            QVERIFY(origine[v] >= 0 && origine[v] < 4);
    }

    void tessellatoreRifiutaIngressiNonValidi_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("no contour") << 0;
        QTest::newRow("NaN coordinate") << 1;
        QTest::newRow("connected polygons not offered") << 2;
        QTest::newRow("polygon size below 3") << 3;
        QTest::newRow("crossings beyond the extra vertices") << 4;
    }
    void tessellatoreRifiutaIngressiNonValidi()
    {
        QFETCH(int, caso);
        // Value initialisation zeroes the members that are not assigned below, so the tessellator
        // never reads indeterminate settings.
        TESSalloc alloc{};
        alloc.memalloc = [](void*, unsigned int n) { return std::malloc(n); };
        alloc.memfree = [](void*, void* p) { std::free(p); };
        // With no extra vertices there is no room for the point where the bow tie's edges cross,
        // so the call has to fail instead of returning a partial result.
        alloc.extraVertices = caso == 4 ? 0 : 256;
        Tess t(tessNewTess(&alloc));
        QVERIFY(t);
        int tipo = TESS_POLYGONS;
        int dimensione = 3;
        if (caso == 1) {
            const TESSreal nan = std::nanf("");
            const TESSreal xy[] = {0, 0, 1, 0, nan, 1};
            tessAddContour(t.get(), 2, xy, 2 * sizeof(TESSreal), 3);
        } else if (caso == 4) {
            // a bow tie: its two edges cross, which needs one added vertex
            aggiungi(t.get(), QPolygonF({QPointF(0, 0), QPointF(2, 2), QPointF(2, 0), QPointF(0, 2)}));
        } else if (caso != 0) {
            // A valid square for the two bad-argument cases, so that the argument is the sole
            // reason for the refusal.
            aggiungi(t.get(), quadratoDi(0, 0, 1));
        }
        if (caso == 2)
            tipo = TESS_CONNECTED_POLYGONS;
        if (caso == 3)
            dimensione = 2;
        // The warning is expected for bad arguments alone; the other cases are checked through the
        // return value and the missing elements.
        if (caso == 2 || caso == 3)
            QTest::ignoreMessage(QtWarningMsg, "Tassellatore: argomenti non validi");
        // 0 means failure. The two checks after it make sure that a refused call leaves neither a
        // count nor an element array for a caller to read.
        QCOMPARE(tessTesselate(t.get(), TESS_WINDING_ODD, tipo, dimensione, 2, nullptr), 0);
        QCOMPARE(tessGetElementCount(t.get()), 0);
        QVERIFY(!tessGetElements(t.get()));
    }

    void tessellatoreSfiocchettoConVerticiAggiunti()
    {
        // the same bow tie with room for added vertices gives its two triangles
        Tess t(tessNewTess(nullptr));
        aggiungi(t.get(), QPolygonF({QPointF(0, 0), QPointF(2, 2), QPointF(2, 0), QPointF(0, 2)}));
        QVERIFY(tessTesselate(t.get(), TESS_WINDING_ODD, TESS_POLYGONS, 3, 2, nullptr));
        QCOMPARE(tessGetElementCount(t.get()), 2);
        // Four corners and the crossing at (1,1), which both triangles share. The crossing matches
        // no input point, so exactly one origin is TESS_UNDEF.
        QCOMPARE(tessGetVertexCount(t.get()), 5);
        const TESSindex* origine = tessGetVertexIndices(t.get());
        QCOMPARE(int(std::count(origine, origine + 5, TESS_UNDEF)), 1);
    }

    // ---- the builder's contour tessellation ---------------------------------------------

    void quadratoUnitarioDaDueTriangoliDelTemplate()
    {
        CSpliFace f(kSpliTriangoli, false);
        tipoParteSpli modello;
        // The values differ from a new part's defaults, so finding them on the triangles proves
        // that they were copied from the template. The name comes from the last argument of
        // tessellate.
        modello.quota = 12.5;
        modello.gruppo = 7;
        modello.spessore = 0.25;
        const QPolygonF q = quadratoDi(0, 0, 1);
        QVERIFY(f.tessellate({q}, {zeri(q)}, modello, nullptr, QStringLiteral("faccia")));
        // tessellate keeps its triangles inside the builder. Splitting an empty list adds nothing
        // and returns what is there, and the tests below read their results in the same way.
        const QList<tipoParteSpli> parti = f.splitItems({}, false);
        QCOMPARE(parti.size(), 2);
        for (const tipoParteSpli& t : parti) {
            QCOMPARE(t.punti.size(), 3);
            QCOMPARE(t.quote, QList<double>({0, 0, 0}));
            QCOMPARE(t.coordTexture, QList<QVector2D>(3));
            QCOMPARE(t.quota, 12.5);
            QCOMPARE(t.gruppo, 7);
            QCOMPARE(t.spessore, 0.25);
            QCOMPARE(t.nome, QStringLiteral("faccia"));
            // The coordinates 0 and 1 are exact as floats, so the corners come back unchanged and
            // can be looked up directly.
            for (const QPointF& p : t.punti)
                QVERIFY(q.contains(p));
        }
        QCOMPARE(areaPiana(parti), 1.0);
    }

    void foriEOddWinding_data()
    {
        QTest::addColumn<Contorni>("contorni");
        QTest::addColumn<double>("area");
        QTest::addColumn<QRectF>("vuoto"); // no triangle may lie here
        QTest::newRow("square with a hole")
            << Contorni({quadratoDi(0, 0, 100), quadratoDi(25, 25, 50)}) << 7500.0 << QRectF(25, 25, 50, 50);
        QTest::newRow("hole listed first") << Contorni({quadratoDi(25, 25, 50), quadratoDi(0, 0, 100)}) << 7500.0
                                           << QRectF(25, 25, 50, 50);
        QTest::newRow("hole drawn the other way round")
            << Contorni({quadratoDi(0, 0, 100), rovescia(quadratoDi(25, 25, 50))}) << 7500.0
            << QRectF(25, 25, 50, 50);
        // Under the odd rule the shared 50 by 50 corner is covered twice and drops out: 10,000 +
        // 10,000 - 2 * 2,500 = 15,000.
        QTest::newRow("two overlapping squares keep only what one covers")
            << Contorni({quadratoDi(0, 0, 100), quadratoDi(50, 50, 100)}) << 15000.0 << QRectF(50, 50, 50, 50);
        // The rectangle is the gap between the two squares, so a triangle bridging them would be
        // caught.
        QTest::newRow("two separate outlines") << Contorni({quadratoDi(0, 0, 10), quadratoDi(20, 0, 10)}) << 200.0
                                               << QRectF(10, 0, 10, 10);
    }
    void foriEOddWinding()
    {
        QFETCH(Contorni, contorni);
        QFETCH(double, area);
        QFETCH(QRectF, vuoto);
        Quote quote;
        for (const QPolygonF& c : contorni)
            quote.append(zeri(c));
        CSpliFace f(kSpliTriangoli, false);
        QVERIFY(f.tessellate(contorni, quote, tipoParteSpli(), nullptr, QString()));
        const QList<tipoParteSpli> parti = f.splitItems({}, false);
        // The tolerance is relative: 0.0075 for an area of 7500.
        QVERIFY(qAbs(areaPiana(parti) - area) < 1e-6 * area);
        for (const tipoParteSpli& t : parti) {
            QVERIFY2(!vuoto.contains(baricentro(t)), "a triangle inside the hole");
            QVERIFY2(std::abs(areaConSegno(t)) > 0, "a triangle without area"); // the tessellator makes some
        }
    }

    void versoDelContornoConservato_data()
    {
        QTest::addColumn<bool>("invertito");
        QTest::newRow("x towards y") << false;
        QTest::newRow("y towards x") << true;
    }
    void versoDelContornoConservato()
    {
        // the slab builder turns its outline to make its faces look out: the
        // triangles must turn the same way as the outline they come from
        QFETCH(bool, invertito);
        // The point (40,20) makes the outline concave, so a fan from the first corner is not
        // generally enough. Five points without a hole give 5 - 2 = 3 triangles.
        QPolygonF c({QPointF(0, 0), QPointF(100, 0), QPointF(100, 50), QPointF(40, 20), QPointF(0, 80)});
        if (invertito)
            std::reverse(c.begin(), c.end());
        CSpliFace f(kSpliTriangoli, false);
        QVERIFY(f.tessellate({c}, {zeri(c)}, tipoParteSpli(), nullptr, QString()));
        const QList<tipoParteSpli> parti = f.splitItems({}, false);
        QCOMPARE(parti.size(), 3);
        for (const tipoParteSpli& t : parti)
            QVERIFY(invertito ? areaConSegno(t) < 0 : areaConSegno(t) > 0);
    }

    void quoteDeiVerticiPortateEArrotondateAlFloat()
    {
        // a sloped face: every vertex keeps its own height, as a float
        const QPolygonF c({QPointF(0.1, 0.2), QPointF(300.3, 0.2), QPointF(300.3, 200.7), QPointF(0.1, 200.7)});
        // Values such as 1.1 and 51.3 have no exact float form, so the rounding to float is
        // visible in the result. The first two corners lie low and the last two high.
        const QList<double> h({1.1, 1.1, 51.3, 51.3});
        CSpliFace f(kSpliTriangoli, false);
        QVERIFY(f.tessellate({c}, {h}, tipoParteSpli(), nullptr, QString()));
        for (const tipoParteSpli& t : f.splitItems({}, false)) {
            for (int i = 0; i < 3; ++i) {
                // Finds the input corner behind this vertex by comparing float-rounded positions,
                // since the order of the output vertices is not fixed. Reaching c.size() means no
                // corner matches.
                int j = 0;
                while (j < c.size() && t.punti.at(i) != QPointF(double(float(c.at(j).x())), double(float(c.at(j).y()))))
                    ++j;
                QVERIFY2(j < c.size(), "vertex not an input corner rounded to float");
                QCOMPARE(t.quote.at(i), double(float(h.at(j))));
            }
        }
    }

    void facciaVerticaleDiMuro()
    {
        // a wall face: its plan points lie on one line, its heights make the area
        tipoParteSpli parte;
        // The third and fourth points repeat the second and first in plan, and the heights tell
        // them apart. The face measures 400 by 300, hence 120,000, while its plan area is 0.
        parte.punti = {QPointF(0, 0), QPointF(400, 0), QPointF(400, 0), QPointF(0, 0)};
        parte.quote = {0, 0, 300, 300};
        CSpliFace f(kSpliTriangoli, false);
        const QList<tipoParteSpli> triangoli = f.splitFace(parte, QStringLiteral(WALL_FRONT), false);
        QCOMPARE(triangoli.size(), 2);
        QCOMPARE(controllisolido::area(triangoli), 120000.0);
    }

    void contorniTroppoCortiOInconsistenti_data()
    {
        QTest::addColumn<Contorni>("contorni");
        QTest::addColumn<Quote>("quote");
        QTest::addColumn<bool>("riuscito");
        QTest::addColumn<int>("triangoli");
        const QPolygonF q = quadratoDi(0, 0, 10);
        const QPolygonF due({QPointF(0, 0), QPointF(5, 5)});
        const QPolygonF tre({QPointF(2, 2), QPointF(4, 2), QPointF(3, 4)});
        // With no contour of three points or more there is nothing to tessellate, so the call
        // returns false and leaves the builder empty.
        QTest::newRow("only two-point contours") << Contorni({due, due}) << Quote({zeri(due), zeri(due)}) << false << 0;
        QTest::newRow("no contour") << Contorni() << Quote() << false << 0;
        // Points plus twice the holes minus two gives the count: 7 + 2 - 2 = 7 triangles.
        QTest::newRow("outline and a three-point hole") << Contorni({q, tre}) << Quote({zeri(q), zeri(tre)}) << true
                                                        << 7;
        // The two-point hole is skipped without failing the call, and the plain square gives its
        // two triangles.
        QTest::newRow("outline and a two-point hole") << Contorni({q, due}) << Quote({zeri(q), zeri(due)}) << true
                                                      << 2;
    }
    void contorniTroppoCortiOInconsistenti()
    {
        QFETCH(Contorni, contorni);
        QFETCH(Quote, quote);
        QFETCH(bool, riuscito);
        QFETCH(int, triangoli);
        CSpliFace f(kSpliTriangoli, false);
        QCOMPARE(f.tessellate(contorni, quote, tipoParteSpli(), nullptr, QString()), riuscito);
        const QList<tipoParteSpli> parti = f.splitItems({}, false);
        QCOMPARE(parti.size(), triangoli);
        for (const tipoParteSpli& t : parti)
            QCOMPARE(t.punti.size(), 3);
    }

    void contorniDegeneriSenzaTriangoliNeNaN_data()
    {
        QTest::addColumn<QPolygonF>("contorno");
        QTest::addColumn<QList<double>>("quote");
        QTest::addColumn<int>("triangoli");
        QTest::addColumn<QString>("avviso");
        const QString nessuno = QStringLiteral("CSpliFace: nessun triangolo.*");
        QTest::newRow("collinear points") << QPolygonF({QPointF(0, 0), QPointF(5, 0), QPointF(10, 0)})
                                          << QList<double>({0, 0, 0}) << 0 << nessuno;
        QTest::newRow("all points the same") << QPolygonF({QPointF(3, 3), QPointF(3, 3), QPointF(3, 3), QPointF(3, 3)})
                                             << QList<double>({0, 0, 0, 0}) << 0 << nessuno;
        // Four points with two heights: the contour is refused as a whole, since the last two
        // vertices would have no height.
        QTest::newRow("heights shorter than the contour")
            << quadratoDi(0, 0, 1) << QList<double>({0, 0}) << 0
            << QStringLiteral("CSpliFace: contorno di 4 punti con 2 quote.*");
        QTest::newRow("infinite coordinate")
            << QPolygonF({QPointF(0, 0), QPointF(qInf(), 0), QPointF(1, 1)}) << QList<double>({0, 0, 0}) << 0
            << QStringLiteral("CSpliFace: contorno con coordinate non valide.*");
        // Two triangles of area 25 meet at (5,5), a point listed twice. This is valid input, so
        // both must come out and no warning is expected.
        QTest::newRow("outline touching itself at a vertex")
            << QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(5, 5), QPointF(10, 10), QPointF(0, 10), QPointF(5, 5)})
            << QList<double>(6, 0.0) << 2 << QString();
    }
    void contorniDegeneriSenzaTriangoliNeNaN()
    {
        QFETCH(QPolygonF, contorno);
        QFETCH(QList<double>, quote);
        QFETCH(int, triangoli);
        QFETCH(QString, avviso);
        if (!avviso.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(avviso));
        CSpliFace f(kSpliTriangoli, false);
        f.tessellate({contorno}, {quote}, tipoParteSpli(), nullptr, QString());
        const QList<tipoParteSpli> parti = f.splitItems({}, false);
        QCOMPARE(parti.size(), triangoli);
        for (const tipoParteSpli& t : parti) {
            for (int i = 0; i < 3; ++i)
                QVERIFY(std::isfinite(t.punti.at(i).x()) && std::isfinite(t.punti.at(i).y())
                        && std::isfinite(t.quote.at(i)));
            // A triangle without area would pass the finite checks above, so it is ruled out
            // separately.
            QVERIFY(std::abs(areaConSegno(t)) > 0);
        }
    }

    void splitFaceSvuotaPrimaOAccoda()
    {
        tipoParteSpli quad;
        quad.punti = quadratoDi(0, 0, 10);
        quad.quote = {0, 0, 0, 0};
        CTipoMateriale materiale(nullptr);
        quad.materiale = &materiale;
        // Set to a value that must not reach the triangles: splitFace passes on the material, but
        // the quota comes out as 0.
        quad.quota = 99;
        CSpliFace f(kSpliPoligoni, false);
        f.splitFace(quad, QStringLiteral("a"), false);
        // With false the two new triangles join the two named "a", making four. The next call
        // passes true, which empties the list first and leaves its own two.
        QCOMPARE(f.splitFace(quad, QStringLiteral("b"), false).size(), 4);
        const QList<tipoParteSpli> nuovi = f.splitFace(quad, QStringLiteral("c"), true);
        QCOMPARE(nuovi.size(), 2);
        for (const tipoParteSpli& t : nuovi) {
            QCOMPARE(t.nome, QStringLiteral("c"));
            QCOMPARE(t.materiale, quad.materiale);
            QCOMPARE(t.quota, 0.0); // a fresh template: the caller sets the part's own
            QCOMPARE(t.gruppo, -1);
        }
        // Two points do not make a face. The call passes true as well, so the triangles of the
        // calls before are gone and the list is empty.
        tipoParteSpli corto;
        corto.punti = {QPointF(0, 0), QPointF(1, 1)};
        corto.quote = {0, 0};
        QVERIFY(f.splitFace(corto, QString(), true).isEmpty());
    }
};

TAVEM_TEST(TestTessellazione)

} // namespace
} // namespace tst_tessellazione

#include "tst_tessellazione.moc"
