// Dragging one element of a selection of several with the mouse: the others follow it
// step by step, a locked one stays behind and leaves the selection, a selected grip of an
// unselected element reshapes it, the move is one undo entry, and the items are movable
// again once the release's restore has run.
#include "core/orologio.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "scene/recthandle.h"
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"

#include <QTest>
#include <QUndoStack>

namespace tst_muoviassieme {
namespace {

constexpr qint64 kInizioMs = 1'000'000;
// Past the scene's guard, which takes the first moves after a press for a rubber band.
constexpr qint64 kDopoGuardiaMs = 500;
// Every reading of the steady clock is this much later: each step then lasts this long,
// and the release's restore waits twenty times as much.
constexpr qint64 kDurataPassoMs = 5;
constexpr int kAttesaRestoreMs = 20 * int(kDurataPassoMs);
constexpr qreal kVicino = 1e-6;

bool puntiVicini(QPointF a, QPointF b)
{
    return (a - b).manhattanLength() < kVicino;
}

QString comePunto(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// Selection mode on a plan with: two segments A and B and a circle C selected, a locked
// rectangle L selected too, and a segment S that is not selected but has its end grip
// (index 1) selected.
class FinestraAssieme : public FinestraDisegno
{
public:
    FinestraAssieme()
    {
        orologio::imposta([this] { return QDateTime::fromMSecsSinceEpoch(ms); });
        orologio::impostaMonotono([this] { return monotono += kDurataPassoMs; });
        modoDisegno = false;
        scena()->setModoDisegno(false);
        scena()->setMode(kSelectObject);
        // Every kind may be picked, whatever kind button the palette shows.
        selezionaTutto = true;

        a = new CTipoSegRec(QLineF(0, 0, 100, 0), piano, this);
        b = new CTipoSegRec(QLineF(0, 100, 100, 100), piano, this);
        c = new CTipoEllisseRec(piano, this);
        c->setRect(QRectF(-20, -20, 40, 40));
        c->setPosNoSignal(QPointF(-150, 0));
        l = new CTipoRetRec(200, 100, 50, 50, piano);
        l->setMyDocument(this);
        s = new CTipoSegRec(QLineF(0, -100, 100, -100), piano, this);

        for (CTipiElementi* e : std::initializer_list<CTipiElementi*>{a, b, c, l, s}) {
            e->setSelectableMovable();
            // As a drawn or opened element does: the first selection makes its grips.
            e->addHandles();
        }
        s->setSelected(true);
        s->setSelected(false);
        for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(a), static_cast<QGraphicsItem*>(b),
                                    static_cast<QGraphicsItem*>(c), static_cast<QGraphicsItem*>(l)})
            item->setSelected(true);
        l->setBloccato(true);
        l->setMovable(false);
        if (RectHandle* grip = s->getIndexHandle(1))
            grip->setSelected(true);
    }
    ~FinestraAssieme() override { orologio::ripristina(); }

    QPoint inVista(QPointF p) const { return vista->mapFromScene(p); }
    void premi(QPointF p)
    {
        QTest::mousePress(vista->viewport(), Qt::LeftButton, {}, inVista(p));
        ms += kDopoGuardiaMs;
    }
    void muovi(QPointF p) { QTest::mouseMove(vista->viewport(), inVista(p)); }
    void rilascia(QPointF p)
    {
        QTest::mouseRelease(vista->viewport(), Qt::LeftButton, {}, inVista(p));
        ms += kDopoGuardiaMs;
    }
    // Press at `da`, one move to each point of `passi`, release at the last.
    void trascina(QPointF da, const QList<QPointF>& passi)
    {
        premi(da);
        for (QPointF p : passi)
            muovi(p);
        rilascia(passi.last());
    }

    QPointF inizioA() const { return a->mapToScene(a->line().p1()); }
    QPointF inizioB() const { return b->mapToScene(b->line().p1()); }
    QPointF centroC() const { return c->mapToScene(c->rect().center()); }
    QPointF angoloL() const { return l->mapToScene(l->rect().topLeft()); }
    QPointF fineS() const { return s->mapToScene(s->line().p2()); }
    QPointF inizioS() const { return s->mapToScene(s->line().p1()); }

    qint64 ms = kInizioMs;
    qint64 monotono = 0;
    CTipoSegRec* a = nullptr;
    CTipoSegRec* b = nullptr;
    CTipoEllisseRec* c = nullptr;
    CTipoRetRec* l = nullptr;
    CTipoSegRec* s = nullptr;
};

#define ASSIEME_VICINI(attuale, atteso) QVERIFY2(puntiVicini(attuale, atteso), qPrintable(comePunto(attuale) + " != " + comePunto(atteso)))

class TestMuoviAssieme : public QObject
{
    Q_OBJECT

private slots:
    void dragCarriesTheSelection()
    {
        FinestraAssieme win;
        QVERIFY(win.esposta);
        QVERIFY(win.s->getIndexHandle(1) && win.s->getIndexHandle(1)->isSelected());
        const int voci = win.undoStack->count();
        const QPointF passo1(15, 20);
        const QPointF passo2(15, 20);

        win.premi(QPointF(50, 0));
        // Only the dragged segment is left movable; the locked rectangle left the selection.
        QVERIFY(!win.l->isSelected());
        QVERIFY(win.a->flags() & QGraphicsItem::ItemIsMovable);
        QVERIFY(!(win.b->flags() & QGraphicsItem::ItemIsMovable));
        win.muovi(QPointF(50, 0) + passo1);
        // Each step carries the others at once, not only at the release.
        ASSIEME_VICINI(win.inizioB(), QPointF(0, 100) + passo1);
        ASSIEME_VICINI(win.centroC(), QPointF(-150, 0) + passo1);
        win.muovi(QPointF(50, 0) + passo1 + passo2);
        win.rilascia(QPointF(50, 0) + passo1 + passo2);

        const QPointF tutto = passo1 + passo2;
        ASSIEME_VICINI(win.inizioA(), tutto);
        ASSIEME_VICINI(win.inizioB(), QPointF(0, 100) + tutto);
        ASSIEME_VICINI(win.centroC(), QPointF(-150, 0) + tutto);
        ASSIEME_VICINI(win.angoloL(), QPointF(200, 100));
        // The grip moved its vertex alone: the segment is reshaped, not moved.
        ASSIEME_VICINI(win.fineS(), QPointF(100, -100) + tutto);
        ASSIEME_VICINI(win.inizioS(), QPointF(0, -100));
        QCOMPARE(win.undoStack->count(), voci + 1);

        // The restore follows the release after twenty times the last step.
        QVERIFY(win.restoreMoveInSospeso());
        QTRY_VERIFY_WITH_TIMEOUT(!win.restoreMoveInSospeso(), 10 * kAttesaRestoreMs);
        QVERIFY(win.listaSelezionata.isEmpty());
        for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(win.a), static_cast<QGraphicsItem*>(win.b),
                                    static_cast<QGraphicsItem*>(win.c)})
            QVERIFY(item->flags() & QGraphicsItem::ItemIsMovable);
        QVERIFY(!(win.l->flags() & QGraphicsItem::ItemIsMovable));

        win.undoStack->undo();
        ASSIEME_VICINI(win.inizioA(), QPointF(0, 0));
        ASSIEME_VICINI(win.inizioB(), QPointF(0, 100));
        ASSIEME_VICINI(win.centroC(), QPointF(-150, 0));
    }

    // A second press while the first release's restore is pending: the restore runs at
    // the press, not in the middle of the new drag, where the framework would start
    // moving the others as well and carry them twice.
    void pressRunsThePendingRestoreFirst()
    {
        FinestraAssieme win;
        win.trascina(QPointF(50, 0), {QPointF(60, 0), QPointF(70, 0)});
        QVERIFY(win.restoreMoveInSospeso());

        win.premi(QPointF(70, 0));
        QVERIFY(!win.restoreMoveInSospeso());
        win.muovi(QPointF(80, 0));
        QTest::qWait(2 * kAttesaRestoreMs);
        win.muovi(QPointF(90, 0));
        win.rilascia(QPointF(90, 0));
        ASSIEME_VICINI(win.inizioA(), QPointF(40, 0));
        ASSIEME_VICINI(win.inizioB(), QPointF(40, 100));
        ASSIEME_VICINI(win.centroC(), QPointF(-110, 0));
        ASSIEME_VICINI(win.fineS(), QPointF(140, -100));
    }

    // While the restore waits, a move made by the program (an undo, a typed position)
    // moves that item alone: the circle keeps following its moves until a new press.
    void programMoveBeforeTheRestoreMovesThatItemAlone()
    {
        FinestraAssieme win;
        const QPointF passo(30, -10);
        // On the circle's outline.
        const QPointF premuto(-131, 0);
        win.trascina(premuto, {premuto + passo / 2, premuto + passo});
        ASSIEME_VICINI(win.centroC(), QPointF(-150, 0) + passo);
        ASSIEME_VICINI(win.inizioA(), passo);
        QVERIFY(win.restoreMoveInSospeso());

        win.c->setPos(win.c->pos() + QPointF(0, 50));
        ASSIEME_VICINI(win.centroC(), QPointF(-150, 50) + passo);
        ASSIEME_VICINI(win.inizioA(), passo);
        ASSIEME_VICINI(win.inizioB(), QPointF(0, 100) + passo);
        win.undoStack->undo();
        ASSIEME_VICINI(win.inizioA(), QPointF(0, 0));
        ASSIEME_VICINI(win.inizioB(), QPointF(0, 100));
    }

    // An item freed while the drag runs or its restore waits is passed over.
    void freedItemsAreSkipped()
    {
        FinestraAssieme win;
        win.premi(QPointF(50, 0));
        win.muovi(QPointF(60, 0));
        delete win.c;
        win.c = nullptr;
        win.muovi(QPointF(70, 0));
        win.rilascia(QPointF(70, 0));
        ASSIEME_VICINI(win.inizioB(), QPointF(20, 100));
        QVERIFY(win.restoreMoveInSospeso());
        delete win.b;
        win.b = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(!win.restoreMoveInSospeso(), 10 * kAttesaRestoreMs);
        QVERIFY(win.listaSelezionata.isEmpty());
        QVERIFY(win.a->flags() & QGraphicsItem::ItemIsMovable);
    }
};

TAVEM_TEST(TestMuoviAssieme)

#undef ASSIEME_VICINI

} // namespace
} // namespace tst_muoviassieme

#include "tst_muoviassieme.moc"
