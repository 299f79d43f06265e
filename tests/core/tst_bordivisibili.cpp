// Shown edges: the setter of one kind changes only that kind in the selection, undoably;
// with none of the kind selected the default element changes at once, with no entry.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctiporetrec.h"
#include "scene/scene.h"
#include "tests/testrunner.h"

#include <QTest>
#include <QUndoStack>

namespace tst_bordivisibili {
namespace {

// Each test builds its own window and calls the arcs' setter on its scene, telling the two
// outcomes apart by the returned bool: true when a selected arc was changed through the undo
// stack, false when the default arc was edited directly.
class TestBordiVisibili : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheSettersKindIsChanged()
    {
        MainWindow win;
        auto* piano = new CTipoLucRec;
        piano->setMyDocument(&win);
        win.getScene()->addItem(piano);
        win.mainHdl.append(piano);
        auto* arco = new CTipoArcoRec(piano, &win);
        auto* rettangolo = new CTipoRetRec(piano, &win);
        // The casts give the braced list one element type; with two different pointer types the
        // loop would not compile. Both flags start true, so passing false must flip the arc while
        // the still selected rectangle keeps true.
        for (CTipiElementi* e : {static_cast<CTipiElementi*>(arco), static_cast<CTipiElementi*>(rettangolo)}) {
            e->setSelectableMovable();
            e->graphicsItem()->setSelected(true);
            e->bordiVisibili = true;
        }
        // Read before the call, so the later comparison holds whatever value the window starts
        // with.
        const bool predefinito = win.m_defaultArcPat->bordiVisibili;

        QVERIFY(win.getScene()->UpdateBordiVisibiliArchi(false));
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Bordi visibili"));
        QVERIFY(!arco->bordiVisibili);
        QVERIFY(rettangolo->bordiVisibili);
        QCOMPARE(win.m_defaultArcPat->bordiVisibili, predefinito);
        win.undoStack->undo();
        QVERIFY(arco->bordiVisibili);
    }

    void noneOfTheKindChangesTheDefaultAtOnce()
    {
        MainWindow win;
        // Set to true first, so that false is a real change to detect.
        win.m_defaultArcPat->bordiVisibili = true;
        // The entry count is compared with this starting value, not with zero, so only an entry
        // added by the setter would fail the test.
        const int voci = win.undoStack->count();
        QVERIFY(!win.getScene()->UpdateBordiVisibiliArchi(false));
        QVERIFY(!win.m_defaultArcPat->bordiVisibili);
        QCOMPARE(win.undoStack->count(), voci);
    }
};

TAVEM_TEST(TestBordiVisibili)

} // namespace
} // namespace tst_bordivisibili

#include "tst_bordivisibili.moc"
