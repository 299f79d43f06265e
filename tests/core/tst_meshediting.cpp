// Building and editing meshes: the lattice of a quadrilateral, heights from a slope,
// triangles with vertex reuse, the grid turned into triangles (refused for an irregular
// grid), the cut along a segment with its messages and its one undo, vertex deletion;
// and how a mesh draws, snaps and fills its panel values.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposegrec.h"
#include "elements/rigagridqobject.h"
#include "elements/tipotrymesh.h"
#include "scene/scene.h"
#include "styles/ctipofill.h"
#include "tests/testrunner.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <cmath>

namespace tst_meshediting {
namespace {

// An absolute tolerance for a height expected to be zero: the relative comparison behind QCOMPARE
// for floating-point values accepts next to nothing but an exact zero there.
constexpr qreal kVicino = 1e-9;

// Stores each alert's text in a list instead of showing it, so a test runs on without a user and
// can then check which messages came, or that none did.
class PrompterMesh : public Prompter
{
public:
    void alert(const QString& message) override { avvisi << message; }
    QStringList avvisi;
};

// A main window with one floor of its own, on which the tests place their meshes, and with the
// recording prompter installed for as long as the window lives.
class FinestraMesh : public MainWindow
{
public:
    FinestraMesh()
    {
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        mainHdl.append(piano);
        // The index is looked up after the append rather than taken as 0, so it holds even if the
        // window already has floors of its own.
        pnAtt = int(mainHdl.indexOf(piano));
        // A pointer to a member is handed out here, which ties the installation to this window's
        // lifetime and makes the destructor's reset necessary.
        Prompter::install(&prompter);
        modoDisegno = false;
        // The meshes' kind button lets meshes be picked.
        if (auto* mesh = findChild<QToolButton*>(QStringLiteral("toolButton_Mesh"))) {
            // Checkable comes first, because Qt ignores setChecked() on a button that is not
            // checkable.
            mesh->setCheckable(true);
            mesh->setChecked(true);
        }
    }
    // The prompter is uninstalled while it still exists: members are destroyed after this body but
    // before the MainWindow base, whose own destruction would otherwise run with a dangling
    // prompter.
    ~FinestraMesh() override { Prompter::install(nullptr); }

    // Builds one triangle mesh on the floor from polygons of at least three points, reading the
    // first three of each. All heights are 0, and the corners double as their own winding
    // reference. Vertex reuse is on, so two triangles with a common edge give 4 vertices, not 6.
    CTipoMeshRec* triangoli(const QList<QPolygonF>& lista)
    {
        auto* m = new CTipoMeshRec(piano, this, CTipoMeshRec::kTriMesh);
        for (const QPolygonF& t : lista)
            CTipoMeshRec::addTriangle(m, t[0], t[1], t[2], 0, 0, 0, t[0], t[1], t[2], true);
        m->createClipRegion();
        m->setSelectableMovable();
        return m;
    }

    // Lists the floor's meshes that are not marked deleted. The filter matters because a mesh
    // replaced by a cut stays in memory with its deleted mark, ready for undo to bring it back.
    QList<CTipoMeshRec*> meshVive() const
    {
        QList<CTipoMeshRec*> lista;
        for (QGraphicsItem* figlio : piano->childItems()) {
            auto* m = dynamic_cast<CTipoMeshRec*>(figlio);
            if (m && !m->deleted())
                lista.append(m);
        }
        return lista;
    }

    CTipoLucRec* piano = nullptr;
    PrompterMesh prompter;
};

// The outline starts at the top right corner and closes on it. The lattice rows therefore start
// from its second point: row 0 runs from (0, 0) to (200, 0), row 1 from (0, 100) to (200, 100).
const QPolygonF kQuadrilatero({{200, 0}, {0, 0}, {0, 100}, {200, 100}, {200, 0}});
// Compared with the recorded alert character by character, so a change to the wording has to be
// made here and where the message is raised.
const QString kNonAttraversa = QStringLiteral(
    "Non è possibilie Tagliare la Trimesh perchè il segmento di taglio non l'attraversa completamente!");

// Copies the three vertex indices of each triangle into plain lists, so that one comparison covers
// the order of the triangles and the order of the corners within each.
QList<QList<int>> indici(const CTipoMeshRec& m)
{
    QList<QList<int>> lista;
    for (const TipoTryMesh* t : m.triMesh)
        lista << QList<int>({t->pointIndices[0], t->pointIndices[1], t->pointIndices[2]});
    return lista;
}

// Counts the pixels whose red, green and blue equal those of the colour exactly. Alpha is left out
// of the comparison, and a blended edge pixel does not count.
int pixelColore(const QImage& img, QRgb colore)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qRed(img.pixel(x, y)) == qRed(colore) && qGreen(img.pixel(x, y)) == qGreen(colore)
                         && qBlue(img.pixel(x, y)) == qBlue(colore)
                     ? 1
                     : 0;
    return n;
}

// Calls the mesh's paint() directly, without a view, on a white image. The 20 pixel margin leaves
// room for lines on the border of the 200 by 100 test outline; mesh point (x, y) lands on pixel (x
// + 20, y + 20).
QImage dipingi(CTipoMeshRec* m)
{
    QImage img(240, 140, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.translate(20, 20);
    QStyleOptionGraphicsItem opzioni;
    m->paint(&p, &opzioni, nullptr);
    return img;
}

class TestMeshEditing : public QObject
{
    Q_OBJECT

private slots:
    void latticeOfAQuadrilateral()
    {
        // The model lends its settings to the mesh built from an outline. Two parts by one over
        // 200 by 100 give two rows of three points, 100 apart.
        CTipoMeshRec modello(nullptr, nullptr, CTipoMeshRec::kGridMesh);
        modello.numPartiX = 2;
        modello.numPartiY = 1;
        CTipoMeshRec griglia(kQuadrilatero, &modello, nullptr);
        QCOMPARE(griglia.m_rigaGrid.size(), 2);
        QCOMPARE(griglia.m_rigaGrid[0]->poly, QPolygonF({{0, 0}, {100, 0}, {200, 0}}));
        QCOMPARE(griglia.m_rigaGrid[1]->poly, QPolygonF({{0, 100}, {100, 100}, {200, 100}}));

        // Changing the model now leaves the grid built above as it is, which is why that grid can
        // still be converted further down.
        modello.m_tipoMesh = CTipoMeshRec::kTriMesh;
        CTipoMeshRec tri(kQuadrilatero, &modello, nullptr);
        QCOMPARE(tri.vertici.size(), 6);
        // With the vertices numbered along the rows, 0 to 2 on top and 3 to 5 below, each cell is
        // split along the diagonal from its top right to its bottom left: 1-3 in the first cell,
        // 2-4 in the second.
        QCOMPARE(indici(tri), QList<QList<int>>({{0, 1, 3}, {1, 4, 3}, {1, 2, 4}, {2, 5, 4}}));

        // The same grid converted gives the same triangles.
        QVERIFY(griglia.convertiMeshinTriMesh());
        QCOMPARE(indici(griglia), indici(tri));
        QCOMPARE(griglia.vertici, tri.vertici);
    }

    void heightsFromTheSlope_data()
    {
        QTest::addColumn<qreal>("pendenza");
        QTest::addColumn<qreal>("altezza");
        QTest::newRow("rising") << 45.0 << 100.0;
        QTest::newRow("falling") << -45.0 << -100.0;
    }
    // The reference line lies on row 0, so that row stays at height 0. Row 1 is 100 away from it,
    // and the tangent of 45 degrees is 1, hence 100 for the rising slope and -100 for the falling
    // one.
    void heightsFromTheSlope()
    {
        QFETCH(qreal, pendenza);
        QFETCH(qreal, altezza);
        CTipoMeshRec modello(nullptr, nullptr, CTipoMeshRec::kGridMesh);
        modello.numPartiX = 2;
        modello.numPartiY = 1;
        modello.pendenzaSol = pendenza;
        CTipoMeshRec m(kQuadrilatero, &modello, nullptr);
        m.calcolaAltezzeVertici(QPointF(0, 0), QPointF(200, 0));
        QVERIFY(std::abs(m.m_rigaGrid[0]->zgrid[1]) < kVicino);
        QVERIFY(std::abs(m.m_rigaGrid[1]->zgrid[1] - altezza) < 1e-9);
    }

    // The calls build on one another, so their order matters: each count includes what the earlier
    // calls left in the mesh.
    void trianglesReuseVertices()
    {
        CTipoMeshRec m(nullptr, nullptr, CTipoMeshRec::kTriMesh);
        const QPointF a(0, 0), b(10, 0), c(0, 10);
        CTipoMeshRec::addTriangle(&m, a, b, c, 0, 0, 0, a, b, c, true);
        CTipoMeshRec::addTriangle(&m, a, b, c, 0, 0, 0, a, b, c, true);
        QCOMPARE(m.vertici.size(), 3);
        QCOMPARE(m.triMesh.size(), 2);
        // Same place, other height: another vertex.
        CTipoMeshRec::addTriangle(&m, a, b, c, 5, 0, 0, a, b, c, true);
        // Corner a at height 5 is new, while b and c at height 0 are found again: 3 + 1 = 4
        // vertices.
        QCOMPARE(m.vertici.size(), 4);
        // Two equal corners: no triangle with reuse, three new corners without.
        CTipoMeshRec::addTriangle(&m, a, a, c, 0, 0, 0, a, b, c, true);
        // With reuse, both equal corners would resolve to the same vertex, so the triangle is
        // dropped and the count stays at 3.
        QCOMPARE(m.triMesh.size(), 3);
        CTipoMeshRec::addTriangle(&m, a, a, c, 0, 0, 0, a, b, c, false);
        QCOMPARE(m.triMesh.size(), 4);
        // Without reuse no search is made, and the three corners are added even though they
        // already exist: 4 + 3 = 7.
        QCOMPARE(m.vertici.size(), 7);
        // The reference sense decides the winding.
        CTipoMeshRec::addTriangle(&m, a, b, c, 0, 0, 0, a, c, b, true);
        // The reference a, c, b runs the opposite way to a, b, c, so the last two indices are
        // swapped: 0, 1, 2 is stored as 0, 2, 1.
        QCOMPARE(indici(m).last(), QList<int>({0, 2, 1}));
    }

    // A single row has no second row to form cells with. The refusal has to come before anything
    // is changed: the kind, the row and the empty triangle list are as they were.
    void irregularGridIsRefused()
    {
        FinestraMesh win;
        auto* m = new CTipoMeshRec(win.piano, &win, CTipoMeshRec::kGridMesh);
        auto* riga = new RigaGridQObject;
        riga->poly = QPolygonF({{0, 0}, {10, 0}, {20, 0}});
        riga->zgrid = {0, 0, 0};
        m->m_rigaGrid.append(riga);
        QVERIFY(!m->convertiMeshinTriMesh());
        QCOMPARE(win.prompter.avvisi, QStringList({QStringLiteral("Errore: mesh irregolare")}));
        QCOMPARE(m->m_tipoMesh, CTipoMeshRec::kGridMesh);
        QCOMPARE(m->m_rigaGrid.size(), 1);
        QVERIFY(m->triMesh.isEmpty());
    }

    void cutSplitsTheTriangleInOneUndo()
    {
        FinestraMesh win;
        CTipoMeshRec* m = win.triangoli({QPolygonF({{0, 0}, {10, 0}, {0, 10}})});
        // Heights follow the vertex order: 0 at (0, 0), 10 at (10, 0) and 20 at (0, 10).
        m->ztry = {0, 10, 20};
        // The segment starts and ends outside the triangle. It enters at (5, 0) and leaves through
        // the slanting side at (5, 5), so a quadrilateral remains on the left and a triangle on
        // the right.
        auto* seg = new CTipoSegRec(QLineF(5, -5, 5, 20), win.piano, &win);
        win.ritaglia(win.piano, win.piano, win.piano, seg, true);
        QVERIFY(m->deleted());
        const QList<CTipoMeshRec*> pezzi = win.meshVive();
        QCOMPARE(pezzi.size(), 2);
        QList<int> conteggi;
        for (CTipoMeshRec* p : pezzi)
            conteggi << int(p->triMesh.size());
        // Sorted because the order in which the pieces are found does not matter here: the right
        // piece has one triangle, the left one two.
        std::sort(conteggi.begin(), conteggi.end());
        QCOMPARE(conteggi, QList<int>({1, 2}));
        // The crossing at (5, 0) carries the height half way along the bottom edge.
        bool trovato = false;
        // Halfway between the heights 0 and 10 the expected value is 5. One piece carrying it is
        // enough for the check.
        for (CTipoMeshRec* p : pezzi)
            for (int i = 0; i < p->vertici.size(); ++i)
                trovato = trovato || (QLineF(p->vertici[i], QPointF(5, 0)).length() < 1e-9 && qFuzzyCompare(p->ztry[i], 5));
        QVERIFY(trovato);
        // A single undo has to bring the original back and take both pieces away, so the live list
        // holds the original mesh alone.
        win.undoStack->undo();
        QCOMPARE(win.meshVive(), QList<CTipoMeshRec*>({m}));
    }

    void cutsThatChangeNothing_data()
    {
        QTest::addColumn<QLineF>("taglio");
        QTest::addColumn<bool>("avviso");
        // The start (5, 2) is inside, since 5 + 2 is less than 10, so the segment crosses the
        // outline once and the user is told. The other row stays wholly to the right of the
        // triangle and is passed over in silence.
        QTest::newRow("starts inside") << QLineF(5, 2, 5, 20) << true;
        QTest::newRow("misses") << QLineF(50, -5, 50, 20) << false;
    }
    void cutsThatChangeNothing()
    {
        QFETCH(QLineF, taglio);
        QFETCH(bool, avviso);
        FinestraMesh win;
        CTipoMeshRec* m = win.triangoli({QPolygonF({{0, 0}, {10, 0}, {0, 10}})});
        const QList<QPointF> vertici = m->vertici;
        QVERIFY(!m->TagliaTrimesh(win.piano, win.piano, taglio));
        QCOMPARE(win.prompter.avvisi.isEmpty(), !avviso);
        if (avviso)
            QCOMPARE(win.prompter.avvisi.first(), kNonAttraversa);
        QCOMPARE(win.meshVive(), QList<CTipoMeshRec*>({m}));
        QCOMPARE(m->vertici, vertici);
        // A cut that did nothing must not leave an empty step for the user to undo.
        QCOMPARE(win.undoStack->count(), 0);
    }

    // The segment covers the bottom edge from end to end, so the whole triangle lies on one side
    // of it. The cut still counts as done, but the other side has no triangles and must not become
    // a mesh.
    void cutAlongAnOuterEdgeAddsNoEmptyMesh()
    {
        FinestraMesh win;
        CTipoMeshRec* m = win.triangoli({QPolygonF({{0, 0}, {10, 0}, {0, 10}})});
        QVERIFY(m->TagliaTrimesh(win.piano, win.piano, QLineF(-5, 0, 20, 0)));
        const QList<CTipoMeshRec*> pezzi = win.meshVive();
        QCOMPARE(pezzi.size(), 1);
        QCOMPARE(pezzi.first()->triMesh.size(), 1);
    }

    void refusedCutLeavesTheGridInPlace()
    {
        FinestraMesh win;
        CTipoMeshRec modello(nullptr, nullptr, CTipoMeshRec::kGridMesh);
        modello.numPartiX = 2;
        modello.numPartiY = 1;
        // A wedge: its rows run from (0, 0) to (200, 0) and from (0, 10) to (200, 100).
        auto* griglia = new CTipoMeshRec(QPolygonF({{200, 0}, {0, 0}, {0, 10}, {200, 100}}), &modello, win.piano);
        griglia->setMyDocument(&win);
        griglia->createClipRegion();
        // The segment crosses the outline twice through the empty corner of the wedge.
        auto* seg = new CTipoSegRec(QLineF(-10, 80, 30, 110), win.piano, &win);
        win.ritaglia(win.piano, win.piano, win.piano, seg, true);
        QCOMPARE(win.meshVive(), QList<CTipoMeshRec*>({griglia}));
        QCOMPARE(griglia->m_tipoMesh, CTipoMeshRec::kGridMesh);
        QVERIFY(griglia->triMesh.isEmpty());
        QVERIFY(!griglia->deleted());
    }

    void vertexDeletionKeepsFourVertices()
    {
        FinestraMesh win;
        CTipoMeshRec* m = win.triangoli({QPolygonF({{0, 0}, {10, 0}, {0, 10}}), QPolygonF({{10, 0}, {10, 10}, {0, 10}})});
        QCOMPARE(m->vertici.size(), 4);
        // Index 1 is (10, 0), a corner of both triangles. The mesh is already down to four
        // vertices, so the request changes nothing.
        m->vertexList = {1};
        m->deleteTriMeshVertex();
        QCOMPARE(m->vertici.size(), 4);
        QCOMPARE(m->triMesh.size(), 2);
    }

    void paintingShowsWhatIsAskedFor()
    {
        FinestraMesh win;
        CTipoMeshRec modello(nullptr, nullptr, CTipoMeshRec::kGridMesh);
        modello.numPartiX = 2;
        modello.numPartiY = 1;
        auto* m = new CTipoMeshRec(kQuadrilatero, &modello, win.piano);
        m->setMyDocument(&win);
        m->setPen(QPen(Qt::blue));
        // The outline is hidden for the first picture, so the red pixels counted there come from
        // the lattice.
        m->setBordiVisibili(false);
        m->createClipRegion();
        m->creaRegioneClip();
        m->setSelectableMovable();
        m->setSelected(true);
        // Without a fill: no image, no tint, the lattice in red.
        QImage img = dipingi(m);
        QVERIFY(m->immagine().isNull());
        QVERIFY(m->regioneClip().isEmpty());
        QVERIFY(pixelColore(img, qRgb(255, 0, 0)) > 0);
        int grigi = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                // A pixel with three equal channels below 255 is a grey, which a tint over the
                // white background would leave. Plain white is excluded by the last condition.
                grigi += qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) < 255 ? 1 : 0;
            }
        QCOMPARE(grigi, 0);
        // Lattice hidden, outline shown: only the outline's pixels, none at the middle
        // column of the lattice.
        m->setSelected(false);
        m->setReticoloVisibile(false);
        m->setBordiVisibili(true);
        img = dipingi(m);
        // This pixel is mesh point (100, 50), on the lattice's middle column. A line in the blue
        // pen would lower its red channel below 255.
        const QRgb centro = img.pixel(20 + 100, 20 + 50);
        QCOMPARE(qRed(centro), 255);
        // Mesh point (100, 0) lies on the top edge. Comparing blue with red, instead of asking for
        // pure blue, also accepts a line softened by antialiasing.
        QVERIFY(qBlue(img.pixel(20 + 100, 20)) > qRed(img.pixel(20 + 100, 20)));
    }

    void fillImageIsCapped()
    {
        FinestraMesh win;
        win.gPOF.scalaNaturale = 100;
        CTipoMeshRec modello(nullptr, nullptr, CTipoMeshRec::kGridMesh);
        modello.numPartiX = 1;
        modello.numPartiY = 1;
        // A kilometre of terrain.
        auto* m = new CTipoMeshRec(QPolygonF({{100000, 0}, {0, 0}, {0, 50000}, {100000, 50000}}), &modello, win.piano);
        m->setMyDocument(&win);
        // The fill is needed for the test to mean anything, since a mesh without one has no image
        // to measure.
        auto* fill = new CTipoFillBitmap(&win);
        m->setfill(fill);
        m->createClipRegion();
        m->creaImmagine();
        QVERIFY(m->immagine().width() <= CTipoMeshRec::kLatoMassimoImmagine);
        QVERIFY(m->immagine().height() <= CTipoMeshRec::kLatoMassimoImmagine);
        // Both sides must shrink by the same factor: the terrain is 100000 by 50000, so the ratio
        // stays 2, with a small allowance for rounding to whole pixels.
        QVERIFY(std::abs(m->immagine().width() / qreal(m->immagine().height()) - 2) < 0.01);
    }

    void gridPointsSnapTrianglesDoNot()
    {
        FinestraMesh win;
        win.gPOG.aggancioVertici = true;
        CTipoMeshRec modello(nullptr, nullptr, CTipoMeshRec::kGridMesh);
        modello.numPartiX = 2;
        modello.numPartiY = 1;
        auto* griglia = new CTipoMeshRec(kQuadrilatero, &modello, win.piano);
        griglia->setMyDocument(&win);
        griglia->setPos(500, 300);
        TipoSelezione tipo = kNulla;
        // Vertex (0, 0) is at (500, 300) in the scene, about 0.64 from this point and so within
        // the distance of 1 passed to findSnap(), which overwrites both the point and the kind.
        QPointF p(500.5, 299.6);
        QVERIFY(griglia->findSnap(tipo, QPointF(), p, 1));
        QCOMPARE(p, QPointF(500, 300));
        QCOMPARE(tipo, kEstremo1);
        CTipoMeshRec* tri = win.triangoli({QPolygonF({{0, 0}, {10, 0}, {0, 10}})});
        // About 0.14 from the corner at (0, 0), well within the same distance, so the refusal is
        // due to the kind of mesh and not to how far away it is.
        p = QPointF(0.1, 0.1);
        QVERIFY(!tri->findSnap(tipo, QPointF(), p, 1));
    }

    // One selected mesh fills the panel with its own values. With two, the fields go blank and the
    // label becomes the generic one, even though these two meshes have the same shape and heights.
    void panelValuesOfTwoMeshes()
    {
        FinestraMesh win;
        CTipoMeshRec* a = win.triangoli({QPolygonF({{0, 0}, {10, 0}, {0, 10}})});
        CTipoMeshRec* b = win.triangoli({QPolygonF({{50, 0}, {60, 0}, {50, 10}})});
        a->setSelected(true);
        ValoriPaginaMesh v = CTipoMeshRec::valoriPagina(&win);
        QCOMPARE(v.tipoSelezione, win.stSingolo);
        QVERIFY(!v.quota.isEmpty());
        b->setSelected(true);
        // The values are asked for again because the earlier result describes the selection as it
        // was then.
        v = CTipoMeshRec::valoriPagina(&win);
        QCOMPARE(v.tipoSelezione, QStringLiteral("selezione"));
        QVERIFY(v.quota.isEmpty() && v.pendenza.isEmpty() && v.righe.isEmpty() && v.colonne.isEmpty());
        QCOMPARE(v.dialRotazione, 270);
    }
};

TAVEM_TEST(TestMeshEditing)

} // namespace
} // namespace tst_meshediting

#include "tst_meshediting.moc"
