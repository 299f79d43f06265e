// Deleting single vertices through the Delete command: the selected grips of a polygon,
// a dimension or a triangle mesh take their vertices away in one entry "Cancella"; the
// element is replaced by a copy without them, and undo and redo swap the two.
#include "app/formmainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoquoterec.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QTest>
#include <QUndoStack>

namespace tst_cancellavertici {
namespace {

// The one visible element of kind `tipo` on the floor.
template <typename T>
T* visibile(const CTipoLucRec* piano, int tipo)
{
    T* trovato = nullptr;
    for (QGraphicsItem* figlio : piano->childItems()) {
        if (figlio->type() != tipoItem(tipo) || !figlio->isVisible())
            continue;
        if (trovato)
            return nullptr;
        trovato = dynamic_cast<T*>(figlio);
    }
    return trovato;
}

RectHandle* grip(QGraphicsItem* elemento, int indice)
{
    for (QGraphicsItem* figlio : elemento->childItems()) {
        auto* g = dynamic_cast<RectHandle*>(figlio);
        if (g && g->isVisibleTo(elemento) && g->index() == indice)
            return g;
    }
    return nullptr;
}

QList<int> indiciGrip(QGraphicsItem* elemento)
{
    QList<int> indici;
    for (QGraphicsItem* figlio : elemento->childItems())
        if (auto* g = dynamic_cast<RectHandle*>(figlio); g && g->isVisibleTo(elemento))
            indici.append(g->index());
    std::sort(indici.begin(), indici.end());
    return indici;
}

QPolygonF poligonoRegolare(int lati, qreal raggio = 100)
{
    QPolygonF p;
    for (int i = 0; i < lati; ++i) {
        const qreal a = 2 * M_PI * i / lati;
        p << QPointF(raggio * std::cos(a), raggio * std::sin(a));
    }
    return p;
}

void selezionaGrip(QGraphicsItem* elemento, const QList<int>& indici)
{
    for (int i : indici) {
        RectHandle* g = grip(elemento, i);
        QVERIFY2(g, qPrintable(QString::number(i)));
        g->setFlag(QGraphicsItem::ItemIsSelectable);
        g->setSelected(true);
    }
}

class TestCancellaVertici : public QObject
{
    Q_OBJECT

private slots:
    // Grips 1 and 2 of a pentagon: three vertices with grips 0 to 2, its elevations
    // following; undo shows the pentagon again, redo the triangle.
    void twoGripsOfAPentagonGoInOneEntry()
    {
        FinestraTrasforma win;
        const QPolygonF pentagono = poligonoRegolare(5);
        CTipoSolSpezRec* p = win.poligono(pentagono);
        p->mz = {0, 10, 20, 30, 40};
        p->addHandles();
        p->assicuraGrip();
        selezionaGrip(p, {1, 2});

        win.ui->actionCancella->trigger();

        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Cancella"));
        auto* dopo = visibile<CTipoSolSpezRec>(win.piano, TYPE_POLYGON);
        QVERIFY(dopo && dopo != p);
        QCOMPARE(dopo->polygon(), QPolygonF({pentagono.at(0), pentagono.at(3), pentagono.at(4)}));
        QCOMPARE(dopo->mz, QList<qreal>({0, 30, 40}));
        QCOMPARE(indiciGrip(dopo), QList<int>({0, 1, 2}));

        win.undoStack->undo();
        QCOMPARE(visibile<CTipoSolSpezRec>(win.piano, TYPE_POLYGON), p);
        QCOMPARE(p->polygon(), pentagono);
        QCOMPARE(p->mz, QList<qreal>({0, 10, 20, 30, 40}));
        win.undoStack->redo();
        QCOMPARE(visibile<CTipoSolSpezRec>(win.piano, TYPE_POLYGON), dopo);
    }

    // A polygon with a hole (contours 4, 8) loses vertex 5: contours 4, 7. Its hole
    // emptied down to nothing leaves a simple polygon.
    void holesFollowTheirVertices()
    {
        FinestraTrasforma win;
        QPolygonF conForo = poligonoRegolare(4, 200);
        conForo << poligonoRegolare(4, 50);
        CTipoSolSpezRec* p = win.poligono(conForo);
        p->m_listCountour = {4, 8};
        p->setIsSimple(false);
        p->addHandles();
        p->assicuraGrip();
        selezionaGrip(p, {5});
        win.ui->actionCancella->trigger();
        auto* dopo = visibile<CTipoSolSpezRec>(win.piano, TYPE_POLYGON);
        QVERIFY(dopo);
        QCOMPARE(dopo->m_listCountour, QList<int>({4, 7}));

        win.undoStack->undo();
        win.getScene()->clearSelection();
        selezionaGrip(p, {4, 5, 6, 7});
        win.ui->actionCancella->trigger();
        dopo = visibile<CTipoSolSpezRec>(win.piano, TYPE_POLYGON);
        QVERIFY(dopo);
        QCOMPARE(dopo->polygon().size(), 4);
        QVERIFY(dopo->m_listCountour.isEmpty());
        QVERIFY(dopo->isSimple());
    }

    // No polygon goes below three vertices, no dimension below two: the copy keeps them.
    void minimumVerticesStay()
    {
        FinestraTrasforma win;
        CTipoSolSpezRec* p = win.poligono(poligonoRegolare(3));
        p->addHandles();
        p->assicuraGrip();
        selezionaGrip(p, {0});
        win.ui->actionCancella->trigger();
        auto* dopo = visibile<CTipoSolSpezRec>(win.piano, TYPE_POLYGON);
        QVERIFY(dopo);
        QCOMPARE(dopo->polygon().size(), 3);
    }

    // A dimension of three points loses its middle one.
    void dimensionLosesAVertex()
    {
        FinestraTrasforma win;
        auto* q = new CTipoQuoteRec(win.piano);
        q->setMyDocument(&win);
        q->setPolygon(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(250, 0)}));
        q->setSelectableMovable();
        q->addHandles();
        q->assicuraGrip();
        selezionaGrip(q, {1});
        win.ui->actionCancella->trigger();
        auto* dopo = visibile<CTipoQuoteRec>(win.piano, TYPE_DIMENSION);
        QVERIFY(dopo && dopo != q);
        QCOMPARE(dopo->polygon(), QPolygonF({QPointF(0, 0), QPointF(250, 0)}));
        win.undoStack->undo();
        QCOMPARE(visibile<CTipoQuoteRec>(win.piano, TYPE_DIMENSION), q);
    }

    // Selecting a wall and one of its grips deletes the wall; a wall's grip alone
    // deletes nothing.
    void wallGripGoesWithItsWall()
    {
        FinestraTrasforma win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 400, 0));
        m->addHandles();
        m->assicuraGrip();
        selezionaGrip(m, {0});
        win.ui->actionCancella->trigger();
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(m->isVisible());
        m->setSelected(true);
        win.ui->actionCancella->trigger();
        QCOMPARE(win.undoStack->count(), 1);
        QVERIFY(!m->isVisible());
    }
};

TAVEM_TEST(TestCancellaVertici)

} // namespace
} // namespace tst_cancellavertici

#include "tst_cancellavertici.moc"
