// The floor-and-roof structure's members built straight from their numbers: counts and
// places of joists, upper elements and beams in both layouts, the slope's heights, the
// chamfer, skipped families, and counts that stay whole however large.
#include "generators/generatorestruttura.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/rigagridqobject.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QTest>

#include <memory>

namespace tst_generatorestruttura {
namespace {

// Makes the test page's floor the current one, since the generator gives its elements that floor
// as parent.
class FinestraStruttura : public FinestraPagina
{
public:
    FinestraStruttura() { pnAtt = int(mainHdl.indexOf(piano)); }
};

// Compares with tipoItem(tipo) because type() returns the converted value, not the bare constant.
// Each comparison adds 0 or 1.
int contaTipo(const QList<QGraphicsItem*>& lista, int tipo)
{
    int n = 0;
    for (QGraphicsItem* i : lista)
        n += i->type() == tipoItem(tipo);
    return n;
}

class TestGeneratoreStruttura : public QObject
{
    Q_OBJECT

    PrompterPagina prompter;
    std::unique_ptr<FinestraStruttura> win;

    // The layout is chosen here by calling one method or the other, while contaElementi reads
    // ruota90 from the parameters by itself. Going through this helper keeps the elements made and
    // the count on the same layout.
    QList<QGraphicsItem*> genera(const ParametriStruttura& p)
    {
        GeneratoreStruttura g(win.get(), p);
        return p.ruota90 ? g.generaStrutturaRuotata() : g.generaStruttura();
    }

private Q_SLOTS:
    void init() { win = std::make_unique<FinestraStruttura>(); }
    void cleanup()
    {
        win->setWindowModified(false);
        win.reset();
    }

    void strutturaPredefinita()
    {
        const QList<QGraphicsItem*> lista = genera(ParametriStruttura());
        // The list runs joists, upper elements, beams. Joists: 400 / 30 gives 13. Upper elements:
        // 400 / 13 gives 30 whole steps plus one, 31. Beams: 400 / 200 gives 2, each with two caps
        // and a mesh, 6. The sum is 50.
        QCOMPARE(lista.size(), 50);
        QCOMPARE(GeneratoreStruttura::contaElementi(ParametriStruttura()), qint64(50));
        for (int i = 0; i < 13; ++i) {
            auto* muro = dynamic_cast<CTipoMurRec*>(lista.at(i));
            QVERIFY(muro);
            QCOMPARE(muro->parentItem(), win->piano);
            // The first joist lies half a spacing in from the edge, and the last of the 13 at 15 +
            // 30 x 12 = 375.
            QCOMPARE(muro->pos(), QPointF(0, 15 + 30 * i));
            QCOMPARE(muro->line(), QLineF(0, 0, 400, 0));
            QCOMPARE(muro->spessP(0) + muro->spessP(1), 10.0);
        }
        for (int i = 0; i < 31; ++i) {
            auto* striscia = dynamic_cast<CTipoSolSpezRec*>(lista.at(13 + i));
            QVERIFY(striscia);
            // Strips 12 wide repeat every 13, leaving a gap of 1. The last one starts at 390 and
            // ends at 402, slightly past the extent of 400.
            QCOMPARE(striscia->getScenePolygon().first(), QPointF(13 * i, 0));
            QCOMPARE(striscia->getScenePolygon().at(2), QPointF(13 * i + 12, 400));
        }
        for (int trave = 0; trave < 2; ++trave) {
            // Beams start after 13 + 31 = 44 elements and take three places each: cap, cap, mesh.
            const int primo = 44 + 3 * trave;
            QCOMPARE(lista.at(primo)->type(), tipoItem(TYPE_POLYGON));
            QCOMPARE(lista.at(primo + 1)->type(), tipoItem(TYPE_POLYGON));
            auto* mesh = dynamic_cast<CTipoMeshRec*>(lista.at(primo + 2));
            QVERIFY(mesh);
            QCOMPARE(mesh->m_rigaGrid.size(), 2);
            for (const RigaGridQObject* riga : mesh->m_rigaGrid) {
                // A chamfered section has 8 corners. The mesh rows repeat the first point to close
                // the ring, making 9, while the caps keep the plain 8.
                QCOMPARE(riga->poly.size(), 9);
                QCOMPARE(riga->poly.first(), riga->poly.last());
            }
            // The upper face (P0–P1) is centred on x = 100 + 200 i.
            const QPointF p0 = mesh->mapToScene(mesh->m_rigaGrid.at(0)->poly.at(0));
            const QPointF p1 = mesh->mapToScene(mesh->m_rigaGrid.at(0)->poly.at(1));
            QCOMPARE((p0.x() + p1.x()) / 2, 100.0 + 200 * trave);
            QCOMPARE(mesh->mapToScene(mesh->m_rigaGrid.at(1)->poly.at(0)).y(), 400.0);
            auto* testa = static_cast<CTipoSolSpezRec*>(lista.at(primo));
            QCOMPARE(testa->polygon().size(), 8);
        }
    }

    void ruotata()
    {
        ParametriStruttura p;
        p.ruota90 = true;
        const QList<QGraphicsItem*> lista = genera(p);
        QCOMPARE(lista.size(), 115);
        QCOMPARE(GeneratoreStruttura::contaElementi(p), qint64(115));
        QCOMPARE(contaTipo(lista, TYPE_MESH), 2);
        // Strips run up the slope, side by side across the width.
        auto* striscia = static_cast<CTipoSolSpezRec*>(lista.at(78 + 30));
        QCOMPARE(striscia->getScenePolygon().first(), QPointF(0, 390));
        // Chamfer off: the plain beams are walls on the same centre lines.
        p.smussaSpigoli = false;
        // Replacing the window discards the old one with its floor, so the pointers from the first
        // run must not be used from here on.
        win = std::make_unique<FinestraStruttura>();
        const QList<QGraphicsItem*> piane = genera(p);
        // Each of the two beams is now a single wall instead of two caps and a mesh, hence 115 - 4
        // = 111.
        QCOMPARE(piane.size(), 111);
        auto* muro = dynamic_cast<CTipoMurRec*>(piane.last());
        QVERIFY(muro);
        QCOMPARE(muro->line(), QLineF(0, 300, 400, 300));
    }

    void pendenza30()
    {
        ParametriStruttura p;
        p.angolo = 30;
        const QList<QGraphicsItem*> lista = genera(p);
        auto* muro = static_cast<CTipoMurRec*>(lista.first());
        // Measured vertically on a 30 degree slope, a joist 12 high takes 12 / cos 30 = 13.856.
        QCOMPARE(muro->altezP(0), 13.856406460551018);
        QCOMPARE(muro->altezP(1), 13.856406460551018);
        QCOMPARE(muro->quotaP(0), 0.0);
        // The far end rises by 400 x tan 30 = 230.94 over the joist's plan length.
        QCOMPARE(muro->quotaP(1), 230.9401076758503);
        // The first strip's elevation is (12 + 3) / cos 30 = 17.32, the joist and the strip itself
        // measured vertically. Each following strip is 13 further on and rises by 13 x tan 30 =
        // 7.506.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(static_cast<CTipoSolSpezRec*>(lista.at(13 + i))->quota(),
                     17.32050807568877 + 7.505553499465135 * i);
    }

    void smussoSpento()
    {
        ParametriStruttura p;
        p.smussaSpigoli = false;
        const QList<QGraphicsItem*> lista = genera(p);
        // Unlike the turned layout, this one keeps plain beams as two caps and a mesh, so the
        // count stays 50. The section drops to 4 corners, 5 points in the closed mesh row.
        QCOMPARE(lista.size(), 50);
        auto* mesh = static_cast<CTipoMeshRec*>(lista.last());
        QCOMPARE(mesh->m_rigaGrid.at(0)->poly.size(), 5);
        QCOMPARE(mesh->m_rigaGrid.at(0)->poly.first(), mesh->m_rigaGrid.at(0)->poly.last());
        QCOMPARE(static_cast<CTipoSolSpezRec*>(lista.at(lista.size() - 2))->polygon().size(), 4);
    }

    void famiglieSaltate_data()
    {
        QTest::addColumn<qreal>("travicelli");
        QTest::addColumn<qreal>("superiori");
        QTest::addColumn<qreal>("travi");
        QTest::addColumn<qreal>("interasseTravi");
        QTest::addColumn<int>("attesi");
        // Leaving one family out of 13 + 31 + 6 gives 37 without joists, 19 without upper elements
        // and 44 without beams. A height of 0 skips the family.
        QTest::newRow("no joists") << 0.0 << 3.0 << 25.0 << 200.0 << 37;
        QTest::newRow("no upper elements") << 12.0 << 0.0 << 25.0 << 200.0 << 19;
        QTest::newRow("no beams") << 12.0 << 3.0 << 0.0 << 200.0 << 44;
        QTest::newRow("nothing") << 0.0 << 0.0 << 0.0 << 200.0 << 0;
        QTest::newRow("beam spacing 0") << 12.0 << 3.0 << 25.0 << 0.0 << 44;
        // No whole spacing of 500 fits in 400, so the beams are left out just as with spacing 0.
        QTest::newRow("beam spacing past the extent") << 12.0 << 3.0 << 25.0 << 500.0 << 44;
    }
    void famiglieSaltate()
    {
        QFETCH(qreal, travicelli);
        QFETCH(qreal, superiori);
        QFETCH(qreal, travi);
        QFETCH(qreal, interasseTravi);
        QFETCH(int, attesi);
        ParametriStruttura p;
        p.altezzaTravicelli = travicelli;
        p.altezzaSuperiori = superiori;
        p.altezzaTravi = travi;
        p.interasseTravi = interasseTravi;
        // The same figure is asked of the elements really made and of the count computed
        // beforehand, because a refusal based on the count is right only if the two agree.
        QCOMPARE(genera(p).size(), attesi);
        QCOMPARE(GeneratoreStruttura::contaElementi(p), qint64(attesi));
    }

    // A count past 16 bits stays whole, so a caller can refuse it before making anything.
    void conteggiInteri()
    {
        ParametriStruttura p;
        p.larghezza = 1e6;
        p.interasseTravicelli = 1;
        // Only the joists are counted across the width, so they alone grow to a million. The 31
        // strips and the 6 beam parts depend on the other extent, still 400.
        QCOMPARE(GeneratoreStruttura::contaElementi(p), qint64(1000000 + 31 + 6));
        QCOMPARE(GeneratoreStruttura::conta(40000, 1), qint64(40000));
        // A negative extent or spacing counts as nothing, not as a negative number that would
        // lower a total.
        QCOMPARE(GeneratoreStruttura::conta(-400, 30), qint64(0));
        QCOMPARE(GeneratoreStruttura::conta(400, -30), qint64(0));
        // The third argument is added even when no whole step fits, so an extent of 0 still gives
        // 1.
        QCOMPARE(GeneratoreStruttura::conta(0, 13, 1), qint64(1));
    }
};

TAVEM_TEST(TestGeneratoreStruttura)

} // namespace
} // namespace tst_generatorestruttura

#include "tst_generatorestruttura.moc"
