// Grid meshes of the toolbox: a profile swept along an upright path (rows, columns,
// mitred corners, refusals), the steps a generator fills a grid with, and the line
// intersection the mitres use.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globalrecords.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/rigagridqobject.h"
#include "scene/scene.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace tst_tubaggio {
namespace {

using PrompterTubaggio = tavemtest::PrompterProva;

// A document with one plane already in the scene and in mainHdl, ready to carry a path and the
// mesh swept along it.
class FinestraTubaggio : public MainWindow
{
public:
    FinestraTubaggio()
    {
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        mainHdl.append(piano);
        pnAtt = 0;
    }
    // The plane is passed as the path's parent, so the path becomes one of the plane's child items
    // and is owned by it; rifiuti() counts on that extra child. The points are in the path's own
    // coordinates, and a test that wants an offset sets the position afterwards.
    CTipoSolSpezRec* percorso(const QPolygonF& punti, bool chiuso)
    {
        auto* p = new CTipoSolSpezRec(punti, piano);
        p->setMyDocument(this);
        p->setChiuso(chiuso);
        return p;
    }
    CTipoLucRec* piano = nullptr;
};

// Four distinct corners, the first not repeated, so the mesh gets four columns. Columns 0 and 3
// have first coordinate 0 and therefore lie at the path's own height, while columns 1 and 2 have
// 10.
const QPolygonF kQuadrato({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10), QPointF(0, 10)});

// Plan position and height of a grid vertex, as one point.
struct Vertice {
    qreal x, y, z;
};
// Plan position and height sit in two parallel lists of the row, poly and zgrid, and the same
// column must exist in both. Mind the order of the arguments: column first, then row.
Vertice vertice(const CTipoMeshRec* mesh, int col, int riga)
{
    const RigaGridQObject* r = mesh->m_rigaGrid.at(riga);
    return {r->poly.at(col).x(), r->poly.at(col).y(), r->zgrid.at(col)};
}

class TestTubaggio : public QObject
{
    Q_OBJECT

private slots:
    // An open path of two vertices: one ring at each end, the profile's first coordinate
    // down the plane (height -a) and its second, flipped, across it (plan y).
    void percorsoAperto()
    {
        FinestraTubaggio win;
        CTipoSolSpezRec* p = win.percorso(QPolygonF({QPointF(0, 0), QPointF(100, 0)}), false);
        // The offset is there to show where it ends up. The vertices checked below stay in the
        // path's own coordinates, as if it stood at the origin, and the shift appears in the
        // mesh's position and height instead.
        p->setPos(5, 7);
        CTipoMeshRec* mesh = utility::CreaTubaggioVerticale(kQuadrato, p, &win);
        QVERIFY(mesh);
        QCOMPARE(mesh->parentItem(), win.piano);
        QCOMPARE(mesh->m_tipoMesh, CTipoMeshRec::kGridMesh);
        QCOMPARE(mesh->numPartiY, 2);
        QCOMPARE(mesh->numPartiX, 4);
        QCOMPARE(mesh->m_rigaGrid.size(), 2);
        for (int riga = 0; riga < 2; ++riga) {
            QCOMPARE(mesh->m_rigaGrid.at(riga)->poly.size(), 4);
            for (int col = 0; col < 4; ++col) {
                // For column 2 of row 1 the profile corner (10, 10) at path vertex (100, 0) gives
                // x 100, y -10 and z -10.
                const Vertice v = vertice(mesh, col, riga);
                QCOMPARE(v.x, riga * 100.0);
                QCOMPARE(v.y, -kQuadrato.at(col).y());
                QCOMPARE(v.z, -kQuadrato.at(col).x());
            }
        }
        // The path's x offset of 5 remains a plan position. Its y offset of 7 runs down the
        // upright plane, so it turns into the height -7 and leaves the plan y at 0.
        QCOMPARE(mesh->pos(), QPointF(5, 0));
        QCOMPARE(mesh->m_meshQuota, -7.0);
        QVERIFY(mesh->flags() & QGraphicsItem::ItemIsSelectable);
        // No other item of the scene may stand higher than the new mesh.
        QCOMPARE(mesh->zValue(), win.getScene()->zValueMassimo());
    }

    // A closed profile gets a last column repeating the first, and not a sixth one.
    void profiloChiuso()
    {
        FinestraTubaggio win;
        CTipoSolSpezRec* p = win.percorso(QPolygonF({QPointF(0, 0), QPointF(100, 0)}), false);
        QPolygonF chiuso = kQuadrato;
        // Repeating the first corner closes the profile, making five points out of four.
        chiuso << kQuadrato.first();
        CTipoMeshRec* mesh = utility::CreaTubaggioVerticale(chiuso, p, &win);
        QVERIFY(mesh);
        QCOMPARE(mesh->numPartiX, 5);
        // Both lists are compared because a seam that meets in plan could still be open in height.
        for (const RigaGridQObject* r : std::as_const(mesh->m_rigaGrid)) {
            QCOMPARE(r->poly.size(), 5);
            QCOMPARE(r->poly.last(), r->poly.first());
            QCOMPARE(r->zgrid.last(), r->zgrid.first());
        }
    }

    // A closed rectangle: five rows, the last the first again, each corner ring on the
    // corner's bisector; three vertices in line leave the middle ring square to the path.
    void angoli_data()
    {
        QTest::addColumn<QPolygonF>("percorso");
        QTest::addColumn<bool>("chiuso");
        QTest::addColumn<int>("righe");
        QTest::addColumn<bool>("mitra");
        // The path lists its four corners once; the closing side comes from the flag, so the rows
        // are 4 + 1 = 5. The open path below has one row for each of its three vertices.
        QTest::newRow("closed rectangle")
            << QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, -50), QPointF(0, -50)}) << true << 5 << true;
        QTest::newRow("three in line") << QPolygonF({QPointF(0, 0), QPointF(50, 0), QPointF(100, 0)}) << false << 3
                                       << false;
    }
    void angoli()
    {
        QFETCH(QPolygonF, percorso);
        QFETCH(bool, chiuso);
        QFETCH(int, righe);
        QFETCH(bool, mitra);
        FinestraTubaggio win;
        CTipoMeshRec* mesh = utility::CreaTubaggioVerticale(kQuadrato, win.percorso(percorso, chiuso), &win);
        QVERIFY(mesh);
        QCOMPARE(mesh->numPartiY, righe);
        if (chiuso) {
            // The last row must equal the first exactly, in plan and in height, or the tube would
            // not close on itself.
            QCOMPARE(mesh->m_rigaGrid.last()->poly, mesh->m_rigaGrid.first()->poly);
            QCOMPARE(mesh->m_rigaGrid.last()->zgrid, mesh->m_rigaGrid.first()->zgrid);
        }
        // The loop follows the path's vertices, not the mesh's rows, so the extra closing row is
        // left to the comparison above.
        for (int k = 0; k < int(percorso.size()); ++k) {
            // The path vertex read upright: plan x, height -y.
            const QPointF pk(percorso.at(k).x(), -percorso.at(k).y());
            for (int col = 0; col < kQuadrato.size(); ++col) {
                const qreal a = kQuadrato.at(col).x();
                const Vertice v = vertice(mesh, col, k);
                const qreal dx = v.x - pk.x();
                const qreal dy = v.z - pk.y();
                // At a right-angled corner a mitred vertex is a away from both sides, so it moves
                // by a along each axis: for a = 10, dx and dy both measure 10. Their signs change
                // from corner to corner, hence the absolute values.
                if (mitra) {
                    // qFuzzyCompare is relative and has no tolerance around zero, and a is 0 for
                    // two of the columns; adding 1 to both sides gives it a usable scale.
                    QVERIFY2(qFuzzyCompare(1 + std::abs(dx), 1 + a) && qFuzzyCompare(1 + std::abs(dy), 1 + a),
                             qPrintable(QStringLiteral("row %1 col %2: %3 %4").arg(k).arg(col).arg(dx).arg(dy)));
                } else if (k == 1) {
                    // With no bend there is no shift along the path: the vertex for a = 10 lies
                    // straight below the path vertex, at dx 0 and dy -10.
                    QCOMPARE(dx, 0.0);
                    QCOMPARE(dy, -a);
                }
            }
        }
    }

    void rifiuti_data()
    {
        QTest::addColumn<QPolygonF>("percorso");
        QTest::addColumn<int>("puntiProfilo");
        QTest::newRow("path of one vertex") << QPolygonF({QPointF(0, 0)}) << 4;
        QTest::newRow("empty profile") << QPolygonF({QPointF(0, 0), QPointF(100, 0)}) << 0;
        // One point more than kMaxPunti is the smallest count that has to be refused.
        QTest::newRow("profile past the limit") << QPolygonF({QPointF(0, 0), QPointF(100, 0)}) << kMaxPunti + 1;
    }
    void rifiuti()
    {
        QFETCH(QPolygonF, percorso);
        QFETCH(int, puntiProfilo);
        // Declared before the window, so it is destroyed after it.
        PrompterTubaggio prompter;
        FinestraTubaggio win;
        QPolygonF profilo;
        // The zigzag (0, 0), (1, 1), (2, 0) and so on keeps neighbouring points distinct, which
        // leaves the count as the one thing to object to. A count of 0 leaves the profile empty.
        for (int i = 0; i < puntiProfilo; ++i)
            profilo << QPointF(i, i % 2);
        // Counted before the path is created, since the path itself adds one child. A half-built
        // mesh left on the plane would make it two.
        const int figli = int(win.piano->childItems().size());
        QVERIFY(!utility::CreaTubaggioVerticale(profilo, win.percorso(percorso, false), &win));
        QCOMPARE(prompter.avvisi.size(), 1);
        QCOMPARE(int(win.piano->childItems().size()), figli + 1);   // only the path
    }

    // A generator's grid: rows of zeros, vertices written and read back, indexes outside
    // the grid refused, and the finished mesh stacked on top, borderless and selectable.
    void grigliaDelGeneratore()
    {
        FinestraTubaggio win;
        // Created with another mesh type, so that the check for kGridMesh below proves initMesh
        // sets it.
        auto* mesh = new CTipoMeshRec(win.piano, nullptr, CTipoMeshRec::kTriMesh);
        utility::initMesh(mesh, 12, 3, 2, 3);
        QCOMPARE(mesh->myDocument(), static_cast<MainWindow*>(&win));
        QCOMPARE(mesh->m_meshQuota, 12.0);
        QCOMPARE(mesh->m_tipoMesh, CTipoMeshRec::kGridMesh);
        QCOMPARE(mesh->numPartiX, 3);
        QCOMPARE(mesh->numPartiY, 2);
        QCOMPARE(mesh->m_rigaGrid.size(), 2);
        for (const RigaGridQObject* r : std::as_const(mesh->m_rigaGrid)) {
            // Each row has its full width from the start, with poly and zgrid of equal length.
            QCOMPARE(r->poly, QPolygonF(3, QPointF(0, 0)));
            QCOMPARE(r->zgrid, QList<double>(3, 0.0));
        }
        // Column 2 of row 1 is the last valid vertex of a grid with three columns and two rows.
        utility::setElementMesh(mesh, 2, 1, QPointF(5, 6), 7);
        utility u;
        qreal z = -1;
        QCOMPARE(u.getElementMesh(mesh, 2, 1, z), QPointF(5, 6));
        QCOMPARE(z, 7.0);

        // The expected warning has to be announced before the call that emits it, once for each
        // warning. The test also fails if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("outside the grid")));
        utility::setElementMesh(mesh, 3, 1, QPointF(9, 9), 9);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("outside the grid")));
        // Row 2 is one past the end. The refused read returns the origin and also resets z, which
        // still held 7 from the good read.
        QCOMPARE(u.getElementMesh(mesh, 0, 2, z), QPointF(0, 0));
        QCOMPARE(z, 0.0);
        // The refused write to column 3 must not have widened the row.
        QCOMPARE(mesh->m_rigaGrid.at(1)->poly.size(), 3);

        // Read before closeMesh, which raises the mesh by 0.1 over the highest item and so changes
        // this maximum.
        const qreal prima = win.getScene()->zValueMassimo();
        utility::closeMesh(mesh);
        QCOMPARE(mesh->zValue(), prima + 0.1);
        QCOMPARE(win.getScene()->zValueMassimo(), prima + 0.1);
        QVERIFY(!mesh->bordiVisibili());
        QVERIFY(mesh->flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(!mesh->boundingRect().isEmpty());
    }

    void intersezione_data()
    {
        QTest::addColumn<QList<double>>("punti");   // a1, a2, b1, b2 as x, y, z each
        QTest::addColumn<bool>("trovata");
        QTest::addColumn<QList<double>>("attesa");
        // Where the lines cross in plan, at (5, 0), the first has height 5 and the second 4; the
        // expected height is their mean, 4.5. In the slanted case 5 and 2 give 3.5.
        QTest::newRow("square lines") << QList<double>{0, 0, 0, 10, 0, 10, 5, -5, 4, 5, 5, 4} << true
                                      << QList<double>{5, 0, 4.5};
        QTest::newRow("slanted, z along y") << QList<double>{0, 0, 0, 10, 10, 10, 0, 10, 2, 10, 0, 2} << true
                                            << QList<double>{5, 5, 3.5};
        QTest::newRow("parallel") << QList<double>{0, 0, 0, 10, 0, 0, 0, 5, 0, 10, 5, 0} << false
                                  << QList<double>{-1, -1, -1};
    }
    void intersezione()
    {
        QFETCH(QList<double>, punti);
        QFETCH(bool, trovata);
        QFETCH(QList<double>, attesa);
        tPunto p[4];
        // Point i starts at index 3 * i: b1, with i = 2, takes the values 6 to 8.
        for (int i = 0; i < 4; ++i)
            p[i] = tPunto{punti.at(3 * i), punti.at(3 * i + 1), punti.at(3 * i + 2)};
        // The parallel case expects these -1 values back, so a failed search must leave the result
        // untouched.
        tPunto r{-1, -1, -1};
        QCOMPARE(TrovaIntersezione(p[0], p[1], p[2], p[3], r), trovata);
        QCOMPARE(r.x, attesa.at(0));
        QCOMPARE(r.y, attesa.at(1));
        QCOMPARE(r.z, attesa.at(2));
    }
};

TAVEM_TEST(TestTubaggio)

} // namespace
} // namespace tst_tubaggio

#include "tst_tubaggio.moc"
