// Handlers shared by several pages: the current fill reaching the selection or the
// template of the tool in use, and the 3D display switches this version does not serve,
// which say so and change nothing.
#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QUndoStack>

namespace tst_gestoriulteriori {
namespace {

// Each template's fill as (index, kind).
QList<QPair<int, int>> fillModelli(const MainWindow& w)
{
    return {
        {w.m_defaultWall->indexFill(), w.m_defaultWall->tipoFill()},
        {w.m_defaultPolygon->indexFill(), w.m_defaultPolygon->tipoFill()},
        {w.m_defaultCircle->indexFill(), w.m_defaultCircle->tipoFill()},
        {w.m_defaultArcPat->indexFill(), w.m_defaultArcPat->tipoFill()},
        {w.m_defaultRect->indexFill(), w.m_defaultRect->tipoFill()},
    };
}

class TestGestoriUlteriori : public QObject
{
    Q_OBJECT

private slots:
    // With nothing selected the tool in use names the template that takes the fill;
    // other tools leave every template as it was.
    void currentFillReachesTheTemplateOfTheTool_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("modello"); // row of fillModelli, -1 for none
        QTest::newRow("wall tool") << int(kDrawWall) << 0;
        QTest::newRow("wall, second click") << int(kSetClickMouseMur_2) << 0;
        QTest::newRow("slab tool") << int(kDrawSlab) << 1;
        QTest::newRow("bucket") << int(kSecchielloEntrambi) << 1;
        QTest::newRow("circle, first click") << int(kSetClickMouseCircle_1) << 2;
        QTest::newRow("arc tool") << int(kDrawArc) << 3;
        QTest::newRow("rectangle, second click") << int(kSetClickMouseRect_2) << 4;
        QTest::newRow("selection tool") << int(kSelectObject) << -1;
        QTest::newRow("segment tool") << int(kDrawLine) << -1;
    }
    void currentFillReachesTheTemplateOfTheTool()
    {
        QFETCH(int, modo);
        QFETCH(int, modello);
        FinestraPagina win;
        QVERIFY(!win.diagonaleFill.isEmpty());
        const int indice = win.diagonaleFill.size() - 1;
        win.getScene()->sceneMode = Mode(modo);
        win.setWindowModified(false);
        QList<QPair<int, int>> attese = fillModelli(win);
        if (modello >= 0)
            attese[modello] = {indice, int(diagonali)};

        win.setFillAttuale(win.diagonaleFill.at(indice), indice);
        win.applicaFillAttuale();

        QCOMPARE(fillModelli(win), attese);
        QCOMPARE(win.isWindowModified(), modello >= 0);
        QCOMPARE(win.undoStack->count(), 0);
    }

    // With a selection the fill goes to the selected elements in one undo entry, and
    // no fill at all takes theirs away; the templates are left alone.
    void currentFillReachesTheSelectionInOneEntry()
    {
        FinestraPagina win;
        QVERIFY(!win.bitmapFill.isEmpty());
        win.getScene()->sceneMode = kDrawRect;
        auto* r = new CTipoRetRec(win.piano, &win);
        r->setRect(QRectF(0, 0, 40, 30));
        r->setFlag(QGraphicsItem::ItemIsSelectable);
        r->setSelected(true);
        const QList<QPair<int, int>> modelli = fillModelli(win);

        win.setFillAttuale(win.bitmapFill.first(), 0);
        win.applicaFillAttuale();
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(r->tipoFill(), int(bitmap));
        QCOMPARE(fillModelli(win), modelli);

        win.setFillAttuale(nullptr, 5);
        win.applicaFillAttuale();
        QCOMPARE(win.undoStack->count(), 2);
        QCOMPARE(r->tipoFill(), int(undefined));
        QCOMPARE(r->indexFill(), 0);
        win.undoStack->undo();
        QCOMPARE(r->tipoFill(), int(bitmap));
    }

    // No imported drawing selected: the switch has nothing to change and says nothing.
    void dxfSwitchWithoutDrawingDoesNothing()
    {
        PrompterPagina prompter;
        FinestraPagina win;
        prompter.avvisi.clear(); // what the start of the window had to say
        win.setWindowModified(false);
        win.on_checkBox_DXF_3D_Visibility_stateChanged(Qt::Checked);
        QVERIFY(prompter.avvisi.isEmpty());
        QVERIFY(!win.isWindowModified());
        QCOMPARE(win.undoStack->count(), 0);
    }
};

TAVEM_TEST(TestGestoriUlteriori)

} // namespace
} // namespace tst_gestoriulteriori

#include "tst_gestoriulteriori.moc"
