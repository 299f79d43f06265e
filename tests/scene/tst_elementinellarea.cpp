// The plan's lookups through the floors' indexes find what the scene's own lookup finds:
// on a floor holding every kind of element (a wall with its openings, an object with its
// parts, a hidden element, a selected one with its grips), for areas that miss, touch,
// cross or hold them, by shape and by bounds, after the drawing moved and after a zoom.
// The hit tests of clicks, tools and hover find, through the scene's index, the very items
// and order the scene's own walk gives, on overlapping floors with grips, hidden and
// locked elements and a hidden floor.
#include "core/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "scene/coperturaregioni.h"
#include "scene/itemsnelpunto.h"
#include "scene/itemssottoilmouse.h"
#include "scene/passaggiopiani.h"
#include "scene/indiceelementipiano.h"
#include "tests/files/ognitipo.h"
#include "tests/scene/scenaprova.h"
#include "tests/testrunner.h"

#include <QGraphicsRectItem>
#include <QTest>

#include <algorithm>

namespace tst_elementinellarea {
namespace {

// What the scene's own lookup finds that the index-based one is asked for: the elements
// under a floor, at any depth, grips and labels apart.
QList<QGraphicsItem*> comeLaScena(Scene* scena, const QRectF& area, Qt::ItemSelectionMode modo)
{
    QList<QGraphicsItem*> trovati;
    for (QGraphicsItem* item : scena->items(area, modo)) {
        const int tipo = item->type();
        if (!dynamic_cast<CTipiElementi*>(item) || tipo == tipoItem(TYPE_PIANI) || tipo == tipoItem(TYPE_HANDLE)
            || tipo == tipoItem(TYPE_LABEL) || tipo == tipoItem(TYPE_CAMERAHANDLE) || tipo == tipoItem(TYPE_MARKER))
            continue;
        bool sottoPiano = false;
        for (QGraphicsItem* su = item->parentItem(); su && !sottoPiano; su = su->parentItem()) {
            const int t = su->type();
            if (t == tipoItem(TYPE_HANDLE) || t == tipoItem(TYPE_LABEL))
                break;
            sottoPiano = t == tipoItem(TYPE_PIANI);
        }
        if (sottoPiano)
            trovati << item;
    }
    return trovati;
}

QString elenco(QList<QGraphicsItem*> items)
{
    QStringList tipi;
    for (QGraphicsItem* i : items)
        tipi << QString::number(i->type() - QGraphicsItem::UserType);
    tipi.sort();
    return tipi.join(QLatin1Char(' '));
}

// The kinds in the order found, each with its floor's place among the floors.
QString inOrdine(const QList<QGraphicsItem*>& items)
{
    QStringList tipi;
    for (QGraphicsItem* i : items)
        tipi << QString::number(i->type() - QGraphicsItem::UserType);
    return tipi.join(QLatin1Char(' '));
}

// The areas both lookups are asked for.
// The kinds of the floor's elements not filed under their own bounds.
QStringList fuoriPosto(CTipoLucRec& piano)
{
    const IndiceElementiPiano& indice = piano.indiceElementi();
    QStringList fuori;
    for (QGraphicsItem* figlio : piano.childItems()) {
        const QRectF limiti = limitiIndicizzati(figlio);
        if (coperturaRegioni::finito(limiti) && !IndiceElementiPiano::stessiLimiti(indice.limiti(figlio), limiti))
            fuori << QString::number(figlio->type() - QGraphicsItem::UserType);
    }
    return fuori;
}

void aree()
{
    QTest::addColumn<QRectF>("area");
    QTest::newRow("all of it") << QRectF(-2000, -2000, 6000, 6000);
    QTest::newRow("nothing there") << QRectF(9000, 9000, 50, 50);
    QTest::newRow("a corner of the drawing") << QRectF(-10, -10, 60, 60);
    QTest::newRow("a thin strip across") << QRectF(-2000, 40, 6000, 0.5);
    QTest::newRow("a point-sized square") << QRectF(100, 25, 0.01, 0.01);
    QTest::newRow("the middle") << QRectF(50, 20, 150, 100);
}

// Three floors holding every kind of element, the second over the first and shifted so
// that outlines cross, the third hidden; on the first a hidden, a locked and an unselectable
// element; a selected element with its grips on each of the first two. Gives the points on
// every element's bounds (corners, middle) and on each grip.
QList<QPointF> piantaSovrapposta(FinestraPianta& win)
{
    QList<CTipoLucRec*> piani;
    for (int i = 0; i < 3; ++i) {
        auto* piano = new CTipoLucRec;
        piano->setMyDocument(&win);
        win.scena()->addItem(piano);
        win.mainHdl.append(piano);
        tavemtest::riempiPianoOgniTipo(win, piano, win.materiale.value(1), win.materiale.value(2));
        piani << piano;
    }
    // The second floor lies over the first, shifted a little so that outlines cross.
    piani.at(1)->moveBy(7, 3);
    piani.at(2)->setVisible(false);
    const QList<QGraphicsItem*> figli = piani.at(0)->childItems();
    if (figli.size() <= 4)
        return {};
    figli.at(0)->setVisible(false);
    win.scena()->clearSelection();
    for (QGraphicsItem* scelto : {figli.at(1), piani.at(1)->childItems().at(2)}) {
        scelto->setSelected(true);
        if (auto* e = dynamic_cast<CTipiElementi*>(scelto))
            e->addHandles();
    }
    if (auto* e = dynamic_cast<CTipiElementi*>(figli.at(3)))
        e->setBloccato(true);
    figli.at(4)->setFlag(QGraphicsItem::ItemIsSelectable, false);

    // Points on every element's bounds (corners, middle) and on each grip.
    QList<QPointF> punti;
    for (CTipoLucRec* piano : piani) {
        for (QGraphicsItem* item : piano->childItems()) {
            QList<QGraphicsItem*> daProvare{item};
            daProvare << item->childItems();
            for (QGraphicsItem* i : daProvare) {
                const QRectF r = i->sceneBoundingRect();
                punti << r.center() << r.topLeft() << r.bottomRight() << (r.topLeft() + r.center()) / 2;
            }
        }
    }
    return punti;
}

class TestElementiNellArea : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hitTestsGiveTheScenesItemsInItsOrder()
    {
        FinestraPianta win;
        QVERIFY(win.esposta);
        const QList<QPointF> punti = piantaSovrapposta(win);
        QVERIFY(!punti.isEmpty());
        int conQualcosa = 0;
        for (QPointF p : punti) {
            const QList<QGraphicsItem*> atteso = win.scena()->items(p, Qt::IntersectsItemShape, Qt::DescendingOrder);
            conQualcosa += atteso.isEmpty() ? 0 : 1;
            const QList<QGraphicsItem*> trovato = itemsNelPunto(*win.scena(), p);
            QVERIFY2(trovato == atteso, qPrintable(QStringLiteral("point (%1, %2): [%3], the scene [%4]")
                                                       .arg(p.x()).arg(p.y()).arg(inOrdine(trovato), inOrdine(atteso))));
            // The tools that ask for the items holding the point get the same.
            QCOMPARE(win.scena()->items(p, Qt::ContainsItemShape, Qt::DescendingOrder), atteso);
        }
        QVERIFY(conQualcosa > punti.size() / 2);
    }

    // A press, a double click and the cursor after a release take the items under the
    // pointer's pixel from the index: the same items, in the same order, as the view's own
    // walk, with the odd cases of that walk added (a wholly transparent element and a child
    // that ignores it, a child reaching past its parent, one kept at its size on screen, one
    // stacked behind its parent), at the plan's zoom and zoomed in.
    void theMouseDispatchGetsTheViewsItemsInItsOrder()
    {
        if (!passaggioPiani::disponibile())
            QSKIP("built without Qt's private item state: Qt's own lookup serves");
        FinestraPianta win;
        QVERIFY(win.esposta);
        QList<QPointF> punti = piantaSovrapposta(win);
        QVERIFY(!punti.isEmpty());
        auto* piano = static_cast<CTipoLucRec*>(win.mainHdl.constFirst());
        auto* trasparente = new CTipoSegRec(QLineF(-40, -40, 40, 40), piano, &win);
        trasparente->setOpacity(0);
        auto* visibile = new QGraphicsRectItem(QRectF(-30, -30, 20, 20), trasparente);
        visibile->setFlag(QGraphicsItem::ItemIgnoresParentOpacity);
        new QGraphicsRectItem(QRectF(-35, 25, 10, 10), trasparente);
        auto* padre = new QGraphicsRectItem(QRectF(300, 0, 20, 20), piano);
        new QGraphicsRectItem(QRectF(310, 10, 40, 40), padre);
        auto* fisso = new QGraphicsRectItem(QRectF(-5, -5, 10, 10), piano);
        fisso->setPos(250, 120);
        fisso->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        auto* dietro = new QGraphicsRectItem(QRectF(0, 0, 30, 30), padre);
        dietro->setPos(305, 5);
        dietro->setFlag(QGraphicsItem::ItemStacksBehindParent);
        punti << QPointF(-20, -20) << QPointF(-30, 30) << QPointF(0, 0) << QPointF(315, 15) << QPointF(340, 40)
              << QPointF(250, 120) << QPointF(251.5, 121.5) << QPointF(306, 6);
        for (qreal zoom : {1.0, 6.0}) {
            win.vista->scale(zoom, zoom);
            int conQualcosa = 0;
            for (QPointF p : std::as_const(punti)) {
                win.vista->centerOn(p);
                const QPoint pixel = win.vista->mapFromScene(p);
                const QList<QGraphicsItem*> atteso = win.vista->items(pixel);
                conQualcosa += atteso.isEmpty() ? 0 : 1;
                const auto trovato = itemsSottoIlPixel(*win.scena(), *win.vista, pixel);
                QVERIFY(trovato.has_value());
                QVERIFY2(*trovato == atteso, qPrintable(QStringLiteral("zoom %1, point (%2, %3): [%4], the view [%5]")
                                                            .arg(zoom).arg(p.x()).arg(p.y())
                                                            .arg(inOrdine(*trovato), inOrdine(atteso))));
            }
            QVERIFY(conQualcosa > punti.size() / 2);
        }
    }

    void lookupThroughTheIndexFindsWhatTheSceneFinds_data() { aree(); }

    void lookupThroughTheIndexFindsWhatTheSceneFinds()
    {
        QFETCH(QRectF, area);
        FinestraPianta win;
        QVERIFY(win.esposta);
        CTipoLucRec* piano = tavemtest::pianoOgniTipo(win);
        CTipoLucRec* altro = tavemtest::pianoOgniTipo(win);
        const QList<QGraphicsItem*> figli = piano->childItems();
        QVERIFY(figli.size() > 3);
        // One hidden, one selected (with its grips shown), one shifted after it was filed.
        tavemtest::nascostoESelezionato(win.scena(), piano);
        piano->indiceElementi();
        figli.at(2)->moveBy(300, 120);
        // A floor hidden is not looked into.
        altro->setVisible(false);

        for (int passo = 0; passo < 2; ++passo) {
            for (Qt::ItemSelectionMode modo : {Qt::IntersectsItemShape, Qt::ContainsItemShape,
                                               Qt::IntersectsItemBoundingRect, Qt::ContainsItemBoundingRect}) {
                const QString atteso = elenco(comeLaScena(win.scena(), area, modo));
                const QString trovato = elenco(win.scena()->elementiNellArea(area, modo));
                QVERIFY2(trovato == atteso, qPrintable(QStringLiteral("step %1, mode %2: index finds [%3], the scene [%4]")
                                                          .arg(passo).arg(int(modo)).arg(trovato, atteso)));
            }
            // Lines are drawn at their width on screen: their bounds follow the zoom.
            win.vista->scale(0.1, 0.1);
            win.scena()->preparaCambioZoom(win.vista->transform().m11());
        }
    }

    // What the index finds comes in the order the scene paints the floor's children, after
    // each way that order or the index changes: elements filed one by one, moved, raised,
    // removed and brought back, and the floor filed again at once.
    void indexGivesTheScenesStackingOrder()
    {
        FinestraPianta win;
        QVERIFY(win.esposta);
        CTipoLucRec* piano = tavemtest::pianoOgniTipo(win);
        const QRectF tutto(-2000, -2000, 6000, 6000);
        auto ordineDellaScena = [&] {
            const std::vector<QGraphicsItem*> trovati = piano->indiceElementi().elementiIn(tutto);
            QList<QGraphicsItem*> ordine;
            for (QGraphicsItem* figlio : piano->childItems())
                if (std::find(trovati.begin(), trovati.end(), figlio) != trovati.end())
                    ordine << figlio;
            return ordine;
        };
        auto verifica = [&](const char* passo) {
            const std::vector<QGraphicsItem*> ordinati = piano->indiceElementi().elementiInOrdine(tutto);
            const QList<QGraphicsItem*> atteso = ordineDellaScena();
            QVERIFY2(QList<QGraphicsItem*>(ordinati.begin(), ordinati.end()) == atteso, passo);
            QVERIFY2(atteso.size() > 3, passo);
        };
        verifica("filed at once");
        QList<QGraphicsItem*> figli = piano->childItems();
        figli.at(1)->moveBy(40, 10);
        tavemtest::segmentoOgniTipo(win, piano, QLineF(0, 0, 300, 300));
        tavemtest::segmentoOgniTipo(win, piano, QLineF(300, 0, 0, 300));
        verifica("moved and added one by one");
        figli.at(0)->setZValue(figli.at(0)->zValue() + 1);
        figli.at(2)->setZValue(figli.at(2)->zValue() - 1);
        verifica("raised and lowered");
        QGraphicsItem* tolto = figli.at(3);
        tolto->setParentItem(nullptr);
        win.scena()->removeItem(tolto);
        verifica("one removed");
        tolto->setParentItem(piano);
        verifica("brought back, on top of its equals");
        piano->segnaIndiceDaRifare();
        verifica("filed again at once");
    }

    // A report of many areas at once (a selection of many elements, a zoom) files again
    // what moved among what it met, and only that: every element stays filed under its
    // own bounds, with a share of the floor met and with most of it.
    void aReportOfManyAreasFilesAgainWhatMoved_data()
    {
        QTest::addColumn<int>("quanti");
        QTest::newRow("a share of the floor") << 300;
        QTest::newRow("most of a large floor") << 5000;
    }
    void aReportOfManyAreasFilesAgainWhatMoved()
    {
        QFETCH(int, quanti);
        FinestraPianta win;
        QVERIFY(win.esposta);
        CTipoLucRec* piano = tavemtest::pianoOgniTipo(win);
        std::vector<CTipoSegRec*> segmenti;
        for (int i = 0; i < quanti; ++i) {
            const QPointF o((i % 70) * 30.0, (i / 70) * 30.0);
            segmenti.push_back(new CTipoSegRec(QLineF(o, o + QPointF(20, 0)), piano, &win));
        }
        piano->indiceElementi();
        // In one report: every segment repainted, one moved, one lengthened.
        for (CTipoSegRec* s : segmenti)
            s->update();
        CTipoSegRec* spostato = segmenti[std::size_t(quanti / 2)];
        const QRectF primaDelMoto = spostato->sceneBoundingRect();
        spostato->moveBy(500, 700);
        segmenti.front()->setLine(QLineF(0, 0, 400, 250));
        const IndiceElementiPiano& indice = piano->indiceElementi();
        QCOMPARE(fuoriPosto(*piano), QStringList());
        const auto qui = [&](const QRectF& r) {
            const std::vector<QGraphicsItem*> trovati = indice.elementiIn(r);
            return std::find(trovati.begin(), trovati.end(), spostato) != trovati.end();
        };
        QVERIFY(qui(spostato->sceneBoundingRect()));
        QVERIFY(!qui(primaDelMoto.adjusted(1, 1, -1, -1)));
    }

    // Each floor's index follows its own elements while others change too: a move on one
    // floor, on a hidden one, one just after another floor's report went out, one asked
    // for through another floor first; the floors untouched keep their elements as filed.
    void eachFloorFollowsItsOwnChanges_data()
    {
        QTest::addColumn<QString>("come");
        for (const char* come : {"both edited", "the other hidden", "after a report", "asked through the first"})
            QTest::newRow(come) << QString::fromLatin1(come);
    }
    void eachFloorFollowsItsOwnChanges()
    {
        QFETCH(QString, come);
        FinestraPianta win;
        QVERIFY(win.esposta);
        CTipoLucRec* primo = tavemtest::pianoOgniTipo(win);
        CTipoLucRec* secondo = tavemtest::pianoOgniTipo(win);
        auto* suPrimo = new CTipoSegRec(QLineF(0, 0, 40, 0), primo, &win);
        auto* suSecondo = new CTipoSegRec(QLineF(0, 0, 40, 0), secondo, &win);
        primo->indiceElementi();
        secondo->indiceElementi();
        if (come == QLatin1String("the other hidden"))
            secondo->setVisible(false);
        if (come == QLatin1String("both edited"))
            suPrimo->moveBy(-300, 80);
        if (come == QLatin1String("after a report")) {
            suPrimo->update();
            QCoreApplication::sendPostedEvents(win.getScene(), QEvent::MetaCall);
        }
        suSecondo->moveBy(600, 450);
        suSecondo->setLine(QLineF(0, 0, 25, 90));
        if (come == QLatin1String("asked through the first"))
            primo->indiceElementi();
        QCoreApplication::processEvents();
        secondo->setVisible(true);
        QCOMPARE(fuoriPosto(*primo), QStringList());
        QCOMPARE(fuoriPosto(*secondo), QStringList());
        const std::vector<QGraphicsItem*> qui = secondo->indiceElementi().elementiIn(suSecondo->sceneBoundingRect());
        QVERIFY(std::find(qui.begin(), qui.end(), suSecondo) != qui.end());
    }

    // The bounds shrunk to the outline and back: the scene's index, told only of the
    // elements whose bounds follow, finds what a walk of every item finds.
    void theSceneIndexFollowsBoundsShrunkToTheOutline_data() { aree(); }
    void theSceneIndexFollowsBoundsShrunkToTheOutline()
    {
        QFETCH(QRectF, area);
        FinestraPianta win;
        QVERIFY(win.esposta);
        tavemtest::pianoOgniTipo(win);
        Scene* scena = win.scena();
        for (bool fase : {true, false}) {
            // Asked first, the index holds the bounds of before the change.
            scena->items(area);
            scena->setLimitiAlContorno(fase);
            const Qt::ItemSelectionMode modi[] = {Qt::IntersectsItemShape, Qt::ContainsItemShape,
                                                  Qt::IntersectsItemBoundingRect, Qt::ContainsItemBoundingRect};
            QStringList trovati;
            for (Qt::ItemSelectionMode modo : modi)
                trovati << elenco(comeLaScena(scena, area, modo));
            // Without an index the scene walks every item.
            scena->setItemIndexMethod(QGraphicsScene::NoIndex);
            for (int i = 0; i < trovati.size(); ++i) {
                const QString atteso = elenco(comeLaScena(scena, area, modi[i]));
                QVERIFY2(trovati.at(i) == atteso, qPrintable(QStringLiteral("shrunk %1, mode %2: index finds [%3], a walk [%4]")
                                                                 .arg(fase).arg(int(modi[i])).arg(trovati.at(i), atteso)));
            }
            scena->setItemIndexMethod(QGraphicsScene::BspTreeIndex);
        }
    }
};

} // namespace

TAVEM_TEST(TestElementiNellArea)

} // namespace tst_elementinellarea

#include "tst_elementinellarea.moc"
