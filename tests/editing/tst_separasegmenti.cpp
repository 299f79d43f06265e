// "Separa in segmenti" through its menu action: the traced elements give way to their
// segments on their own floor, everything else stays, and one undo restores it all.
#include "app/formmainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/scene.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QTest>
#include <QUndoStack>

namespace tst_separasegmenti {
namespace {

int segmentiVisibili(const CTipoLucRec* piano)
{
    int n = 0;
    for (QGraphicsItem* figlio : piano->childItems())
        if (figlio->type() == tipoItem(TYPE_SEGMENTI) && figlio->isVisible())
            ++n;
    return n;
}

class TestSeparaSegmenti : public QObject
{
    Q_OBJECT

private slots:
    // Two walls on the first floor while the second is current, and a text: the walls
    // become segments on their own floor in one entry, the text stays; undo gives the
    // walls back and takes every segment away.
    void wallsBecomeSegmentsOnTheirFloorInOneEntry()
    {
        FinestraTrasforma win;
        auto* secondo = new CTipoLucRec;
        secondo->setMyDocument(&win);
        win.scena()->addItem(secondo);
        win.mainHdl.append(secondo);
        win.pnAtt = 1;

        CTipoMurRec* a = win.muro(QLineF(0, 0, 400, 0));
        CTipoMurRec* b = win.muro(QLineF(0, 300, 400, 300));
        auto* testo = new CTipoTxtRec(QStringLiteral("nota"), win.piano);
        testo->setMyDocument(&win);
        testo->setSelectableMovable();
        for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(a), static_cast<QGraphicsItem*>(b),
                                    static_cast<QGraphicsItem*>(testo)})
            item->setSelected(true);

        win.ui->actionSepara_in_segmenti->trigger();

        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Separa in segmenti"));
        QVERIFY(!a->isVisible());
        QVERIFY(!b->isVisible());
        QVERIFY(testo->isVisible());
        // Each wall gives at least its two faces.
        QVERIFY(segmentiVisibili(win.piano) >= 4);
        QCOMPARE(segmentiVisibili(secondo), 0);

        win.undoStack->undo();
        QVERIFY(a->isVisible());
        QVERIFY(b->isVisible());
        QCOMPARE(segmentiVisibili(win.piano), 0);
    }

    // Nothing selected, or only elements lines cannot trace: the history does not move.
    void nothingToTraceAddsNoEntry()
    {
        FinestraTrasforma win;
        win.ui->actionSepara_in_segmenti->trigger();
        auto* testo = new CTipoTxtRec(QStringLiteral("nota"), win.piano);
        testo->setMyDocument(&win);
        testo->setSelectableMovable();
        testo->setSelected(true);
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 100, 0));
        s->setSelected(true);
        win.ui->actionSepara_in_segmenti->trigger();
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(testo->isVisible());
        QVERIFY(s->isVisible());
    }
};

TAVEM_TEST(TestSeparaSegmenti)

} // namespace
} // namespace tst_separasegmenti

#include "tst_separasegmenti.moc"
