// Mirrors that turn segments where they stand: each comes out as the mirrored copy that
// would have replaced it, with its label; walls (with their openings, labels and the
// faces their joins cut) and other kinds are still replaced by copies; the whole is one
// undo entry, and undo gives the floor back to the last bit.
#include "core/senzanotifiche.h"
#include "editing/sub1_unit.h"
#include "elements/ctipoaperturarec.h"
#include "scene/labelgraphics.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/testrunner.h"

#include <QTest>
#include <QUndoStack>

#include <OgreVector.h>

#include <algorithm>

namespace tst_riflessosulposto {
namespace {

// Off the integers: mirroring back about it would not land on the same bits.
const QPointF kCentro(50.3, 30.7);

QString numero(qreal v)
{
    return QString::number(v, 'g', 17);
}

QString punto(QPointF p)
{
    return numero(p.x()) + QLatin1Char(' ') + numero(p.y());
}

QString linea(const QLineF& l)
{
    return punto(l.p1()) + QLatin1String(" / ") + punto(l.p2());
}

QString etichetta(const LabelGraphics* l)
{
    if (!l)
        return QStringLiteral("-");
    const QTransform t = l->sceneTransform();
    return l->toPlainText() + QLatin1String(" @ ") + punto(t.map(QPointF())) + QLatin1Char(' ')
           + punto(t.map(QPointF(1, 1)));
}

// Everything a mirror changes or must keep, with every digit.
QStringList impronta(CTipiElementi* e)
{
    QStringList r;
    if (auto* s = dynamic_cast<CTipoSegRec*>(e)) {
        r << linea(lineaScena(s)) << etichetta(s->getLabel());
    } else if (auto* m = dynamic_cast<CTipoMurRec*>(e)) {
        r << linea(m->getAxeScene()) << linea(m->getFrontScene()) << linea(m->getBackScene())
          << linea(m->getLeftScene()) << linea(m->getRightScene()) << numero(m->spessP(0)) << numero(m->spessP(1))
          << etichetta(m->etichetta());
        for (CTipoAperturaRec* a : m->getListOpening()) {
            r << numero(a->dist_abs_extr_1()) << numero(a->larghezza()) << linea(a->getAxeScene());
            for (int i = 0; i < CTipoAperturaRec::kNumEtichette; ++i)
                r << etichetta(a->etichetta(i));
        }
    } else if (auto* p = dynamic_cast<CTipoSolSpezRec*>(e)) {
        for (const QPointF& v : verticiScena(p))
            r << punto(v);
    }
    return r;
}

QList<QStringList> impronte(const QList<CTipiElementi*>& elementi)
{
    QList<QStringList> tutte;
    for (CTipiElementi* e : elementi)
        tutte.append(impronta(e));
    return tutte;
}

// Two labelled segments, one off the integers, two walls joined at a corner (one with two openings) on a 3-4-5
// slope, so every length stays exact, and a polygon.
void costruisciPiano(FinestraTrasforma& win)
{
    win.segmento(QLineF(10, 20, 130, 70))->addLabels();
    win.segmento(QLineF(0.1, 0.7, 130.3, -70.9))->addLabels();
    CTipoMurRec* inclinato = win.muro(QLineF(0, 0, 300, 400));
    inclinato->addOpeningNew(100, 60, win.defaultOpening());
    inclinato->addOpeningNew(300, 100, win.defaultOpening());
    inclinato->updateOpening();
    CTipoMurRec* orizzontale = win.muro(QLineF(300, 400, 700, 400));
    QVERIFY(CTipoMurRec::fondiMuroNelPiano(orizzontale));
    for (CTipiElementi* e : win.piano->listItem())
        e->addLabels();
    win.poligono(QPolygonF({{-100, -100}, {-40, -100}, {-70, -50}}));
    win.undoStack->clear();
}

// What the deformation makes of an element it replaces: a copy, mirrored.
QStringList copiaSpecchiata(CTipiElementi* e, qreal coefX, qreal coefY)
{
    CTipiElementi* copia = e->newclone();
    if (!copia)
        return {};
    senzaNotifiche(copia->graphicsItem(), [&] { copia->deforma(kCentro, Ogre::Vector3(0, 0, 0), coefX, coefY, 1); });
    copia->addHandles();
    copia->updateLabels();
    const QStringList r = impronta(copia);
    copia->setDeleted(true);
    copia->graphicsItem()->setVisible(false);
    return r;
}

bool sulPosto(const CTipiElementi* e)
{
    return e->type() == tipoItem(TYPE_SEGMENTI);
}

class TestRiflessoSulPosto : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void floorMirrorKeepsTheElements_data()
    {
        QTest::addColumn<bool>("asseX");
        QTest::addColumn<bool>("asseY");
        QTest::newRow("across the vertical line") << true << false;
        QTest::newRow("across the horizontal line") << false << true;
        QTest::newRow("through the centre") << true << true;
    }
    void floorMirrorKeepsTheElements()
    {
        QFETCH(bool, asseX);
        QFETCH(bool, asseY);
        const qreal coefX = asseX ? -1 : 1;
        const qreal coefY = asseY ? -1 : 1;

        // The copies the mirror would replace the elements with, made in a twin drawing.
        FinestraTrasforma gemella;
        costruisciPiano(gemella);
        QList<QStringList> attese;
        for (CTipiElementi* e : gemella.piano->listItem())
            attese.append(copiaSpecchiata(e, coefX, coefY));

        FinestraTrasforma win;
        costruisciPiano(win);
        const QList<CTipiElementi*> prima = win.piano->listItem();
        QCOMPARE(prima.size(), 5);
        const QList<QStringList> iniziali = impronte(prima);
        QCOMPARE(impronte(gemella.piano->listItem()), iniziali);

        invertiPianoCm(win.piano, kCentro, Ogre::Vector3(0, 0, 0), asseX, asseY);
        QCOMPARE(win.undoStack->count(), 1);
        const QList<CTipiElementi*> dopo = win.piano->listItem();
        QCOMPARE(dopo.size(), prima.size());
        QList<QStringList> copiate;
        for (int i = 0; i < prima.size(); ++i) {
            CTipiElementi* e = prima.at(i);
            if (!sulPosto(e)) {
                // Replaced by its copy, found below.
                QVERIFY(!dopo.contains(e));
                copiate.append(attese.at(i));
                continue;
            }
            QVERIFY2(dopo.contains(e), qPrintable(QString::number(i)));
            QCOMPARE(impronta(e), attese.at(i));
            QVERIFY(e->graphicsItem()->isSelected());
        }
        QList<QStringList> copie;
        for (CTipiElementi* nuovo : dopo) {
            if (!prima.contains(nuovo)) {
                copie.append(impronta(nuovo));
                QVERIFY(nuovo->graphicsItem()->isSelected());
            }
        }
        std::sort(copie.begin(), copie.end());
        std::sort(copiate.begin(), copiate.end());
        QCOMPARE(copie, copiate);
        QCOMPARE(win.m_list_currentSelection.size(), prima.size());

        win.undoStack->undo();
        QList<CTipiElementi*> tornati = win.piano->listItem();
        QList<CTipiElementi*> attesi = prima;
        std::sort(tornati.begin(), tornati.end());
        std::sort(attesi.begin(), attesi.end());
        QCOMPARE(tornati, attesi);
        QCOMPARE(impronte(prima), iniziali);
        win.undoStack->redo();
        for (int i = 0; i < prima.size(); ++i) {
            if (sulPosto(prima.at(i)))
                QCOMPARE(impronta(prima.at(i)), attese.at(i));
        }
        win.undoStack->undo();
        QCOMPARE(impronte(prima), iniziali);
    }

    // Mirroring a selection leaves selected what it mirrored and nothing else, as the
    // copies' entries always did.
    void selectionMirrorSelectsWhatItMirrored()
    {
        FinestraTrasforma win;
        CTipoSegRec* specchiato = win.segmento(QLineF(0, 0, 100, 0));
        CTipoSegRec* fermo = win.segmento(QLineF(0, 50, 100, 50));
        win.selezionaElementi({specchiato, fermo});
        invertiSelezioneCm({specchiato}, QPointF(0, 0), Ogre::Vector3(0, 0, 0), true, false);
        QCOMPARE(lineaScena(specchiato), QLineF(0, 0, -100, 0));
        QCOMPARE(lineaScena(fermo), QLineF(0, 50, 100, 50));
        QVERIFY(specchiato->isSelected());
        QVERIFY(!fermo->isSelected());
        QCOMPARE(win.m_list_currentSelection, QList<CTipiElementi*>{specchiato});
        win.undoStack->undo();
        QCOMPARE(lineaScena(specchiato), QLineF(0, 0, 100, 0));
    }

    // A scale is no mirror: the segment is still replaced by a scaled copy.
    void scalingStillCopies()
    {
        FinestraTrasforma win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 100, 0));
        deformaPianoCm(win.piano, QPointF(0, 0), Ogre::Vector3(0, 0, 0), -2, 1, 1);
        const QList<CTipiElementi*> dopo = win.piano->listItem();
        QCOMPARE(dopo.size(), 1);
        QVERIFY(dopo.first() != s);
        auto* copia = dynamic_cast<CTipoSegRec*>(dopo.first());
        QVERIFY(copia);
        QCOMPARE(lineaScena(copia), QLineF(0, 0, -200, 0));
        QCOMPARE(lineaScena(s), QLineF(0, 0, 100, 0));
    }
};

TAVEM_TEST(TestRiflessoSulPosto)

} // namespace
} // namespace tst_riflessosulposto

#include "tst_riflessosulposto.moc"
