// "Separa in segmenti" through its menu action: the traced elements give way to their
// segments on their own floor, everything else stays, and one undo restores it all.
#include "app/formmainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctipotxtrec.h"
#include "scene/qlinefex.h"
#include "scene/scene.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/testrunner.h"

#include <QAction>
#include <algorithm>
#include <QTest>
#include <QUndoStack>

namespace tst_separasegmenti {
namespace {

QList<CTipoSegRec*> segmentiDi(const CTipoLucRec* piano)
{
    QList<CTipoSegRec*> segmenti;
    for (QGraphicsItem* figlio : piano->childItems())
        if (figlio->type() == tipoItem(TYPE_SEGMENTI) && figlio->isVisible())
            segmenti.append(static_cast<CTipoSegRec*>(figlio));
    return segmenti;
}

int segmentiVisibili(const CTipoLucRec* piano)
{
    return int(segmentiDi(piano).size());
}

bool stessaLinea(const QLineF& a, const QLineF& b)
{
    constexpr qreal kEps = 1e-6;
    auto vicino = [](QPointF p, QPointF q) { return QLineF(p, q).length() < kEps; };
    return (vicino(a.p1(), b.p1()) && vicino(a.p2(), b.p2())) || (vicino(a.p1(), b.p2()) && vicino(a.p2(), b.p1()));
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

    // A staircase gives a segment for each line of its plan (outline and treads) where
    // it stands, each on the floor's plane and above the one before, with grips; one undo
    // takes them back.
    void aStaircaseBecomesTheLinesOfItsPlan()
    {
        FinestraTrasforma win;
        auto* scala = new CTipoScalaRec(win.piano, &win);
        scala->setRect(QRectF(0, 0, 300, 120));
        scala->setPosNoSignal(QPointF(200, 100));
        scala->numPedate = 10;
        scala->pedata = 30;
        scala->largScal = 120;
        scala->calcolaDislivello();
        scala->setSelectableMovable();
        scala->setSelected(true);
        QList<QLineF> attese;
        for (const QLineFEx& linea : scala->convertToLines())
            if (!linea.isNull())
                attese.append(linea);
        QVERIFY(attese.size() > 4);

        win.ui->actionSepara_in_segmenti->trigger();

        QCOMPARE(win.undoStack->count(), 1);
        QVERIFY(!scala->isVisible());
        const QList<CTipoSegRec*> segmenti = segmentiDi(win.piano);
        QCOMPARE(segmenti.size(), attese.size());
        qreal zPrima = -1;
        for (CTipoSegRec* s : segmenti) {
            const QLineF fatta(s->getP1Scene(), s->getP2Scene());
            QVERIFY2(std::any_of(attese.cbegin(), attese.cend(), [&](const QLineF& l) { return stessaLinea(l, fatta); }),
                     qPrintable(QStringLiteral("(%1, %2) (%3, %4)").arg(fatta.x1()).arg(fatta.y1()).arg(fatta.x2()).arg(fatta.y2())));
            QCOMPARE(s->z1(), 0.0);
            QCOMPARE(s->z2(), 0.0);
            QVERIFY(s->zValue() > zPrima);
            zPrima = s->zValue();
            QVERIFY(s->flags() & QGraphicsItem::ItemIsSelectable);
        }
        win.undoStack->undo();
        QVERIFY(scala->isVisible());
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
