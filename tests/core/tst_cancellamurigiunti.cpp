// Deleting joined walls: the walls that met a deleted wall's ends are replaced by copies
// joined again without it, in one undo entry "Cancella" that brings every wall back as it
// was. The delete command finds those neighbours through an index of the floor's walls;
// the same deletion made by walking the floor (as a single wall's deletion from elsewhere
// does) is the reference: both must leave the same walls, joined the same way.
#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QScopeGuard>
#include <QTest>
#include <QUndoStack>

#include <cmath>
#include <functional>
#include <utility>

namespace tst_cancellamurigiunti {
namespace {

constexpr qreal kMezzo = 15;
constexpr qreal kToll = 1e-6;
const QString kMacroDisegno = QStringLiteral("Inserimento Muro");
const QString kCancella = QStringLiteral("Cancella");

class PrompterRegistra : public Prompter
{
public:
    void alert(const QString& message) override { messaggi.append(message); }
    QStringList messaggi;
};

bool punti(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < kToll && std::abs(a.y() - b.y()) < kToll;
}

bool linee(const QLineF& a, const QLineF& b)
{
    return punti(a.p1(), b.p1()) && punti(a.p2(), b.p2());
}

// Everything of a live wall that a join may change.
struct Muro
{
    QLineF asse, front, back, left, right;
    bool visRight = true;
    bool visLeft = true;
    bool operator==(const Muro& o) const
    {
        return linee(asse, o.asse) && linee(front, o.front) && linee(back, o.back) && linee(left, o.left)
               && linee(right, o.right) && visRight == o.visRight && visLeft == o.visLeft;
    }
};

QDebug operator<<(QDebug d, const Muro& m)
{
    return d << m.asse << m.front << m.back << m.visRight << m.visLeft;
}

// The live walls of a floor, in the order of its children.
QList<Muro> muriVivi(const QGraphicsItem* piano)
{
    QList<Muro> elenco;
    for (QGraphicsItem* figlio : piano->childItems()) {
        const auto* m = dynamic_cast<const CTipoMurRec*>(figlio);
        if (!m || !m->isVisible() || m->deleted())
            continue;
        elenco.append(Muro{m->getAxeScene(), m->getFrontScene(), m->getBackScene(), m->getLeftScene(),
                           m->getRightScene(), m->getVis_Right(), m->getVis_Left()});
    }
    return elenco;
}

// A window whose current floor holds the fixture's walls, each drawn and joined the way the
// wall tool does it; a further floor lies under the same place.
class Finestra : public MainWindow
{
public:
    Finestra()
    {
        // Two floors of its own, whatever floors the start made: the first is the current one.
        CTipoLucRec* piano = nuovoPiano();
        altroPiano = nuovoPiano();
        pnAtt = int(mainHdl.indexOf(piano));
    }

    CTipoLucRec* nuovoPiano()
    {
        auto* piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        mainHdl.append(piano);
        return piano;
    }

    // The join may replace the drawn wall by a copy: muroSu() finds the live one.
    void disegna(const QLineF& asse, QGraphicsItem* piano = nullptr, qreal mezzo = kMezzo)
    {
        if (!piano)
            piano = currentLayer();
        auto* m = new CTipoMurRec(piano, this);
        m->setPos(asse.p1());
        m->setLine(QLineF(QPointF(0, 0), asse.p2() - asse.p1()));
        m->setSpessP(mezzo, mezzo);
        m->refreshSelectionPolygon(-1);
        m->setSelectableMovable();
        undoStack->beginMacro(kMacroDisegno);
        undoStack->push(new AddCommand(m, getScene(), piano, false));
        CTipoMurRec::fondiMuroNelPiano(m);
        undoStack->endMacro();
    }

    // The live wall of the current floor with this axis.
    CTipoMurRec* muroSu(const QLineF& asse) const
    {
        for (QGraphicsItem* figlio : currentLayer()->childItems()) {
            auto* m = dynamic_cast<CTipoMurRec*>(figlio);
            if (m && m->isVisible() && !m->deleted() && linee(m->getAxeScene(), asse))
                return m;
        }
        return nullptr;
    }

    CTipoLucRec* altroPiano = nullptr;
};

// Builds a fixture and names the axes of the walls to delete.
using Costruzione = std::function<QList<QLineF>(Finestra&)>;

// A chain of walls turning left and right like a staircase, `lato` cm a step.
QList<QLineF> gradini(Finestra& f, int muri, qreal lato, QPointF inizio = QPointF(0, 0))
{
    QList<QLineF> orizzontali;
    QPointF p = inizio;
    for (int k = 0; k < muri; ++k) {
        const bool orizzontale = k % 2 == 0;
        const QLineF asse(p, p + (orizzontale ? QPointF(lato, 0) : QPointF(0, lato)));
        f.disegna(asse);
        if (orizzontale)
            orizzontali.append(asse);
        p = asse.p2();
    }
    return orizzontali;
}

class TestCancellaMuriGiunti : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void comeCamminandoIlPiano_data();
    void comeCamminandoIlPiano();
};

void TestCancellaMuriGiunti::comeCamminandoIlPiano_data()
{
    QTest::addColumn<Costruzione>("costruzione");
    QTest::newRow("a wall between two corners") << Costruzione([](Finestra& f) {
        f.disegna(QLineF(0, 0, 400, 0));
        f.disegna(QLineF(400, 0, 400, 400));
        f.disegna(QLineF(400, 400, 800, 400));
        return QList<QLineF>{QLineF(400, 0, 400, 400)};
    });
    QTest::newRow("the leg of a T: the two halves merge again") << Costruzione([](Finestra& f) {
        f.disegna(QLineF(0, 0, 800, 0));
        f.disegna(QLineF(400, 0, 400, 400));
        return QList<QLineF>{QLineF(400, 0, 400, 400)};
    });
    QTest::newRow("one arm of a star of four: three stay at the joint") << Costruzione([](Finestra& f) {
        const QPointF centro(400, 400);
        for (qreal angolo : {0, 100, 200, 300}) {
            QLineF braccio(centro, centro + QPointF(400, 0));
            braccio.setAngle(angolo);
            f.disegna(braccio);
        }
        return QList<QLineF>{QLineF(centro, centro + QPointF(400, 0))};
    });
    QTest::newRow("walls shorter than twice the snap distance") << Costruzione([](Finestra& f) {
        return gradini(f, 9, 50);
    });
    QTest::newRow("every other wall of two staircases") << Costruzione([](Finestra& f) {
        QList<QLineF> daCancellare = gradini(f, 12, 200);
        daCancellare += gradini(f, 12, 200, QPointF(0, 1000));
        return daCancellare;
    });
    QTest::newRow("a wall of another floor and a deleted wall at the joints are left alone")
        << Costruzione([](Finestra& f) {
               f.disegna(QLineF(0, 0, 400, 0));
               f.disegna(QLineF(400, 0, 400, 400));
               f.disegna(QLineF(400, 400, 800, 400));
               f.disegna(QLineF(400, 0, 800, 0), f.altroPiano);
               f.disegna(QLineF(400, 400, 0, 400), f.altroPiano);
               // Deleted first, alone: hidden and marked, it stays on the floor for undo.
               const QLineF asseCancellato(400, 400, 400, 800);
               f.disegna(asseCancellato);
               CTipoMurRec* cancellato = f.muroSu(asseCancellato);
               cancellato->setSelected(true);
               f.getScene()->deleteSelectedElements();
               return QList<QLineF>{QLineF(400, 0, 400, 400)};
           });
}

void TestCancellaMuriGiunti::comeCamminandoIlPiano()
{
    QFETCH(Costruzione, costruzione);
    PrompterRegistra prompter;
    Prompter::install(&prompter);
    const auto disinstalla = qScopeGuard([] { Prompter::install(nullptr); });
    Finestra f;
    Finestra riferimento;
    const QList<QLineF> assi = costruzione(f);
    QCOMPARE(costruzione(riferimento), assi);
    const QList<Muro> prima = muriVivi(f.currentLayer());
    const QList<Muro> altroPrima = muriVivi(f.altroPiano);
    QCOMPARE(muriVivi(riferimento.currentLayer()), prima);
    const int voci = f.undoStack->count();

    // The user's deletion: the walls selected, the window's delete action.
    for (const QLineF& asse : assi) {
        CTipoMurRec* m = f.muroSu(asse);
        QVERIFY2(m, "a wall to delete is missing");
        m->setSelected(true);
    }
    // The reference deletes the same walls in the order the delete action takes them.
    QList<QGraphicsItem*> selezionati;
    for (QGraphicsItem* item : f.getScene()->selectedItems()) {
        if (auto* m = dynamic_cast<CTipoMurRec*>(item))
            selezionati.append(riferimento.muroSu(m->getAxeScene()));
    }
    QCOMPARE(selezionati.size(), assi.size());
    QVERIFY(!selezionati.contains(nullptr));
    QAction* cancella = f.findChild<QAction*>(QStringLiteral("actionCancella"));
    QVERIFY(cancella);
    prompter.messaggi.clear();
    cancella->trigger();
    const QStringList messaggi = std::exchange(prompter.messaggi, {});

    // The reference: the same entry, each wall's neighbours found by walking the floor.
    riferimento.undoStack->beginMacro(kCancella);
    riferimento.undoStack->push(new DeleteCommand(selezionati));
    for (QGraphicsItem* item : std::as_const(selezionati))
        static_cast<CTipoMurRec*>(item)->CancellaMuro(-1);
    riferimento.undoStack->endMacro();

    const QList<Muro> dopo = muriVivi(f.currentLayer());
    QCOMPARE(dopo, muriVivi(riferimento.currentLayer()));
    QVERIFY(dopo != prima);
    QCOMPARE(muriVivi(f.altroPiano), altroPrima);
    QCOMPARE(messaggi, prompter.messaggi);
    QCOMPARE(f.undoStack->count(), voci + 1);
    QCOMPARE(f.undoStack->undoText(), kCancella);

    f.undoStack->undo();
    QCOMPARE(muriVivi(f.currentLayer()), prima);
    f.undoStack->redo();
    QCOMPARE(muriVivi(f.currentLayer()), dopo);
}

} // namespace
} // namespace tst_cancellamurigiunti

using tst_cancellamurigiunti::TestCancellaMuriGiunti;
TAVEM_TEST(TestCancellaMuriGiunti)
#include "tst_cancellamurigiunti.moc"
