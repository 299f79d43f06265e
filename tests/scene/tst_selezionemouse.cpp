// Selecting with the mouse through the real view: Shift adds and takes away like
// Control, an Alt band also takes what it only crosses, a lasso takes the main elements
// inside it.
#include "core/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "tests/scene/cuciture.h"
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"

#include <QTest>

namespace tst_selezionemouse {
namespace {

// Starts out selecting rather than drawing. The helpers take scene coordinates and send real mouse
// events to the viewport, so a test goes through the view's own event handling.
class FinestraSelezione : public FinestraDisegno
{
public:
    FinestraSelezione()
    {
        // Window and scene each hold a drawing flag, so both are cleared here; the lasso test has
        // to set both again.
        modoDisegno = false;
        scena()->setModoDisegno(false);
        scena()->setMode(kNoMode);
    }
    CTipoSegRec* segmento(QLineF linea)
    {
        // Qt ignores setSelected on an item without the selectable flag, so the last call is what
        // lets a click or a band show in isSelected.
        auto* s = new CTipoSegRec(piano, this);
        s->setLine(linea);
        s->aggiornaPos();
        s->setSelectableMovable();
        return s;
    }
    QPoint schermo(QPointF p) const { return vista->mapFromScene(p); }
    void clic(QPointF p, Qt::KeyboardModifiers tasti = Qt::NoModifier)
    {
        TastiTenuti tenuti(tasti);
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, tasti, schermo(p));
    }
    // A rubber band dragged slowly enough to count as a drag.
    void banda(QPointF da, QPointF a, Qt::KeyboardModifiers tasti = Qt::NoModifier)
    {
        // Lives until the method returns: QTest::mouseMove takes no modifiers, while press and
        // release do.
        TastiTenuti tenuti(tasti);
        QTest::mousePress(vista->viewport(), Qt::LeftButton, tasti, schermo(da));
        // Time moves on by hand between press and first move, so the drag does not depend on how
        // fast the test runs.
        orologioProva.ms += kDopoGuardiaMs;
        QTest::mouseMove(vista->viewport(), schermo((da + a) / 2));
        QTest::mouseMove(vista->viewport(), schermo(a));
        QTest::mouseRelease(vista->viewport(), Qt::LeftButton, tasti, schermo(a));
    }
    OrologioFermo orologioProva;
};

class TestSelezioneMouse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shiftCambiaUnElemento()
    {
        FinestraSelezione win;
        QVERIFY(win.esposta);
        CTipoSegRec* a = win.segmento(QLineF(-200, 0, -100, 0));
        CTipoSegRec* b = win.segmento(QLineF(100, 0, 200, 0));
        // A plain click selects one element alone, Shift adds the second, Shift on the first takes
        // it away again, and a last plain click replaces the whole selection.
        win.clic(QPointF(-150, 0));
        QVERIFY(a->isSelected() && !b->isSelected());
        win.clic(QPointF(150, 0), Qt::ShiftModifier);
        QVERIFY(a->isSelected() && b->isSelected());
        win.clic(QPointF(-150, 0), Qt::ShiftModifier);
        QVERIFY(!a->isSelected() && b->isSelected());
        win.clic(QPointF(-150, 0));
        QVERIFY(a->isSelected() && !b->isSelected());
    }

    void bandaConAlt_data()
    {
        QTest::addColumn<int>("tasti");
        QTest::addColumn<bool>("presoQuelloCheAttraversa");
        QTest::newRow("plain band: inside only") << int(Qt::NoModifier) << false;
        QTest::newRow("Alt band: crossing too") << int(Qt::AltModifier) << true;
    }
    void bandaConAlt()
    {
        QFETCH(int, tasti);
        QFETCH(bool, presoQuelloCheAttraversa);
        FinestraSelezione win;
        QVERIFY(win.esposta);
        // The band spans -100 to 100 both ways. The first segment lies wholly in it, the second
        // leaves it at x = 100 on its way to 250, and the third, at y = 200, is never touched.
        CTipoSegRec* dentro = win.segmento(QLineF(-50, 0, 50, 0));
        CTipoSegRec* attraversa = win.segmento(QLineF(-50, 50, 250, 50));
        CTipoSegRec* fuori = win.segmento(QLineF(-50, 200, 50, 200));
        win.banda(QPointF(-100, -100), QPointF(100, 100), Qt::KeyboardModifiers(tasti));
        QVERIFY(dentro->isSelected());
        QCOMPARE(attraversa->isSelected(), presoQuelloCheAttraversa);
        QVERIFY(!fuori->isSelected());
    }

    // The lasso is a polygon traced freehand; closing it selects the main elements it
    // encloses and gives the previous tool back.
    void lazoPrendeIPrincipaliDentro()
    {
        FinestraSelezione win;
        QVERIFY(win.esposta);
        CTipoSegRec* dentro = win.segmento(QLineF(-20, 0, 20, 0));
        // Starts inside the lasso at (0, 20) but runs out through x = 100, so it is not enclosed.
        CTipoSegRec* mezzoFuori = win.segmento(QLineF(0, 20, 200, 20));
        win.m_selezioneInclusi = true;
        // The mode that the closed lasso has to give back, checked below through sceneMode.
        win.scena()->previousMode = kNoMode;
        win.modoDisegno = true;
        win.scena()->setModoDisegno(true);
        win.scena()->setMode(kDrawPolygon);
        // Traced freehand: the release closes it.
        win.premi(QPointF(-100, -100));
        // With the press these are the four corners of a square; the release repeats the last one,
        // which leaves the side back to (-100, -100) to the closing.
        for (QPointF v : {QPointF(100, -100), QPointF(100, 100), QPointF(-100, 100)})
            win.muovi(v);
        win.rilascia(QPointF(-100, 100));
        QVERIFY(!win.scena()->polyToDraw);
        QVERIFY(dentro->isSelected());
        QVERIFY(!mezzoFuori->isSelected());
        QCOMPARE(win.scena()->sceneMode, kNoMode);
        QVERIFY(!win.m_selezioneInclusi);
        // The lasso leaves nothing behind.
        QCOMPARE(visibili<CTipoSolSpezRec>(win.piano).size(), 0);
        // Selecting is no edit, so there must be nothing to undo.
        QCOMPARE(win.undoStack->count(), 0);
    }
};

TAVEM_TEST(TestSelezioneMouse)

} // namespace
} // namespace tst_selezionemouse

#include "tst_selezionemouse.moc"
