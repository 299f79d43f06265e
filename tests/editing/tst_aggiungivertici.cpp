// Adding vertices as the user does it: "Aggiungi vertice" after the selected grips of
// several polygons in one entry, and the Alt+Control click on a side, whose undo gives a
// polygon with holes its contour list back.
#include "app/formmainwindow.h"
#include "core/ctipolucrec.h"
#include "core/tastiera.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QTest>
#include <QUndoStack>

namespace tst_aggiungivertici {
namespace {

RectHandle* grip(QGraphicsItem* elemento, int indice)
{
    for (QGraphicsItem* figlio : elemento->childItems()) {
        auto* g = dynamic_cast<RectHandle*>(figlio);
        if (g && g->isVisibleTo(elemento) && g->index() == indice)
            return g;
    }
    return nullptr;
}

QPolygonF quadrato(QPointF angolo, qreal lato)
{
    return QPolygonF(QRectF(angolo, QSizeF(lato, lato))).mid(0, 4);
}

// Alt and Control held for the duration of the scope.
struct AltControl {
    AltControl() { tastiera::imposta([] { return Qt::AltModifier | Qt::ControlModifier; }); }
    ~AltControl() { tastiera::ripristina(); }
};

class TestAggiungiVertici : public QObject
{
    Q_OBJECT

private slots:
    void gripsOfTwoPolygonsInOneEntry()
    {
        FinestraTrasforma win;
        CTipoSolSpezRec* a = win.poligono(quadrato(QPointF(0, 0), 100));
        CTipoSolSpezRec* b = win.poligono(quadrato(QPointF(300, 0), 100));
        for (CTipoSolSpezRec* p : {a, b}) {
            p->addHandles();
            p->assicuraGrip();
            RectHandle* g = grip(p, 1);
            QVERIFY(g);
            g->setFlag(QGraphicsItem::ItemIsSelectable);
            g->setSelected(true);
        }
        win.ui->actionAggiungi_vertice->trigger();
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Aggiungi vertici"));
        QCOMPARE(a->polygon().size(), 5);
        QCOMPARE(b->polygon().size(), 5);
        win.undoStack->undo();
        QCOMPARE(a->polygon().size(), 4);
        QCOMPARE(b->polygon().size(), 4);

        // The polygons themselves selected, no grip: nothing to add, no entry.
        win.getScene()->clearSelection();
        a->setSelected(true);
        win.ui->actionAggiungi_vertice->trigger();
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->index(), 0);
    }

    // A click on the hole's side adds the vertex to the hole: contours (4, 8) become
    // (4, 9), and undo gives (4, 8) back.
    void clickOnAHoleSideGrowsTheHole()
    {
        FinestraTrasforma win;
        QPolygonF conForo = quadrato(QPointF(0, 0), 400);
        conForo << quadrato(QPointF(100, 100), 100);
        CTipoSolSpezRec* p = win.poligono(conForo);
        p->m_listCountour = {4, 8};
        p->setIsSimple(false);
        p->addHandles();
        p->assicuraGrip();
        const QPointF sulForo(150, 100);
        {
            AltControl tasti;
            win.premi(sulForo);
            win.rilascia(sulForo);
        }
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(p->polygon().size(), 9);
        QCOMPARE(p->polygon().at(5), sulForo);
        QCOMPARE(p->m_listCountour, QList<int>({4, 9}));
        win.undoStack->undo();
        QCOMPARE(p->polygon(), conForo);
        QCOMPARE(p->m_listCountour, QList<int>({4, 8}));
    }
};

TAVEM_TEST(TestAggiungiVertici)

} // namespace
} // namespace tst_aggiungivertici

#include "tst_aggiungivertici.moc"
