// The plan's lookups through the floors' indexes find what the scene's own lookup finds:
// on a floor holding every kind of element (a wall with its openings, an object with its
// parts, a hidden element, a selected one with its grips), for areas that miss, touch,
// cross or hold them, by shape and by bounds, after the drawing moved and after a zoom.
#include "core/ctipolucrec.h"
#include "scene/indiceelementipiano.h"
#include "tests/files/ognitipo.h"
#include "tests/scene/scenaprova.h"
#include "tests/testrunner.h"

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

// A floor of the window's scene holding every kind of element.
CTipoLucRec* pianoOgniTipo(FinestraPianta& win)
{
    auto* piano = new CTipoLucRec;
    piano->setMyDocument(&win);
    win.scena()->addItem(piano);
    win.mainHdl.append(piano);
    tavemtest::riempiPianoOgniTipo(win, piano, win.materiale.value(1), win.materiale.value(2));
    return piano;
}

// The areas both lookups are asked for.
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

class TestElementiNellArea : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lookupThroughTheIndexFindsWhatTheSceneFinds_data() { aree(); }

    void lookupThroughTheIndexFindsWhatTheSceneFinds()
    {
        QFETCH(QRectF, area);
        FinestraPianta win;
        QVERIFY(win.esposta);
        CTipoLucRec* piano = pianoOgniTipo(win);
        CTipoLucRec* altro = pianoOgniTipo(win);
        const QList<QGraphicsItem*> figli = piano->childItems();
        QVERIFY(figli.size() > 3);
        // One hidden, one selected (with its grips shown), one shifted after it was filed.
        figli.at(0)->setVisible(false);
        win.scena()->clearSelection();
        figli.at(1)->setSelected(true);
        if (auto* e = dynamic_cast<CTipiElementi*>(figli.at(1)))
            e->addHandles();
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

    // A selection rectangle traced and released: the scene's index, told only of the
    // elements whose bounds follow it, finds what a walk of every item finds.
    void theSceneIndexFollowsTheRubberBandPhase_data() { aree(); }
    void theSceneIndexFollowsTheRubberBandPhase()
    {
        QFETCH(QRectF, area);
        FinestraPianta win;
        QVERIFY(win.esposta);
        pianoOgniTipo(win);
        Scene* scena = win.scena();
        for (bool fase : {true, false}) {
            // Asked first, the index holds the bounds of before the change.
            scena->items(area);
            scena->setFaseTracRect(fase);
            const Qt::ItemSelectionMode modi[] = {Qt::IntersectsItemShape, Qt::ContainsItemShape,
                                                  Qt::IntersectsItemBoundingRect, Qt::ContainsItemBoundingRect};
            QStringList trovati;
            for (Qt::ItemSelectionMode modo : modi)
                trovati << elenco(comeLaScena(scena, area, modo));
            // Without an index the scene walks every item.
            scena->setItemIndexMethod(QGraphicsScene::NoIndex);
            for (int i = 0; i < trovati.size(); ++i) {
                const QString atteso = elenco(comeLaScena(scena, area, modi[i]));
                QVERIFY2(trovati.at(i) == atteso, qPrintable(QStringLiteral("phase %1, mode %2: index finds [%3], a walk [%4]")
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
