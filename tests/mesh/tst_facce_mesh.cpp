// Faces of mesh elements: grid cells in row-major order, triangle lists in their own
// vertex order, the elevation, the texture projected on the plan (turning opposite ways
// on grids and triangle lists) and meshes whose rows, indices or triangles are damaged.
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/rigagridqobject.h"
#include "elements/tipotrymesh.h"
#include "tests/mesh/finestramesh.h"
#include "tests/testrunner.h"
#include "view3d/cspliface.h"

#include <QRegularExpression>
#include <QTest>

#include <array>

namespace tst_facce_mesh {
namespace {

// A grid of `righe` rows of `colonne` points, 100 cm apart, height = row + column.
CTipoMeshRec* griglia(FinestraMesh& win, int righe, int colonne, QGraphicsItem* padre = nullptr)
{
    auto* m = new CTipoMeshRec(padre ? padre : win.piano, &win, CTipoMeshRec::kGridMesh);
    m->m_tipoMesh = CTipoMeshRec::kGridMesh;
    for (int r = 0; r < righe; ++r) {
        auto* riga = new RigaGridQObject;
        for (int c = 0; c < colonne; ++c) {
            // Row 1, column 2 is the point (200, 100) with height 3, so expected values can be
            // worked out from the indices alone.
            riga->poly.append(QPointF(100 * c, 100 * r));
            riga->zgrid.append(r + c);
        }
        m->m_rigaGrid.append(riga);
    }
    // Called once the rows are filled, and again by a test that replaces a row's points, so that
    // the outline follows them.
    m->createClipRegion();
    return m;
}

// Vertex i gets the height 10 * i, so the heights of a resulting part tell which vertices it took
// and in what order.
CTipoMeshRec* triangoli(FinestraMesh& win, const QList<QPointF>& vertici, const QList<std::array<int, 3>>& indici)
{
    auto* m = new CTipoMeshRec(win.piano, &win, CTipoMeshRec::kTriMesh);
    m->m_tipoMesh = CTipoMeshRec::kTriMesh;
    m->vertici = vertici;
    for (int i = 0; i < vertici.size(); ++i)
        m->ztry.append(10 * i);
    for (const auto& t : indici) {
        auto* tri = new TipoTryMesh;
        for (int j = 0; j < 3; ++j)
            tri->pointIndices[j] = t[j];
        m->triMesh.append(tri);
    }
    m->createClipRegion();
    return m;
}

// The test functions build a new window and mesh, run splitMesh on it and compare the parts that
// come back. The grid and triangle makers above give predictable positions and heights, and the
// two functions ending in _data supply the rows for the tests of the same name.
class TestFacceMesh : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void grigliaDueTriangoliPerCellaPerRighe()
    {
        FinestraMesh win;
        CTipoMeshRec* m = griglia(win, 3, 4);
        // Moves the mesh away from the origin so that the expected points show its position being
        // added.
        m->setPosNoSignal(QPointF(1000, 0));
        m->m_meshQuota = 40;
        CSpliFace f(kSpliTriangoli, false);
        const QList<tipoParteSpli> parti = f.splitMesh(m);
        // 3 by 4 points make 2 by 3 cells, and two triangles per cell give 12.
        QCOMPARE(parti.size(), 12);
        auto p = [](int r, int c) { return QPointF(1000 + 100 * c, 100 * r); };
        // The cell is cut along the diagonal from its lower left to its upper right point: the
        // first triangle runs corner, below, right, the second below, opposite, right.
        QCOMPARE(parti.at(0).punti, QList<QPointF>({p(0, 0), p(1, 0), p(0, 1)}));
        QCOMPARE(parti.at(0).quote, QList<double>({0, 1, 1}));
        QCOMPARE(parti.at(1).punti, QList<QPointF>({p(1, 0), p(1, 1), p(0, 1)}));
        QCOMPARE(parti.at(1).quote, QList<double>({1, 2, 1}));
        // The 3 cells of the first row take parts 0 to 5.
        QCOMPARE(parti.at(6).punti.first(), p(1, 0)); // second row of cells
        for (const tipoParteSpli& t : parti) {
            // The mesh elevation stays in quota and is not mixed into the point heights, which
            // still start from 0.
            QCOMPARE(t.quota, 40.0);
            QCOMPARE(t.nome, QString());
            QCOMPARE(t.gruppo, 1);
            // The splitter was made with false as its second argument, and the list still holds
            // three zero coordinates, one per corner.
            QCOMPARE(t.coordTexture, QList<QVector2D>(3));
        }
    }

    void quotaDentroUnGruppo()
    {
        FinestraMesh win;
        auto* gruppo = new CTipoObjRec(win.piano, &win);
        // The parent's 25 and the mesh's own 5 must add up to 30 in the parts.
        gruppo->setQuotaELemento(25);
        CTipoMeshRec* m = griglia(win, 2, 2, gruppo);
        m->m_meshQuota = 5;
        CSpliFace f(kSpliPoligoni, false);
        for (const tipoParteSpli& t : f.splitMesh(m))
            QCOMPARE(t.quota, 30.0);
    }

    void triangoliNelLoroOrdine()
    {
        FinestraMesh win;
        CTipoMeshRec* m = triangoli(win, {QPointF(0, 0), QPointF(100, 0), QPointF(0, 100), QPointF(100, 100)},
                                    {{0, 2, 1}, {1, 2, 3}});
        CSpliFace f(kSpliTriangoli, false);
        const QList<tipoParteSpli> parti = f.splitMesh(m);
        QCOMPARE(parti.size(), 2);
        QCOMPARE(parti.at(0).punti, QList<QPointF>({QPointF(0, 0), QPointF(0, 100), QPointF(100, 0)}));
        // Indices 0, 2, 1 give heights 0, 20, 10: the triangle is neither sorted nor turned round.
        QCOMPARE(parti.at(0).quote, QList<double>({0, 20, 10}));
        QCOMPARE(parti.at(1).quote, QList<double>({10, 20, 30}));
    }

    void textureProiettataSullaPianta_data()
    {
        QTest::addColumn<bool>("grigliaMesh");
        QTest::addColumn<double>("angolo");
        QTest::addColumn<QVector2D>("attesa"); // of the point 150 right of, 50 above the outline's corner
        // The point (150, 150) lies 150 right of and 50 above the corner (0, 200); divided by the
        // texture size of 100 that is (1.5, 0.5).
        QTest::newRow("grid") << true << 0.0 << QVector2D(1.5f, 0.5f);
        QTest::newRow("triangles") << false << 0.0 << QVector2D(1.5f, 0.5f);
        // A quarter turn takes (u, v) to (v, -u) on a grid and to (-v, u) on a triangle list,
        // hence the opposite signs in these two rows.
        QTest::newRow("grid turned a quarter") << true << 90.0 << QVector2D(0.5f, -1.5f);
        QTest::newRow("triangles turned a quarter") << false << 90.0 << QVector2D(-0.5f, 1.5f);
    }
    void textureProiettataSullaPianta()
    {
        QFETCH(bool, grigliaMesh);
        QFETCH(double, angolo);
        QFETCH(QVector2D, attesa);
        FinestraMesh win;
        // outline from (0, 0) to (300, 200): its bottom-left corner is (0, 200)
        CTipoMeshRec* m = nullptr;
        if (grigliaMesh) {
            m = griglia(win, 2, 3);
            // Only the points are replaced; there are still three of them, matching the three
            // heights the row already has. The last one widens the outline to x = 300.
            m->m_rigaGrid.at(1)->poly = QPolygonF({QPointF(0, 200), QPointF(150, 150), QPointF(300, 200)});
            m->createClipRegion();
        } else {
            m = triangoli(win, {QPointF(0, 0), QPointF(300, 200), QPointF(150, 150)}, {{0, 1, 2}});
        }
        m->setMateriale(win.materialeConTexture(100, 100, angolo));
        m->materiale()->textureAttiva = false; // the mesh does not look at it
        CSpliFace f(kSpliTriangoli, true);
        bool trovato = false;
        for (const tipoParteSpli& t : f.splitMesh(m)) {
            for (int i = 0; i < 3; ++i) {
                // In the grid this point is a corner of three triangles, and the coordinate is
                // checked in each of them.
                if (t.punti.at(i) == QPointF(150, 150)) {
                    trovato = true;
                    const QVector2D uv = t.coordTexture.at(i);
                    const QString letta = QStringLiteral("%1 %2").arg(uv.x()).arg(uv.y());
                    // Compared with a tolerance, since turning by an angle can leave small
                    // rounding errors.
                    QVERIFY2((uv - attesa).length() < 1e-5f, qPrintable(letta));
                }
            }
        }
        // Without this the test would pass even if no triangle contained the point.
        QVERIFY(trovato);
    }

    void meshDanneggiateSenzaLetturaOltreLaFine_data()
    {
        // The number selects the branch of the switch in the test, so rows and branches must
        // change together.
        QTest::addColumn<int>("caso");
        QTest::addColumn<int>("parti");
        QTest::addColumn<QString>("avviso");
        const QString righeCorte = QStringLiteral("CSpliFace: griglia con righe corte, 2 celle.*");
        const QString fuori = QStringLiteral("CSpliFace: mesh con 1 triangoli su vertici inesistenti.*");
        // Two rows of 4 points have 3 cells; with 2 points left in one row only the first cell is
        // whole, giving 2 triangles and 2 cells in the warning.
        QTest::newRow("short second row") << 0 << 2 << righeCorte;
        QTest::newRow("heights shorter than the points") << 1 << 2 << righeCorte;
        // A single row encloses no cell, so there are no parts, and no warning is expected either.
        QTest::newRow("one row") << 2 << 0 << QString();
        // There are four vertices, 0 to 3. The triangle naming 7 is dropped and the sound one
        // beside it still comes out.
        QTest::newRow("index past the vertices") << 3 << 1 << fuori;
        QTest::newRow("negative index") << 4 << 1 << fuori;
        QTest::newRow("triangle in a line") << 5 << 1 << QStringLiteral("CSpliFace: mesh con 1 triangoli degeneri.*");
        QTest::newRow("kind unknown") << 6 << 0 << QString();
    }
    void meshDanneggiateSenzaLetturaOltreLaFine()
    {
        QFETCH(int, caso);
        QFETCH(int, parti);
        QFETCH(QString, avviso);
        FinestraMesh win;
        CTipoMeshRec* m = nullptr;
        const QList<QPointF> vertici({QPointF(0, 0), QPointF(100, 0), QPointF(0, 100), QPointF(50, 0)});
        switch (caso) {
        case 0:
            m = griglia(win, 2, 4);
            m->m_rigaGrid.at(1)->poly.resize(2);
            break;
        case 1:
            m = griglia(win, 2, 4);
            m->m_rigaGrid.at(0)->zgrid.resize(2);
            break;
        case 2:
            m = griglia(win, 1, 4);
            break;
        case 3:
            m = triangoli(win, vertici, {{0, 1, 2}, {0, 1, 7}});
            break;
        case 4:
            m = triangoli(win, vertici, {{0, 1, 2}, {-1, 1, 2}});
            break;
        case 5:
            m = triangoli(win, vertici, {{0, 1, 2}, {0, 3, 1}});
            // Vertices 0, 3 and 1 are in line on the plan, but the maker's heights 0, 30 and 10
            // would lift them off it in space. Level heights make the triangle truly degenerate.
            m->ztry = {0, 0, 0, 0};
            break;
        default:
            m = griglia(win, 3, 3);
            // The grid itself is whole, so the unknown kind alone accounts for the empty result.
            m->m_tipoMesh = 7;
            break;
        }
        // Has to be announced before splitMesh runs; Qt Test also fails the test if the announced
        // message never arrives.
        if (!avviso.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(avviso));
        CSpliFace f(kSpliTriangoli, false);
        QCOMPARE(f.splitMesh(m).size(), parti);
        // the group number moves on even for a mesh that gives nothing
        QCOMPARE(f.splitMesh(griglia(win, 2, 2)).last().gruppo, 2);
    }
};

TAVEM_TEST(TestFacceMesh)

} // namespace
} // namespace tst_facce_mesh

#include "tst_facce_mesh.moc"
