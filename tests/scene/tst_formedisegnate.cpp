// The one-drag tools: circles, rectangles and texts as the release leaves them, and the
// clicks without a drag that must leave nothing behind.
#include "core/ctipolucrec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctipotxtrec.h"
#include "app/formmainwindow.h"
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"

#include <QPixmap>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>
#include <QUndoStack>

#include <cmath>

namespace tst_formedisegnate {
namespace {

// Drives a drawing window with synthetic presses, releases and drags, then checks which elements,
// undo entries and pending pointers remain. Each test builds its own window and sets the scene's
// mode before the gesture, because the mode chooses the tool. Circles and rectangles are read back
// from the children of their parent item, texts from the scene's textToDraw.
class TestFormeDisegnate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clicSenzaTrascinamento_data()
    {
        QTest::addColumn<int>("modo");
        QTest::newRow("circle") << int(kDrawCircle);
        QTest::newRow("rectangle") << int(kDrawRect);
    }
    // A click leaves nothing, no entry and no pending element: the next drag draws.
    void clicSenzaTrascinamento()
    {
        QFETCH(int, modo);
        FinestraDisegno win;
        win.scena()->setMode(Mode(modo));
        win.premi(QPointF(10, 10));
        win.rilascia(QPointF(10, 10));
        QCOMPARE(win.currentLayer()->childItems().size(), 0);
        QCOMPARE(win.undoStack->count(), 0);
        // A pending element could exist without showing among the layer's children or in the undo
        // count, so the pointers are checked too.
        QVERIFY(!win.scena()->circleToDraw);
        QVERIFY(!win.scena()->rectToDraw);
        QVERIFY(!win.scena()->m_faseInserimento);

        // The drag is a 3-4-5 triangle, so the tools give different numbers: the circle's radius
        // is its length, sqrt(80² + 60²) = 100, while the rectangle takes it as a diagonal and
        // measures 80 by 60.
        win.trascina(QPointF(0, 0), QPointF(80, 60));
        QCOMPARE(win.undoStack->count(), 1);
        const int cerchi = int(visibili<CTipoEllisseRec>(win.currentLayer()).size());
        const int rettangoli = int(visibili<CTipoRetRec>(win.currentLayer()).size());
        // With the kind checked below, a sum of one also proves that the other kind was not drawn.
        QCOMPARE(cerchi + rettangoli, 1);
        if (modo == kDrawCircle)
            QCOMPARE(visibili<CTipoEllisseRec>(win.currentLayer()).first()->radius(), 100.0);
        else
            QCOMPARE(visibili<CTipoRetRec>(win.currentLayer()).first()->sceneBoundingRect().size().toSize(),
                     QSize(80, 60));
        win.undoStack->undo();
        QVERIFY(visibili<CTipoEllisseRec>(win.currentLayer()).isEmpty());
        QVERIFY(visibili<CTipoRetRec>(win.currentLayer()).isEmpty());
    }

    // What was drawn is picked again by a click on its outline, away from its grips.
    void cerchioDisegnatoSiSeleziona()
    {
        FinestraDisegno win;
        win.scena()->setMode(kDrawCircle);
        win.trascina(QPointF(0, 0), QPointF(100, 0));
        // Clears what drawing may have left selected, so that the final check depends on the click
        // alone.
        win.scena()->clearSelection();
        win.scena()->setMode(kSelectObject);
        win.modoDisegno = false; // as the palette's arrow leaves it
        win.ui->toolButton_Cerchi->setChecked(true); // the kind the click may pick
        // The point at 45 degrees, about (70.7, 70.7), is 100 from the centre and far from (100,
        // 0), where the drag ended.
        const QPointF suBordo(100 / std::sqrt(2.0), 100 / std::sqrt(2.0));
        win.premi(suBordo);
        win.rilascia(suBordo);
        const QList<CTipoEllisseRec*> cerchi = visibili<CTipoEllisseRec>(win.currentLayer());
        QCOMPARE(cerchi.size(), 1);
        QVERIFY(cerchi.first()->isSelected());
    }

    // With an image selected, the new circle becomes a child of the image and not of the layer
    // that holds it.
    void cerchioSullImmagineSelezionata()
    {
        FinestraDisegno win;
        QPixmap pixmap(50, 50);
        pixmap.fill(Qt::white);
        auto* immagine = new CTipoPixmapRec(pixmap, win.currentLayer());
        immagine->setMyDocument(&win);
        immagine->setFlag(QGraphicsItem::ItemIsSelectable, true);
        immagine->setSelected(true);
        win.scena()->setMode(kDrawCircle);
        win.trascina(QPointF(10, 10), QPointF(30, 10));
        QCOMPARE(visibili<CTipoEllisseRec>(immagine).size(), 1);
        QVERIFY(visibili<CTipoEllisseRec>(win.currentLayer()).isEmpty());
    }

    // A drag of 20 by 30 is below the minimum on both sides, and each side is raised to 50.
    void testoRiquadratoMinimo()
    {
        FinestraDisegno win;
        win.modoOperativoTesti = modoTestoRect;
        win.scena()->setMode(kDrawText);
        win.trascina(QPointF(0, 0), QPointF(20, 30));
        CTipoTxtRec* testo = win.scena()->textToDraw;
        QVERIFY(testo);
        QVERIFY(testo->m_dimFix);
        // The frame's own size is multiplied by the item's scale to get the size it has outside
        // the item.
        QCOMPARE(qRound(testo->rectDraw().width() * testo->scale()), 50);
        QCOMPARE(qRound(testo->rectDraw().height() * testo->scale()), 50);
        QVERIFY(!win.scena()->m_zoomRectItem->scene());
    }

    // Unlike a circle or a rectangle, a text is created even without a drag, and it leaves one
    // undo entry.
    void testoVuotoDiventaTesto()
    {
        FinestraDisegno win;
        win.scena()->setMode(kDrawText);
        win.trascina(QPointF(0, 0), QPointF(0, 0));
        CTipoTxtRec* testo = win.scena()->textToDraw;
        QVERIFY(testo);
        QCOMPARE(testo->toPlainText(), QStringLiteral("Testo"));
        // The whole placeholder is selected, so the first typed character replaces it.
        QCOMPARE(testo->textCursor().selectedText(), QStringLiteral("Testo"));
        QCOMPARE(win.undoStack->count(), 1);
    }
};

TAVEM_TEST(TestFormeDisegnate)

} // namespace
} // namespace tst_formedisegnate

#include "tst_formedisegnate.moc"
