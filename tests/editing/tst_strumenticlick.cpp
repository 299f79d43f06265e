// The editing tools that take their point from a click on the plan: rotation about the
// clicked point, the four roto-translation clicks (and their pure arithmetic), and the
// hole tool, whose holes go in one entry that undo takes back whole.
#include "app/formmainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoellisserec.h"
#include "scene/rototraslazionequattropunti.h"
#include "scene/scene.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QTest>
#include <QUndoStack>

namespace tst_strumenticlick {
namespace {

void clic(FinestraTrasforma& win, QPointF p)
{
    win.premi(p);
    win.rilascia(p);
}

void arma(FinestraTrasforma& win, Mode modo)
{
    win.scena()->previousMode = win.scena()->sceneMode;
    win.scena()->sceneMode = modo;
}

class TestStrumentiClick : public QObject
{
    Q_OBJECT

private slots:
    void fourPointArithmetic()
    {
        const Rototraslazione r =
            rototraslazioneDaQuattroPunti(QPointF(0, 0), QPointF(100, 0), QPointF(0, 0), QPointF(0, 200), true);
        QVERIFY(r.valida);
        QCOMPARE(r.scala, 2.0);
        QCOMPARE(r.spostamento, QPointF(0, 0));
        QCOMPARE(r.centro, QPointF(0, 0));
        QVERIFY(!rototraslazioneDaQuattroPunti(QPointF(5, 5), QPointF(5, 5), QPointF(0, 0), QPointF(0, 200), true)
                     .valida);
        QVERIFY(!rototraslazioneDaQuattroPunti(QPointF(0, 0), QPointF(9, 0), QPointF(3, 3), QPointF(3, 3), false)
                     .valida);
    }

    // Nothing selected: the rotation by click turns the whole floor about the clicked
    // point in one entry, and the previous tool comes back.
    void rotationTurnsAboutTheClick()
    {
        FinestraTrasforma win;
        CTipoSegRec* s = win.segmento(QLineF(100, 0, 200, 0));
        win.m_tmpdoubleVal1 = 90;
        arma(win, kSetClickMouseRotation);
        clic(win, QPointF(100, 0));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.scena()->sceneMode, kSelectObject);
        CTipoSegRec* girato = nullptr;
        for (QGraphicsItem* f : win.piano->childItems())
            if (auto* seg = dynamic_cast<CTipoSegRec*>(f); seg && seg->isVisible())
                girato = seg;
        QVERIFY(girato);
        const QLineF l = lineaScena(girato);
        QVERIFY2(vicini(l.p1(), QPointF(100, 0), 1e-6) || vicini(l.p2(), QPointF(100, 0), 1e-6),
                 qPrintable(QDebug::toString(l)));
        QVERIFY(qAbs(l.dx()) < 1e-6);
        win.undoStack->undo();
        QVERIFY(vicini(lineaScena(s).p2(), QPointF(200, 0), 1e-6));
    }

    // Four clicks whose first two are one point: told, nothing moved, no entry.
    void fourClicksOnOnePointAreRefused()
    {
        FinestraTrasforma win;
        win.segmento(QLineF(100, 0, 200, 0));
        win.m_tmpboolVal1 = true;
        arma(win, kSetClickMouseRototrasla_1);
        for (QPointF p : {QPointF(50, 50), QPointF(50, 50), QPointF(0, 0), QPointF(0, 200)})
            clic(win, p);
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(win.prompter.avvisi.size(), 1);
        QCOMPARE(win.scena()->sceneMode, kSelectObject);
    }

    // A selected circle pierces the polygon clicked: one entry "Fori" turns the circle
    // into a 40-sided hole of the polygon; undo leaves no hole attached.
    void holeToolPiercesTheClickedPolygon()
    {
        FinestraTrasforma win;
        CTipoSolSpezRec* p = win.poligono(QPolygonF(QRectF(0, 0, 400, 400)).mid(0, 4));
        auto* cerchio = new CTipoEllisseRec(win.piano, &win);
        cerchio->setRect(QRectF(-50, -50, 100, 100));
        cerchio->setPos(200, 200);
        cerchio->setSelectableMovable();
        cerchio->setSelected(true);
        win.ui->actionFori->trigger();
        QCOMPARE(win.scena()->sceneMode, kMakeHole);
        clic(win, QPointF(50, 50));

        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Fori"));
        CTipoSolSpezRec* foro = nullptr;
        for (QGraphicsItem* f : p->childItems())
            if (auto* c = dynamic_cast<CTipoSolSpezRec*>(f); c && c->isHole())
                foro = c;
        QVERIFY(foro);
        QCOMPARE(foro->polygon().size(), 40);
        QVERIFY(!p->isSimple());
        QVERIFY(!cerchio->isVisible());

        win.undoStack->undo();
        QVERIFY(cerchio->isVisible());
        QVERIFY(!foro->isHole());
        QVERIFY(foro->parentItem() != p);
        QVERIFY(p->isSimple());
    }
};

TAVEM_TEST(TestStrumentiClick)

} // namespace
} // namespace tst_strumenticlick

#include "tst_strumenticlick.moc"
