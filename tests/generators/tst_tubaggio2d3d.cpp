// The 2D-to-3D converter's solids: the section of a table row, the rings of a path read
// as a plan or as an elevation with their mitres, and the mesh, caps and fill face that
// drawn elements become; the sweep's line intersection.
#include "generators/dialogsuperpipe.h"
#include "generators/tubaggio2d3d.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/rigagridqobject.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tst_tubaggio2d3d {
namespace {

// Converts elements drawn on a page into solids and compares the resulting rings, point by point,
// with known coordinates. Each test works in a fresh window: tubaggio loads a section into a
// converter, nuovo prepares an element on the page piano, and converti fills a list with the items
// it made. Other tests skip the drawing and call the static anelli or TrovaIntersezione directly.
// An element's thickness picks the table index that holds its section, so a test must set the two
// to match.
class FinestraTubi : public FinestraPagina
{
public:
    // pnAtt must hold the index of piano, the page the tests draw on; indexOf gives -1 if the list
    // lacks it.
    FinestraTubi() { pnAtt = int(mainHdl.indexOf(piano)); }
    template <class T>
    T* nuovo(T* e)
    {
        e->setMyDocument(this);
        e->setSelectableMovable();
        return e;
    }
};

// A row as (x, y, z) triples for one comparison.
QList<double> riga(const RigaGridQObject* r)
{
    QList<double> v;
    // poly and zgrid run in parallel and the loop is bounded by poly, so zgrid needs at least as
    // many entries. A ring of 5 points gives 15 numbers, with an x at every third index from 0.
    for (int i = 0; i < r->poly.size(); ++i)
        v << r->poly.at(i).x() << r->poly.at(i).y() << r->zgrid.at(i);
    return v;
}

// A failed check here returns from this function only; the calling test goes on with its next
// line.
void confronta(const QList<double>& avuto, const QList<double>& atteso)
{
    // The sizes come first, so that a mismatch returns before the loop can index past the end of
    // atteso.
    QCOMPARE(avuto.size(), atteso.size());
    // qFuzzyCompare is relative and cannot match 0 with a tiny rounding error, so 1 is added to
    // both sides: 0 against 1e-17 becomes 1 against 1.
    for (int i = 0; i < avuto.size(); ++i)
        QVERIFY2(qFuzzyCompare(1 + avuto.at(i), 1 + atteso.at(i)),
                 qPrintable(QStringLiteral("value %1: %2 instead of %3").arg(i).arg(avuto.at(i)).arg(atteso.at(i))));
}

class TestTubaggio2D3D : public QObject
{
    Q_OBJECT

    PrompterPagina prompter;
    // Rebuilt for each test. Converters and elements are given its raw pointer, so it has to
    // outlive the test's local converter.
    std::unique_ptr<FinestraTubi> win;

    // Table row 0 as a base × height rectangle.
    std::unique_ptr<Tubaggio2D3D> tubaggio(qreal base, qreal altezza, bool verticale)
    {
        auto t = std::make_unique<Tubaggio2D3D>(win.get());
        // Index 1 is the entry that an element of thickness 1 selects, which is why the tests set
        // the pen or the thickness to 1.
        t->baseSezione[1] = base;
        t->altezzaSezione[1] = altezza;
        t->verticale = verticale;
        return t;
    }
    CTipoSegRec* segmento(QLineF linea)
    {
        auto* s = win->nuovo(new CTipoSegRec(linea, win->piano, win.get()));
        return s;
    }

private Q_SLOTS:
    // Also runs before each row of a data-driven test, so no row sees what another has drawn.
    void init() { win = std::make_unique<FinestraTubi>(); }
    void cleanup()
    {
        // Cleared while the window still exists, so that it is not destroyed with unsaved changes
        // marked.
        win->setWindowModified(false);
        win.reset();
    }

    void sezioni()
    {
        Tubaggio2D3D t(win.get());
        QCOMPARE(t.baseSezione[0], 3.0);
        QCOMPARE(t.altezzaSezione[7], 6.5);
        t.creaSezione(1);
        // Index 1 is 3.5 square, hence corners at ±1.75. Their order matters, because the rings
        // keep it and the tests below address ring points by index.
        QCOMPARE(t.polyToExtrude, QPolygonF({{1.75, 1.75}, {1.75, -1.75}, {-1.75, -1.75}, {-1.75, 1.75}}));
        QVERIFY(!t.smussa);
        t.tipoSezione[2] = Tubaggio2D3D::kEllisse;
        t.baseSezione[2] = 20;
        t.altezzaSezione[2] = 10;
        t.creaSezione(2);
        // The ellipse becomes 10 points 36 degrees apart, starting on the positive x axis. With 20
        // × 10 the half axes are 10 and 5, so point 1 has y = 5 × sin(36°), about 2.94.
        QCOMPARE(t.polyToExtrude.size(), 10);
        QVERIFY(t.smussa);
        QCOMPARE(t.polyToExtrude.at(0), QPointF(10, 0));
        QVERIFY(qAbs(t.polyToExtrude.at(1).y() - 5 * std::sin(0.6283185307179586)) < 1e-12);
        // A thickness past the rows in use takes the last one.
        t.righeUsate = 8;
        t.creaSezione(25);
        // With 8 rows in use the last index is 7, whose size is 6.5: half of it is 3.25.
        QCOMPARE(t.polyToExtrude.first(), QPointF(3.25, 3.25));
    }

    // Both rows use the 10 × 20 section on the same line. In plan the base lies across the line (y
    // from -5 to 5) and the height goes into z (-10 to 10); in the vertical case the two swap. The
    // first point is repeated at the end to close the ring.
    void segmentoOrizzontaleEVerticale_data()
    {
        QTest::addColumn<bool>("verticale");
        QTest::addColumn<QList<double>>("riga0");
        QTest::newRow("horizontal") << false
                                    << QList<double>{0, -5, 10, 0, -5, -10, 0, 5, -10, 0, 5, 10, 0, -5, 10};
        QTest::newRow("vertical") << true
                                  << QList<double>{0, -10, -5, 0, 10, -5, 0, 10, 5, 0, -10, 5, 0, -10, -5};
    }
    void segmentoOrizzontaleEVerticale()
    {
        QFETCH(bool, verticale);
        QFETCH(QList<double>, riga0);
        auto t = tubaggio(10, 20, verticale);
        CTipoSegRec* s = segmento(QLineF(0, 0, 100, 0));
        s->setPenSpessore(1);
        QList<QGraphicsItem*> creati;
        QVERIFY(t->converti(s, creati));
        QCOMPARE(creati.size(), 1);
        auto* mesh = dynamic_cast<CTipoMeshRec*>(creati.first());
        QVERIFY(mesh);
        QCOMPARE(mesh->parentItem(), win->piano);
        QCOMPARE(mesh->m_rigaGrid.size(), 2);
        QCOMPARE(mesh->numPartiX, 5);
        confronta(riga(mesh->m_rigaGrid.at(0)), riga0);
        QList<double> riga1 = riga0;
        // The second ring is the first one moved to the segment's end: only the x values change,
        // from 0 to 100.
        for (int i = 0; i < riga1.size(); i += 3)
            riga1[i] = 100;
        confronta(riga(mesh->m_rigaGrid.at(1)), riga1);
        QCOMPARE(mesh->pos(), QPointF(0, 0));
        QCOMPARE(mesh->m_meshQuota, 0.0);
        QVERIFY(!mesh->smussaSuperficie);
        // The scaffolding path is not left in the drawing.
        const QList<QGraphicsItem*> figli = win->piano->childItems();
        QVERIFY(std::none_of(figli.begin(), figli.end(),
                             [](QGraphicsItem* i) { return i->type() == tipoItem(TYPE_POLYGON); }));
    }

    // Four corners give five rings, the last closing the loop on the first. At a right angle the
    // mitre shifts a section point by its half width along both sides: at corner (0, 0) section
    // point (5, 10) lands outside at (-5, -5) with z 10, and (-5, -10) lands inside at (5, 5) with
    // z -10.
    void rettangoloConMitra()
    {
        auto t = tubaggio(10, 20, false);
        const QVector<QVector<tPunto>> anelli = Tubaggio2D3D::anelli(
            QPolygonF({{0, 0}, {100, 0}, {100, 50}, {0, 50}}), true, false,
            QPolygonF({{5, 10}, {5, -10}, {-5, -10}, {-5, 10}}), true);
        QCOMPARE(anelli.size(), 5);
        const tPunto a = anelli.first().at(0);
        QCOMPARE(QList<double>({a.x, a.y, a.z}), QList<double>({-5, -5, 10}));
        const tPunto b = anelli.first().at(2);
        QCOMPARE(QList<double>({b.x, b.y, b.z}), QList<double>({5, 5, -10}));
        QCOMPARE(anelli.last().at(0).x, a.x);
        QCOMPARE(anelli.last().at(0).y, a.y);
        // The rectangle element itself, with an area fill: mesh, then its face.
        CTipoRetRec* r = win->nuovo(new CTipoRetRec(QRectF(0, 0, 100, 50), win->piano));
        r->setIndexFill(0, bitmap);
        QList<QGraphicsItem*> creati;
        QVERIFY(t->converti(r, creati));
        QCOMPARE(creati.size(), 2);
        QCOMPARE(static_cast<CTipoMeshRec*>(creati.first())->m_rigaGrid.size(), 5);
        auto* faccia = dynamic_cast<CTipoSolSpezRec*>(creati.last());
        QVERIFY(faccia);
        // The face is a sheet of zero thickness on the drawn rectangle itself; the tube's outer
        // edge lies 5 further out.
        QCOMPARE(faccia->spessoreSolaio(), 0.0);
        QCOMPARE(faccia->getScenePolygon().boundingRect(), QRectF(0, 0, 100, 50));
    }

    // A polygon moved away from where it was drawn: the tube lies on it as shown.
    void poligonoSpostato()
    {
        auto t = tubaggio(10, 20, false);
        auto* p = win->nuovo(new CTipoSolSpezRec(QPolygonF({{0, 0}, {100, 0}, {100, 100}, {0, 100}}), win->piano));
        p->setChiuso(true);
        p->setSpessore(1);
        p->setPos(200, 100);
        QList<QGraphicsItem*> creati;
        QVERIFY(t->converti(p, creati));
        auto* mesh = static_cast<CTipoMeshRec*>(creati.first());
        QCOMPARE(mesh->m_rigaGrid.size(), 5);
        // The outer point of corner (0, 0) is (-5, -5), which the element's position (200, 100)
        // brings to (195, 95). Ring 2 stands at corner (100, 100), so (105, 105) shows at (305,
        // 205).
        QCOMPARE(mesh->mapToScene(mesh->m_rigaGrid.at(0)->poly.at(0)), QPointF(195, 95));
        QCOMPARE(mesh->mapToScene(mesh->m_rigaGrid.at(2)->poly.at(0)), QPointF(305, 205));
    }

    // At the middle point both sides have the same direction, so their offset lines coincide and
    // have no single crossing; the ring must still come out at x 50, y -5. A path of one point has
    // no direction and gives no rings.
    void percorsoDritto()
    {
        const QVector<QVector<tPunto>> anelli = Tubaggio2D3D::anelli(
            QPolygonF({{0, 0}, {50, 0}, {100, 0}}), false, false, QPolygonF({{5, 10}, {-5, -10}}), true);
        QCOMPARE(anelli.size(), 3);
        QCOMPARE(anelli.at(1).at(0).x, 50.0);
        QCOMPARE(anelli.at(1).at(0).y, -5.0);
        QVERIFY(Tubaggio2D3D::anelli(QPolygonF({{0, 0}}), false, false, QPolygonF({{5, 10}}), true).isEmpty());
    }

    void cerchioEllittico()
    {
        auto t = tubaggio(10, 20, false);
        t->tipoSezione[1] = Tubaggio2D3D::kEllisse;
        auto* c = win->nuovo(new CTipoEllisseRec(win->piano, win.get()));
        c->setRect(QRectF(-50, -50, 100, 100));
        c->setRadius1(50);
        c->setRadius2(50);
        c->setPenSpessore(1);
        QList<QGraphicsItem*> creati;
        QVERIFY(t->converti(c, creati));
        auto* mesh = dynamic_cast<CTipoMeshRec*>(creati.first());
        QVERIFY(mesh);
        QCOMPARE(mesh->m_rigaGrid.size(), 41);
        // The 10 points of the elliptical section and the first one repeated.
        QCOMPARE(mesh->m_rigaGrid.first()->poly.size(), 11);
        QVERIFY(mesh->smussaSuperficie);
    }

    void tappiSuPercorsoAperto()
    {
        auto t = tubaggio(10, 20, false);
        t->chiusure = true;
        auto* polilinea = win->nuovo(new CTipoSolSpezRec(QPolygonF({{0, 0}, {100, 0}, {100, 100}}), win->piano));
        polilinea->setChiuso(false);
        polilinea->setSpessore(1);
        QList<QGraphicsItem*> creati;
        QVERIFY(t->converti(polilinea, creati));
        // Cap, mesh, cap, in this order. A cap has the section's 4 corners, without the repeated
        // point that the rings carry.
        QCOMPARE(creati.size(), 3);
        QCOMPARE(creati.at(0)->type(), tipoItem(TYPE_POLYGON));
        QCOMPARE(creati.at(1)->type(), tipoItem(TYPE_MESH));
        QCOMPARE(static_cast<CTipoSolSpezRec*>(creati.at(0))->polygon().size(), 4);
        QCOMPARE(static_cast<CTipoSolSpezRec*>(creati.at(2))->polygon().size(), 4);
        // A closed path never gets caps.
        polilinea->setChiuso(true);
        // This drops only the pointers, so that the size below counts the second conversion alone;
        // chiusure is still on.
        creati.clear();
        QVERIFY(t->converti(polilinea, creati));
        QCOMPARE(creati.size(), 1);
    }

    void intersezione_data()
    {
        QTest::addColumn<QList<double>>("punti");   // a1, a2, b1, b2 as x, y, z each
        QTest::addColumn<bool>("trovata");
        QTest::addColumn<QList<double>>("attesa");
        // The lines cross in plan at (5, 0). There the first has z 0 and the second, half way from
        // 0 to 10, has z 5; the result is the mean, 2.5.
        QTest::newRow("meeting") << QList<double>{0, 0, 0, 10, 0, 0, 5, -5, 0, 5, 5, 10} << true
                                 << QList<double>{5, 0, 2.5};
        QTest::newRow("parallel") << QList<double>{0, 0, 0, 10, 0, 0, 0, 1, 0, 10, 1, 0} << false
                                  << QList<double>{-1, -1, -1};
    }
    void intersezione()
    {
        QFETCH(QList<double>, punti);
        QFETCH(bool, trovata);
        QFETCH(QList<double>, attesa);
        tPunto p[4];
        for (int i = 0; i < 4; ++i)
            p[i] = tPunto{punti.at(3 * i), punti.at(3 * i + 1), punti.at(3 * i + 2)};
        // The parallel row expects this value back, which shows that a failed search leaves r
        // untouched.
        tPunto r{-1, -1, -1};
        QCOMPARE(DialogSuperPipe::TrovaIntersezione(p[0], p[1], p[2], p[3], r), trovata);
        QCOMPARE(QList<double>({r.x, r.y, r.z}), attesa);
    }
};

TAVEM_TEST(TestTubaggio2D3D)

} // namespace
} // namespace tst_tubaggio2d3d

#include "tst_tubaggio2d3d.moc"
