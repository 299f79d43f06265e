// The view tools and the plan's background: grid levels by zoom, what a drag onto the
// plan may carry, the zoom window and work area in either drag direction, the stacking
// entries of the Sposta menu and the grid key.
#include "core/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "tests/finestraprova.h"
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QGraphicsSceneDragDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScreen>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

#include <functional>
#include <utility>

namespace tst_strumentivista {
namespace {

using tavemtest::azione;

// Builds an element on the window's current layer with a given stacking height, for the stacking
// and deletion tests. It does not select the element, so each test chooses what the menu entry or
// key will act on.
CTipoRetRec* rettangolo(FinestraDisegno& win, QRectF r, qreal z)
{
    auto* e = new CTipoRetRec(r, win.currentLayer());
    e->setMyDocument(&win);
    // setSelected has no effect on an item without this flag, and the tests that call it would
    // then run on an empty selection.
    e->setFlag(QGraphicsItem::ItemIsSelectable, true);
    e->setZValue(z);
    return e;
}

// The viewport as the window shows it, painted by the view's own paint event.
QImage vistaMostrata(FinestraDisegno& win)
{
    QWidget* viewport = win.vista->viewport();
    // repaint paints at once, while update would wait for the event loop and the grab could still
    // find the picture from before the change.
    viewport->repaint();
    // The grab goes by the view's window id, so its rectangle must be in the view's coordinates.
    // The viewport can start inside a frame or margin, and this is the offset of its top left
    // corner.
    const QPoint angolo = viewport->mapTo(win.vista, QPoint(0, 0));
    return win.vista->screen()
        ->grabWindow(win.vista->winId(), angolo.x(), angolo.y(), viewport->width(), viewport->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The viewport drawn afresh into an image, background included.
QImage vistaRidisegnata(FinestraDisegno& win)
{
    // grab has the widget paint into a pixmap instead of reading the screen. Comparing it with
    // vistaMostrata therefore sets a new drawing against the pixels on show, and the shared RGB32
    // format keeps the comparison to colours.
    return win.vista->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Slots ending in _data fill the table for the slot of the same name, which runs once for each
// row. Each test that needs a window builds its own, so no mode, setting or selection passes from
// one test to another.
class TestStrumentiVista : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // With a step of 10, a cell is 10 pixels wide at 1 px/cm, 5 at 0.5, 1 at 0.1 and 0.8 at 0.08.
    // The rows place the loss of the fine grid between 10 and 5 pixels and that of the coarse grid
    // between 1 and 0.8, with the coarse grid fading on the way from 70 to 30.
    void livelliGriglia_data()
    {
        QTest::addColumn<qreal>("pixelPerCm");
        QTest::addColumn<bool>("fine");
        QTest::addColumn<bool>("grossa");
        QTest::addColumn<int>("alfa");
        QTest::newRow("1 px/cm") << 1.0 << true << true << 40;
        QTest::newRow("0.5 px/cm") << 0.5 << false << true << 70;
        QTest::newRow("0.2 px/cm") << 0.2 << false << true << 50;
        QTest::newRow("0.1 px/cm") << 0.1 << false << true << 30;
        QTest::newRow("0.08 px/cm") << 0.08 << false << false << 0;
    }
    void livelliGriglia()
    {
        QFETCH(qreal, pixelPerCm);
        QFETCH(bool, fine);
        QFETCH(bool, grossa);
        QFETCH(int, alfa);
        const Scene::LivelliGriglia l = Scene::livelliGriglia(pixelPerCm, 10, 10);
        QCOMPARE(l.fine, fine);
        QCOMPARE(l.grossa, grossa);
        // Without a coarse grid its alpha means nothing, so the 0 in the last row is only a filler
        // and is not compared.
        if (grossa)
            QCOMPARE(l.alfaGrossa, alfa);
    }

    // The view keeps its last background to copy while it repaints the same area: every
    // setting the background is drawn from shows at the next repaint, as a fresh drawing
    // of the view shows it.
    void backgroundFollowsEverySetting()
    {
        FinestraDisegno win;
        QVERIFY(win.esposta);
        // Fixed starting values make sure each entry below really changes something, and the grid
        // has to be on for a new step to show.
        win.gPOG.grigliaVisibile = true;
        win.gPOG.grigliaPassoX = 10;
        win.gPOG.grigliaPassoY = 10;
        win.gPOG.areaLavoro = QRectF(-300, -200, 500, 400);
        const QImage iniziale = vistaMostrata(win);
        if (iniziale.isNull())
            QSKIP("This platform gives no image of a window");
        // The two ways of taking the picture must agree before anything changes, or a later
        // mismatch could not be put down to a setting.
        QCOMPARE(iniziale, vistaRidisegnata(win));

        // The changes add up, so their order matters: moving the local origin shows only after the
        // entry that switches it on, and the grid goes off last because the step entries need it
        // visible.
        const std::pair<const char*, std::function<void()>> cambi[] = {
            {"colour", [&] { win.gPOG.coloreSfondoRGB = qRgb(20, 90, 160); }},
            {"grid step x", [&] { win.gPOG.grigliaPassoX = 25; }},
            {"grid step y", [&] { win.gPOG.grigliaPassoY = 14; }},
            {"origin axes", [&] { win.gPOG.origVisibile = !win.gPOG.origVisibile; }},
            {"local origin", [&] {
                 win.gPOX.origineLocale = true;
                 win.gPOF.origLocX = 33;
                 win.gPOF.origLocY = -47;
             }},
            {"local origin moved", [&] { win.gPOF.origLocX = -120; }},
            {"work area", [&] { win.gPOG.areaLavoro = QRectF(-50, -60, 120, 90); }},
            {"zoom", [&] { win.vista->scale(2, 2); }},
            {"scroll", [&] { win.vista->centerOn(37, 21); }},
            {"grid off", [&] { win.gPOG.grigliaVisibile = false; }},
        };
        QImage prima = iniziale;
        for (const auto& [nome, cambia] : cambi) {
            cambia();
            const QImage mostrata = vistaMostrata(win);
            // The first check fails if the view goes on copying its old background, the second if
            // it redraws only part of it.
            QVERIFY2(mostrata != prima, nome);
            QVERIFY2(mostrata == vistaRidisegnata(win), nome);
            // Each picture is compared with the one just before it, so an entry cannot pass on the
            // strength of an earlier change.
            prima = mostrata;
        }
    }

    void trascinamentoAccettato_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("accettato");
        QTest::newRow("plain text") << QStringLiteral("testo") << false;
        QTest::newRow("file") << QStringLiteral("file") << true;
        QTest::newRow("image") << QStringLiteral("immagine") << true;
    }
    void trascinamentoAccettato()
    {
        QFETCH(QString, tipo);
        QFETCH(bool, accettato);
        FinestraDisegno win;
        // The event keeps only a pointer to this data, so it is declared first and outlives the
        // event.
        QMimeData dati;
        if (tipo == QLatin1String("testo"))
            dati.setText(QStringLiteral("muro"));
        else if (tipo == QLatin1String("file"))
            dati.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/pianta.dxf"))});
        else
            dati.setImageData(QImage(4, 4, QImage::Format_RGB32));
        QGraphicsSceneDragDropEvent e(QEvent::GraphicsSceneDragEnter);
        e.setMimeData(&dati);
        e.setScenePos(QPointF(0, 0));
        e.setProposedAction(Qt::CopyAction);
        e.setPossibleActions(Qt::CopyAction);
        // Events start out accepted. Without this the file and image rows would pass even if the
        // scene did nothing.
        e.ignore();
        QApplication::sendEvent(win.scena(), &e);
        QCOMPARE(e.isAccepted(), accettato);
    }

    // Either drag direction zooms to the same area, and the tool gives the previous back.
    void finestraZoom()
    {
        QTransform risultati[2];
        const QLineF trascinamenti[2] = {QLineF(0, 0, 400, 300), QLineF(400, 300, 0, 0)};
        for (int i = 0; i < 2; ++i) {
            FinestraDisegno win;
            // This is the mode the tool goes back to, as the check on sceneMode after the drag
            // shows.
            win.scena()->previousMode = kDrawLine;
            win.scena()->setMode(kZoomWindow);
            win.trascina(trascinamenti[i].p1(), trascinamenti[i].p2());
            QCOMPARE(win.scena()->sceneMode, kDrawLine);
            QVERIFY(!win.scena()->m_zoomRectItem->scene());
            risultati[i] = win.vista->transform();
            // Two untouched views would also have equal transforms, so this proves that a zoom
            // took place.
            QVERIFY(risultati[i].m11() > 1.5);
            // The transform leaves out scrolling, so the position has its own check. The dragged
            // area is centred on x = 200, and 150 leaves some tolerance.
            QVERIFY(win.vista->mapToScene(win.vista->viewport()->rect().center()).x() > 150);
        }
        QCOMPARE(risultati[0], risultati[1]);
    }

    void areaDiLavoro_data()
    {
        QTest::addColumn<QPointF>("da");
        QTest::addColumn<QPointF>("a");
        QTest::newRow("down and right") << QPointF(-100, -50) << QPointF(100, 100);
        QTest::newRow("up and left") << QPointF(100, 100) << QPointF(-100, -50);
    }
    void areaDiLavoro()
    {
        QFETCH(QPointF, da);
        QFETCH(QPointF, a);
        FinestraDisegno win;
        win.scena()->previousMode = kDrawLine;
        win.scena()->setMode(kAreaDisegno);
        win.trascina(da, a);
        // Both rows must give a normalised rectangle: from (100, 100) to (-100, -50) the corner is
        // still (-100, -50), with a positive width of 200 and height of 150.
        QCOMPARE(win.gPOG.areaLavoro, QRectF(-100, -50, 200, 150));
        QCOMPARE(win.scena()->sceneRect(), QRectF(-100, -50, 200, 150));
        // The view's scene rect is wider by a tenth of the area on each side: 20 across and 15
        // down, so x is -100 - 20 = -120 and the width 200 + 40 = 240.
        QCOMPARE(win.vista->sceneRect(), QRectF(-120, -65, 240, 180));
        QCOMPARE(win.scena()->sceneMode, kDrawLine);

        // A click without a drag keeps the area.
        win.scena()->setMode(kAreaDisegno);
        win.trascina(QPointF(5, 5), QPointF(5, 5));
        QCOMPARE(win.gPOG.areaLavoro, QRectF(-100, -50, 200, 150));
    }

    void inCima()
    {
        FinestraDisegno win;
        CTipoRetRec* a = rettangolo(win, QRectF(0, 0, 100, 100), 1);
        CTipoRetRec* b = rettangolo(win, QRectF(50, 50, 100, 100), 2);
        // The maximum is set well above both elements, so 7.1 shows that the entry starts from the
        // scene's stored value; the highest element would lead to 2.1.
        win.scena()->setzValueMassimo(7);
        a->setSelected(true);
        b->setSelected(true);
        azione(win, "actionIn_cima")->trigger();
        QCOMPARE(a->zValue(), 7.1);
        // Both elements get the same height, so the maximum rises once for the whole selection and
        // not once per element.
        QCOMPARE(b->zValue(), 7.1);
        QCOMPARE(win.scena()->zValueMassimo(), 7.1);
        QVERIFY(!win.undoStack->canUndo());
    }

    // The three rectangles overlap. Each step up lands 0.01 above the next neighbour, from 1 to
    // 3.01 and then to 5.01, and the step down lands 0.01 below the nearest one under it, at 4.99.
    void sopraUnPasso()
    {
        FinestraDisegno win;
        CTipoRetRec* sotto = rettangolo(win, QRectF(0, 0, 100, 100), 1);
        rettangolo(win, QRectF(20, 20, 100, 100), 3);
        rettangolo(win, QRectF(40, 40, 100, 100), 5);
        sotto->setSelected(true);
        azione(win, "actionSopra")->trigger();
        QCOMPARE(sotto->zValue(), 3.01);
        azione(win, "actionSopra")->trigger();
        QCOMPARE(sotto->zValue(), 5.01);
        azione(win, "actionSotto")->trigger();
        QCOMPARE(sotto->zValue(), 4.99);
    }

    void altGCambiaLaGriglia()
    {
        FinestraDisegno win;
        const bool prima = win.gPOG.grigliaVisibile;
        QKeyEvent e(QEvent::KeyPress, Qt::Key_G, Qt::AltModifier);
        QApplication::sendEvent(win.scena(), &e);
        QCOMPARE(win.gPOG.grigliaVisibile, !prima);
    }

    void cancellaDuranteLaScrittura_data()
    {
        QTest::addColumn<bool>("scrivendo");
        QTest::newRow("a text is being written: the key is the text's") << true;
        QTest::newRow("otherwise it deletes the selection") << false;
    }
    void cancellaDuranteLaScrittura()
    {
        QFETCH(bool, scrivendo);
        FinestraDisegno win;
        CTipoRetRec* r = rettangolo(win, QRectF(0, 0, 50, 50), 1);
        r->setSelected(true);
        // The flag is set by hand, so no text element or editor is needed to play the writing
        // state.
        win.scena()->m_editingText = scrivendo;
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(win.scena(), &e);
        // The element is still read after the key, so deletion has to leave the object alive and
        // only mark it; the one command on the undo stack goes with it.
        QCOMPARE(r->deleted(), !scrivendo);
        QCOMPARE(win.undoStack->count(), scrivendo ? 0 : 1);
    }
};

TAVEM_TEST(TestStrumentiVista)

} // namespace
} // namespace tst_strumentivista

#include "tst_strumentivista.moc"
