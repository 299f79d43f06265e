// Cutting along a selected segment from the menu: every element the segment crosses
// from side to side is cut, what it only enters (a polygon, a circle) stays whole, a grid mesh is cut as the
// triangle mesh it becomes, and the whole cut is one undo entry.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/tagliosegmento.h"
#include "scene/scene.h"
#include "tests/form/paginaprova.h"
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QTest>
#include <QUndoStack>

namespace tst_ritaglia {
namespace {

class FinestraRitaglio : public FinestraPagina
{
public:
    FinestraRitaglio() { pnAtt = int(mainHdl.indexOf(piano)); }

    CTipoSegRec* segmento(const QLineF& linea)
    {
        auto* s = new CTipoSegRec(linea, piano, this);
        s->setSelectableMovable();
        return s;
    }
    // A grid of two cells over the rectangle `r`.
    CTipoMeshRec* griglia(const QRectF& r)
    {
        CTipoMeshRec modello(nullptr, nullptr, CTipoMeshRec::kGridMesh);
        modello.numPartiX = 2;
        modello.numPartiY = 1;
        auto* m = new CTipoMeshRec(QPolygonF({r.topRight(), r.topLeft(), r.bottomLeft(), r.bottomRight(), r.topRight()}),
                                   &modello, piano);
        m->setMyDocument(this);
        m->createClipRegion();
        m->setSelectableMovable();
        return m;
    }
};

class TestRitaglia : public QObject
{
    Q_OBJECT

private slots:
    void cutAlongTheSelectedSegment()
    {
        FinestraRitaglio win;
        PrompterPagina prompter;
        CTipoSegRec* taglio = win.segmento(QLineF(-50, 50, 700, 50));
        CTipoSegRec* attraversato = win.segmento(QLineF(0, 0, 0, 100));
        CTipoMeshRec* mesh = win.griglia(QRectF(200, 0, 200, 100));
        // The cutting segment ends inside this square: it enters it once and leaves it whole.
        const QPolygonF quadrato({{650, 0}, {750, 0}, {750, 100}, {650, 100}});
        auto* poligono = new CTipoSolSpezRec(quadrato, win.piano);
        poligono->setMyDocument(&win);
        poligono->createSelectionPolygon();
        poligono->setSelectableMovable();
        // It starts inside this circle.
        auto* cerchio = new CTipoEllisseRec(win.piano, &win);
        cerchio->setRect(QRectF(-90, 20, 60, 60));
        cerchio->setRadius1(30);
        cerchio->setRadius2(30);
        cerchio->setSelectableMovable();
        const QRectF limitiCerchio = cerchio->sceneBoundingRect();
        taglio->setSelected(true);

        win.ui->actionTaglia_tutto->trigger();
        QCOMPARE(prompter.avvisi, QStringList());
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Ritaglia selezione"));

        // The crossed segment is two, one on each side; the cutting one stays.
        const QList<CTipoSegRec*> segmenti = visibili<CTipoSegRec>(win.piano);
        QCOMPARE(segmenti.size(), 3);
        QVERIFY(segmenti.contains(taglio));
        QVERIFY(!segmenti.contains(attraversato));
        QList<qreal> lunghezze;
        for (CTipoSegRec* s : segmenti) {
            if (s != taglio)
                lunghezze << s->line().length();
        }
        QCOMPARE(lunghezze, QList<qreal>({50, 50}));

        QCOMPARE(visibili<CTipoSolSpezRec>(win.piano), QList<CTipoSolSpezRec*>{poligono});
        QCOMPARE(poligono->mapToScene(poligono->polygon()), quadrato);
        QCOMPARE(visibili<CTipoEllisseRec>(win.piano), QList<CTipoEllisseRec*>{cerchio});
        QCOMPARE(cerchio->sceneBoundingRect(), limitiCerchio);

        const QList<CTipoMeshRec*> pezzi = visibili<CTipoMeshRec>(win.piano);
        QCOMPARE(pezzi.size(), 2);
        for (CTipoMeshRec* pezzo : pezzi) {
            QCOMPARE(pezzo->m_tipoMesh, CTipoMeshRec::kTriMesh);
            QVERIFY(!pezzo->triMesh.isEmpty());
            const QRectF r = pezzo->sceneBoundingRect();
            QVERIFY2(r.bottom() <= 51 || r.top() >= 49, "a piece lies on both sides of the cut");
        }

        // One undo puts back the grid and the segment, whole.
        win.undoStack->undo();
        QCOMPARE(visibili<CTipoMeshRec>(win.piano), QList<CTipoMeshRec*>{mesh});
        QCOMPARE(mesh->m_tipoMesh, CTipoMeshRec::kGridMesh);
        QCOMPARE(visibili<CTipoSegRec>(win.piano).size(), 2);
        QVERIFY(visibili<CTipoSegRec>(win.piano).contains(attraversato));
        QCOMPARE(visibili<CTipoSolSpezRec>(win.piano), QList<CTipoSolSpezRec*>{poligono});
    }

    // A line that meets the segment's line beyond its ends, at an end, or never cuts
    // nothing: no piece would run along the segment alone.
    void segmentIsCutOnlyBetweenItsEnds_data()
    {
        QTest::addColumn<QLineF>("linea");
        QTest::newRow("beyond the end") << QLineF(150, -10, 150, 10);
        QTest::newRow("at an end") << QLineF(100, -10, 100, 10);
        QTest::newRow("parallel") << QLineF(0, 10, 100, 10);
    }
    void segmentIsCutOnlyBetweenItsEnds()
    {
        QFETCH(QLineF, linea);
        FinestraRitaglio win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 100, 0));
        QVERIFY(!taglioSegmento::taglia(s, win.piano, win.piano, linea));
        QCOMPARE(visibili<CTipoSegRec>(win.piano), QList<CTipoSegRec*>{s});
        QCOMPARE(s->line(), QLineF(0, 0, 100, 0));
        QCOMPARE(win.undoStack->count(), 0);
    }
};

TAVEM_TEST(TestRitaglia)

} // namespace
} // namespace tst_ritaglia

#include "tst_ritaglia.moc"
