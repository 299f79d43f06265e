// Floors, chosen colours and alignment as a user meets them: the floor steps wrap
// around and, with Ctrl over a selected text, resize it instead; a deleted floor comes
// back with undo while the active floor stays a floor of the list; a colour chosen with
// nothing selected becomes the template of the tool in use; the six alignments line the
// selection up, each undone in one step.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QGuiApplication>
#include <QTest>
#include <QUndoStack>
#include <QWindow>

namespace tst_pianicolori {
namespace {

class FinestraPiani : public FinestraPagina
{
public:
    // Four floors in all, the first one the window's own.
    void quattroPiani()
    {
        // The window's own floor first, whatever floors a new document starts with.
        mainHdl = {piano};
        pnAtt = 0;
        while (mainHdl.size() < 4) {
            auto* p = new CTipoLucRec;
            p->setMyDocument(this);
            getScene()->addItem(p);
            mainHdl.append(p);
        }
    }

    CTipoRetRec* rettangolo(const QRectF& r)
    {
        auto* e = new CTipoRetRec(r.x(), r.y(), r.width(), r.height(), piano);
        e->setMyDocument(this);
        e->setSelectableMovable();
        return e;
    }

    void seleziona(const QList<QGraphicsItem*>& items)
    {
        getScene()->clearSelection();
        for (QGraphicsItem* item : items)
            item->setSelected(true);
        m_statoSelezione = verificaSelezione(false);
    }
};

QRectF rettScena(const CTipoRetRec* r)
{
    return r->mapRectToScene(r->rect());
}

class TestPianiColori : public QObject
{
    Q_OBJECT

private slots:
    void nextFloorWrapsAndCtrlResizesTheSelectedText()
    {
        FinestraPiani win;
        win.quattroPiani();
        win.pnAtt = 3;
        win.ui->actionPiano_successivo->trigger();
        QTRY_COMPARE(win.pnAtt, 0);

        auto* testo = new CTipoTxtRec(win.currentLayer(), &win);
        testo->setPlainText(QStringLiteral("Soggiorno"));
        QFont font = testo->font();
        font.setPointSizeF(10);
        testo->setFont(font);
        testo->setFlag(QGraphicsItem::ItemIsSelectable, true);
        win.seleziona({testo});
        // The shortcut "Ctrl++" holds Ctrl while the action runs.
        win.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win));
        QTest::keyPress(win.windowHandle(), Qt::Key_Control, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::keyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier));
        win.ui->actionPiano_successivo->trigger();
        QTRY_COMPARE(testo->font().pointSizeF(), 11.0);
        QTest::keyRelease(win.windowHandle(), Qt::Key_Control, Qt::NoModifier);
        QCOMPARE(win.pnAtt, 0);
    }

    // The active floor index names a floor of the list after every deletion and undo;
    // undo puts the floor back where it stood, with its elements.
    void deletingAFloorKeepsTheActiveFloorInTheList()
    {
        FinestraPiani win;
        win.quattroPiani();
        const QList<CTipoLucRec*> piani = win.mainHdl;
        auto* segno = win.rettangolo(QRectF(0, 0, 10, 10));
        segno->setParentItem(piani.at(3));

        win.pnAtt = 3;
        win.cancellaPiano(3);
        QCOMPARE(win.mainHdl.size(), 3);
        QCOMPARE(win.pnAtt, 2);
        QCOMPARE(win.currentLayer(), piani.at(2));
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Cancella piano"));
        win.undoStack->undo();
        QCOMPARE(win.mainHdl, piani);
        QCOMPARE(win.currentLayer(), piani.at(2));
        QVERIFY(segno->isVisible());

        // A floor below the active one: the same floor stays active.
        win.cancellaPiano(0);
        QCOMPARE(win.currentLayer(), piani.at(2));
        win.undoStack->undo();
        QCOMPARE(win.mainHdl, piani);
        QCOMPARE(win.currentLayer(), piani.at(2));
        win.undoStack->redo();
        QCOMPARE(win.currentLayer(), piani.at(2));
    }

    void theOnlyFloorIsNotDeleted()
    {
        FinestraPiani win;
        PrompterPagina prompter;
        win.mainHdl = {win.piano};
        win.pnAtt = 0;
        win.cancellaPiano(0);
        win.cancellaPiano(5);
        QCOMPARE(win.mainHdl.size(), 1);
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(prompter.avvisi, QStringList{QStringLiteral("Il disegno deve avere almeno un piano")});
    }

    // With nothing selected a colour goes to the template of the tool in use, if that
    // kind has such a colour; the button shows it either way.
    void colourWithNothingSelectedReachesTheToolsTemplate()
    {
        FinestraPiani win;
        const QColor rosso(Qt::red);
        const QColor verde(Qt::green);
        const QColor areaMuro = win.m_defaultWall->coloreArea();
        const QColor areaPoligono = win.m_defaultPolygon->coloreArea();

        win.getScene()->sceneMode = kDrawText;
        win.colori_currentChanged(rosso);
        QCOMPARE(win.m_defaultText->defaultTextColor(), rosso);
        QCOMPARE(win.ui->sceltaColore->color(), rosso);
        win.coloriAree_currentChanged(verde);
        QCOMPARE(win.ui->sceltaColoreAree->color(), verde);
        QCOMPARE(win.m_defaultWall->coloreArea(), areaMuro);
        QCOMPARE(win.m_defaultPolygon->coloreArea(), areaPoligono);

        // The slab tool has no template of its own for colours.
        win.getScene()->sceneMode = kDrawSlab;
        win.coloriAree_currentChanged(rosso);
        QCOMPARE(win.m_defaultPolygon->coloreArea(), areaPoligono);

        win.getScene()->sceneMode = kDrawRect;
        win.coloriAree_currentChanged(verde);
        QCOMPARE(win.m_defaultRect->coloreArea(), verde);
        QCOMPARE(win.undoStack->count(), 0);
    }

    void colourOnTheSelectionIsOneUndoStep()
    {
        FinestraPiani win;
        CTipoRetRec* r = win.rettangolo(QRectF(0, 0, 50, 20));
        const QColor prima = r->getColorItem();
        const QColor modello = win.m_defaultRect->getColorItem();
        win.getScene()->sceneMode = kDrawRect;
        win.seleziona({r});
        win.colori_currentChanged(QColor(Qt::blue));
        QCOMPARE(r->getColorItem(), QColor(Qt::blue));
        QCOMPARE(win.m_defaultRect->getColorItem(), modello);
        QCOMPARE(win.undoStack->count(), 1);
        win.undoStack->undo();
        QCOMPARE(r->getColorItem(), prima);
    }

    // A fill chosen while the history is suspended still reaches every selected element.
    void fillWhileUndoIsSuspendedStillApplies()
    {
        FinestraPiani win;
        CTipoRetRec* r = win.rettangolo(QRectF(0, 0, 50, 20));
        win.seleziona({r});
        win.setSospendiUndoRedo(true);
        win.setWindowModified(false);
        QVERIFY(win.changeFillAreaSelection(2, bitmap));
        QCOMPARE(r->indexFill(), 2);
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(win.isWindowModified());
    }

    void alignmentLinesTheSelectionUp_data()
    {
        QTest::addColumn<int>("azione");
        QTest::addColumn<int>("lato");
        QTest::addColumn<qreal>("valore");
        // Rectangles span x 0..50, 100..120, 30..130 and y 0..20, -40..-30, 60..100.
        QTest::newRow("Sinistra") << 0 << 0 << 0.0;
        QTest::newRow("Centra_Oriz") << 1 << 1 << 65.0;
        QTest::newRow("Destra") << 2 << 2 << 130.0;
        QTest::newRow("Sopra_2") << 3 << 3 << -40.0;
        QTest::newRow("Centra_Vert") << 4 << 4 << 30.0;
        QTest::newRow("Sotto_2") << 5 << 5 << 100.0;
    }

    void alignmentLinesTheSelectionUp()
    {
        QFETCH(int, azione);
        QFETCH(int, lato);
        QFETCH(qreal, valore);
        FinestraPiani win;
        const QList<CTipoRetRec*> rett = {win.rettangolo(QRectF(0, 0, 50, 20)), win.rettangolo(QRectF(100, -40, 20, 10)),
                                          win.rettangolo(QRectF(30, 60, 100, 40))};
        QList<QRectF> prima;
        for (CTipoRetRec* r : rett)
            prima << rettScena(r);
        win.seleziona({rett.at(0), rett.at(1), rett.at(2)});
        QAction* azioni[] = {win.ui->actionSinistra,  win.ui->actionCentra_Oriz, win.ui->actionDestra,
                             win.ui->actionSopra_2,   win.ui->actionCentra_Vert, win.ui->actionSotto_2};
        azioni[azione]->trigger();
        for (CTipoRetRec* r : rett) {
            const QRectF b = rettScena(r);
            const qreal misure[] = {b.left(), b.center().x(), b.right(), b.top(), b.center().y(), b.bottom()};
            QCOMPARE(misure[lato], valore);
        }
        QCOMPARE(win.undoStack->count(), 1);
        win.undoStack->undo();
        for (int i = 0; i < rett.size(); ++i)
            QCOMPARE(rettScena(rett.at(i)), prima.at(i));
    }

    void aLoneItemStaysWhereItIs()
    {
        FinestraPiani win;
        CTipoRetRec* r = win.rettangolo(QRectF(10, 10, 50, 20));
        win.seleziona({r});
        win.ui->actionDestra->trigger();
        QCOMPARE(rettScena(r), QRectF(10, 10, 50, 20));
        QCOMPARE(win.undoStack->count(), 0);
    }
};

TAVEM_TEST(TestPianiColori)

} // namespace
} // namespace tst_pianicolori

#include "tst_pianicolori.moc"
