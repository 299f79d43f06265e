// The selection window on the floors' indexes takes what Qt's own window took when every
// element's bounds shrank to its outline while it was traced: the same items in the same
// order, for areas that miss, touch, cross or hold a floor of every kind (a wall with an
// opening, an object with its part, a hidden element, selected ones with their grips and
// labels, a floor shifted, one hidden, one disabled), square to the view and turned, by containment and by
// crossing; the same selection replaced and added to; and a window dragged with the mouse
// through the view, out, back and out again, selects at each move what Qt's own window
// selected for the same drag.
#include "core/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "scene/bandaselezione.h"
#include "tests/files/ognitipo.h"
#include "tests/scene/cuciture.h"
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"

#include <QPainterPath>
#include <QTest>

#include <optional>

namespace tst_bandaselezione {
namespace {

QPainterPath percorsoDi(const QPolygonF& poligono)
{
    QPainterPath area;
    area.addPolygon(poligono);
    area.closeSubpath();
    return area;
}

QString descrivi(const QList<QGraphicsItem*>& items)
{
    QStringList tipi;
    for (QGraphicsItem* i : items)
        tipi << QString::number(i->type() - QGraphicsItem::UserType);
    return tipi.join(QLatin1Char(' '));
}

// What a selection is, item by item, apart from the items it makes: a label or grip made
// for a selection is freed when it is dropped and made anew the next time.
QStringList firma(const QList<QGraphicsItem*>& items, bool ordinate = true)
{
    QStringList voci;
    for (QGraphicsItem* i : items) {
        const QRectF r = i->sceneBoundingRect();
        voci << QStringLiteral("%1 in %2 at %3,%4 %5x%6")
                    .arg(i->type() - QGraphicsItem::UserType)
                    .arg(i->parentItem() ? i->parentItem()->type() - QGraphicsItem::UserType : 0)
                    .arg(r.x(), 0, 'f', 3).arg(r.y(), 0, 'f', 3).arg(r.width(), 0, 'f', 3).arg(r.height(), 0, 'f', 3);
    }
    if (ordinate)
        voci.sort();
    return voci;
}

struct Esito {
    QStringList selezione;
    QStringList lista;
    int segnali = 0;
    QPainterPath area;
};

// The floors of every kind, and the states a window must treat as Qt does.
struct Disegno {
    CTipoLucRec* piano = nullptr;
    CTipoLucRec* spostato = nullptr;
    CTipoLucRec* nascosto = nullptr;
    // A floor that is not active: its elements can be selected one by one, yet the floor
    // takes no selection.
    CTipoLucRec* spento = nullptr;
    CTipoMurRec* muro = nullptr;

    explicit Disegno(MainWindow& win)
    {
        piano = tavemtest::pianoOgniTipo(win);
        spostato = tavemtest::pianoOgniTipo(win);
        nascosto = tavemtest::pianoOgniTipo(win);
        spento = tavemtest::pianoOgniTipo(win);
        spostato->moveBy(7, 3);
        nascosto->setVisible(false);
        spento->moveBy(-4, 5);
        for (QGraphicsItem* e : piano->childItems())
            if (auto* m = dynamic_cast<CTipoMurRec*>(e))
                muro = m;
        auto* apertura = new CTipoAperturaRec(muro, &win);
        apertura->setLine(QLineF(100, 0, 190, 0));
        apertura->setSelectableMovable();
        for (CTipoLucRec* p : {piano, spostato, nascosto, spento})
            for (QGraphicsItem* e : p->childItems())
                if (auto* elemento = dynamic_cast<CTipiElementi*>(e))
                    elemento->setSelectableMovable();
        spento->setEnabled(false);
        tavemtest::nascostoESelezionato(win.getScene(), piano);
        // The wall too: its grips stand beside those of the element selected; and the
        // dimension, whose labels then count in what a window must hold.
        muro->setSelected(true);
        muro->addHandles();
        muro->assicuraGrip();
        for (QGraphicsItem* e : piano->childItems())
            if (auto* quota = dynamic_cast<CTipoQuoteRec*>(e))
                quota->setSelected(true);
    }
};

// Qt's own answer with the bounds of old, shrunk to the outline while it is asked.
template <typename Domanda>
auto comeQt(Scene* scena, Domanda domanda)
{
    scena->setLimitiAlContorno(true);
    const auto risposta = domanda();
    scena->setLimitiAlContorno(false);
    return risposta;
}

void aree()
{
    QTest::addColumn<QPolygonF>("area");
    auto quadrato = [](QRectF r) { return QPolygonF(r); };
    QTest::newRow("all of it") << quadrato(QRectF(-2000, -2000, 6000, 6000));
    QTest::newRow("nothing there") << quadrato(QRectF(9000, 9000, 50, 50));
    QTest::newRow("a corner of the drawing") << quadrato(QRectF(-10, -10, 60, 60));
    QTest::newRow("the segment to a hair") << quadrato(QRectF(-0.5, -0.5, 201, 51));
    QTest::newRow("the wall's end and opening") << quadrato(QRectF(80, 350, 500, 100));
    QTest::newRow("the middle") << quadrato(QRectF(50, 20, 150, 100));
    QTest::newRow("turned over the middle")
        << QTransform().rotate(20).map(quadrato(QRectF(-100, -150, 900, 700)));
}

class TestBandaSelezione : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!bandaSelezione::disponibile())
            QSKIP("Qt traces the window itself on this Qt");
    }

    void aWindowFindsWhatQtsWindowFound_data() { aree(); }
    void aWindowFindsWhatQtsWindowFound()
    {
        QFETCH(QPolygonF, area);
        FinestraPianta win;
        QVERIFY(win.esposta);
        Disegno disegno(win);
        Scene* scena = win.scena();
        const QPainterPath percorso = percorsoDi(area);
        const QTransform dispositivo = win.vista->viewportTransform();
        for (Qt::ItemSelectionMode modo : {Qt::ContainsItemShape, Qt::IntersectsItemShape}) {
            const QList<QGraphicsItem*> atteso =
                comeQt(scena, [&] { return scena->items(percorso, modo, Qt::DescendingOrder, dispositivo); });
            const QList<QGraphicsItem*> trovato = bandaSelezione::itemsNellArea(*scena, percorso, modo, dispositivo);
            QVERIFY2(trovato == atteso, qPrintable(QStringLiteral("mode %1: [%2], Qt [%3]")
                                                       .arg(int(modo))
                                                       .arg(descrivi(trovato), descrivi(atteso))));
        }
    }

    // From the same selection, replaced or added to, the same items end selected, the
    // elements in the same order in the window's list, with one report of the change.
    void aWindowSelectsWhatQtsWindowSelected_data() { aree(); }
    void aWindowSelectsWhatQtsWindowSelected()
    {
        QFETCH(QPolygonF, area);
        const QPainterPath percorso = percorsoDi(area);
        for (Qt::ItemSelectionOperation operazione : {Qt::ReplaceSelection, Qt::AddToSelection}) {
            // Each on a drawing of its own: a selection leaves labels made behind it.
            auto esito = [&](bool qt) {
                FinestraPianta win;
                Disegno disegno(win);
                Scene* scena = win.scena();
                const QTransform dispositivo = win.vista->viewportTransform();
                int segnali = 0;
                QObject::connect(scena, &QGraphicsScene::selectionChanged, scena, [&segnali] { ++segnali; });
                scena->setFaseTracRect(true);
                if (qt)
                    comeQt(scena, [&] {
                        scena->setSelectionArea(percorso, operazione, Qt::ContainsItemShape, dispositivo);
                        return 0;
                    });
                else
                    bandaSelezione::selezionaArea(*scena, percorso, operazione, Qt::ContainsItemShape, dispositivo);
                scena->setFaseTracRect(false);
                QList<QGraphicsItem*> lista;
                for (CTipiElementi* e : std::as_const(win.m_list_currentSelection))
                    lista << e->graphicsItem();
                return Esito{firma(scena->selectedItems()), firma(lista, false), segnali, scena->selectionArea()};
            };
            const Esito atteso = esito(true);
            const Esito trovato = esito(false);
            QCOMPARE(trovato.selezione, atteso.selezione);
            QCOMPARE(trovato.lista, atteso.lista);
            QCOMPARE(trovato.segnali, atteso.segnali);
            QCOMPARE(trovato.area, percorso);
        }
    }

    // A window dragged over the drawing with the mouse, plain and with Ctrl held, selects
    // what Qt's window selected for the same moves; no element's bounds change meanwhile.
    // Drawn back over what it held, the window lets go of what it no longer holds: what a
    // window held at one move is kept at the next only while the window covers it.
    void aWindowDraggedWithTheMouseSelectsAsQtsDid_data()
    {
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QList<QPointF>>("passi");
        // How many grips may be selected since the press, the elements showing their grips
        // when selected; 0: the window's own cap, and no grips.
        QTest::addColumn<int>("tettoGrip");
        const QList<QPointF> fuori{{150, 60}, {450, 300}, {650, 450}};
        const QList<QPointF> fuoriEDentro{{450, 300}, {650, 450}, {150, 60}, {650, 120}, {640, 450}};
        // Small steps: what one move held the next one finds again, as it was or with the
        // grips its selection made.
        const QList<QPointF> aPassiBrevi{{100, 40}, {210, 70}, {260, 130}, {330, 210}, {450, 300}, {650, 450}};
        QTest::newRow("replacing the selection") << false << int(Qt::ContainsItemShape) << fuori << 0;
        QTest::newRow("in small steps") << false << int(Qt::ContainsItemShape) << aPassiBrevi << 0;
        QTest::newRow("crossing, in small steps") << false << int(Qt::IntersectsItemShape) << aPassiBrevi << 0;
        QTest::newRow("added to it with Ctrl") << true << int(Qt::ContainsItemShape) << fuori << 0;
        QTest::newRow("drawn out, back and out again") << false << int(Qt::ContainsItemShape) << fuoriEDentro << 0;
        QTest::newRow("drawn out, back and out again, with Ctrl") << true << int(Qt::ContainsItemShape) << fuoriEDentro << 0;
        QTest::newRow("crossing, drawn out, back and out again")
            << false << int(Qt::IntersectsItemShape) << fuoriEDentro << 0;
        // Once the grips selected reach the cap, the grips the window meets refuse; those
        // selected before are kept while the window holds them, and let go when it leaves them.
        QTest::newRow("in small steps, past the grips' cap") << false << int(Qt::ContainsItemShape) << aPassiBrevi << 3;
        QTest::newRow("drawn out, back and out again, past the grips' cap")
            << false << int(Qt::ContainsItemShape) << fuoriEDentro << 2;
    }
    void aWindowDraggedWithTheMouseSelectsAsQtsDid()
    {
        QFETCH(bool, ctrl);
        QFETCH(int, modo);
        QFETCH(QList<QPointF>, passi);
        QFETCH(int, tettoGrip);
        const Qt::KeyboardModifiers tasti = ctrl ? Qt::ControlModifier : Qt::NoModifier;
        auto esito = [&](bool qt) {
            FinestraDisegno win;
            OrologioFermo orologioProva;
            win.modoDisegno = false;
            if (tettoGrip > 0)
                win.maxHandleSelezionati = tettoGrip;
            win.scena()->setModoDisegno(false);
            win.scena()->setMode(kNoMode);
            win.vista->setDragMode(QGraphicsView::RubberBandDrag);
            win.vista->setRubberBandSelectionMode(Qt::ItemSelectionMode(modo));
            tavemtest::riempiPianoOgniTipo(win, win.piano, win.materiale.value(1), win.materiale.value(2));
            for (QGraphicsItem* e : win.piano->childItems())
                if (auto* elemento = dynamic_cast<CTipiElementi*>(e)) {
                    elemento->setSelectableMovable();
                    if (tettoGrip > 0)
                        elemento->addHandles();
                }
            win.vista->inquadra(QRectF(-100, -100, 1000, 600));
            Scene* scena = win.scena();
            QWidget* viewport = win.vista->viewport();
            QGraphicsItem* giaScelto = win.piano->childItems().constLast();
            giaScelto->setSelected(true);
            QGraphicsItem* segmento = win.piano->childItems().constFirst();
            const QRectF primaDelSegmento = segmento->boundingRect();
            // On empty ground off the drawing's corner, then across most of it.
            const QPoint da = win.vista->mapFromScene(QPointF(-60, -80));
            QList<QPoint> punti;
            for (QPointF p : passi)
                punti << win.vista->mapFromScene(p);
            // Qt's window, with the bounds of old: shrunk to the outline while it is traced.
            std::optional<bandaSelezione::FinestraDiQt> diQt;
            if (qt) {
                diQt.emplace();
                scena->setLimitiAlContorno(true);
            }
            // What each move holds, by kind: the bounds Qt's window sees are shrunk meanwhile.
            QStringList aOgniPasso;
            {
                TastiTenuti tenuti(tasti);
                QTest::mousePress(viewport, Qt::LeftButton, tasti, da);
                orologioProva.ms += kDopoGuardiaMs;
                for (QPoint p : punti) {
                    QTest::mouseMove(viewport, p);
                    if (!qt && segmento->boundingRect() != primaDelSegmento)
                        return QStringList{QStringLiteral("the segment's bounds changed")};
                    QStringList tipi;
                    for (QGraphicsItem* i : scena->selectedItems())
                        tipi << QString::number(i->type() - QGraphicsItem::UserType);
                    tipi.sort();
                    aOgniPasso << tipi.join(QLatin1Char(' '));
                }
                if (win.vista->rubberBandRect().isEmpty())
                    return QStringList{QStringLiteral("no window shown")};
                QTest::mouseRelease(viewport, Qt::LeftButton, tasti, punti.constLast());
                if (!win.vista->rubberBandRect().isNull())
                    return QStringList{QStringLiteral("the window stayed")};
            }
            scena->setLimitiAlContorno(false);
            QStringList voci = firma(scena->selectedItems());
            voci << (giaScelto->isSelected() ? QStringLiteral("kept") : QStringLiteral("dropped"));
            return voci + aOgniPasso;
        };
        const QStringList atteso = esito(true);
        QVERIFY(atteso.size() > 4);
        QCOMPARE(esito(false), atteso);
    }
};

} // namespace

TAVEM_TEST(TestBandaSelezione)

} // namespace tst_bandaselezione

#include "tst_bandaselezione.moc"
