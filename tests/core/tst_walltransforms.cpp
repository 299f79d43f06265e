// The wall under the editing transforms: scaling and mirroring with its openings, the
// parallel offset whatever the drawing direction, lengthening, rotation with the front
// face kept in front, heights, the openings that no longer fit (dropped through undo),
// the joins made on the wall's own floor, and the copy assignment's section polygons.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipostratigrafia.h"
#include "core/prompter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "tests/testrunner.h"

#include <OgreVector.h>
#include <QGraphicsScene>
#include <QTest>
#include <QUndoStack>

#include <cmath>

namespace tst_walltransforms {
namespace {

constexpr qreal kMezzo = 15;
constexpr qreal kToll = 1e-6;

bool vicini(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < kToll && std::abs(a.y() - b.y()) < kToll;
}

bool lineeVicine(const QLineF& a, const QLineF& b)
{
    return vicini(a.p1(), b.p1()) && vicini(a.p2(), b.p2());
}

QByteArray testo(const QLineF& l)
{
    return QStringLiteral("(%1,%2)-(%3,%4)").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2()).toUtf8();
}

// Which side of the axis the front face lies on: +1 or -1 by the sign of the cross product.
int latoFront(const CTipoMurRec* m)
{
    const QLineF asse = m->getAxeScene();
    const QPointF d = asse.p2() - asse.p1();
    const QPointF c = m->getFrontScene().center() - asse.p1();
    return d.x() * c.y() - d.y() * c.x() > 0 ? 1 : -1;
}

class PrompterMuto : public Prompter
{
public:
    void alert(const QString& message) override { messaggi.append(message); }
    QStringList messaggi;
};

// A window with two floors in its scene; the second is the current one.
class FinestraTrasformazioni : public MainWindow
{
public:
    FinestraTrasformazioni()
    {
        for (CTipoLucRec*& p : piani) {
            p = new CTipoLucRec;
            p->setMyDocument(this);
            getScene()->addItem(p);
            mainHdl.append(p);
        }
        pnAtt = 1;
        Prompter::install(&prompter);
    }
    ~FinestraTrasformazioni() override { Prompter::install(nullptr); }

    CTipoMurRec* muro(const QLineF& asse, int piano = 0)
    {
        auto* m = new CTipoMurRec(piani[piano], this);
        m->setPos(asse.p1());
        m->setLine(QLineF(QPointF(0, 0), asse.p2() - asse.p1()));
        m->setSpessP(kMezzo, kMezzo);
        m->refreshSelectionPolygon(-1);
        m->setSelectableMovable();
        return m;
    }
    CTipoAperturaRec* apertura(CTipoMurRec* m, qreal distanza, qreal larghezza)
    {
        auto* a = new CTipoAperturaRec(m, this);
        a->setDist_abs_extr_1(distanza);
        a->setLarghezza(larghezza);
        m->updateOpening();
        return a;
    }
    int muriVivi(int piano) const
    {
        int n = 0;
        for (QGraphicsItem* figlio : piani[piano]->childItems()) {
            auto* m = dynamic_cast<CTipoMurRec*>(figlio);
            n += m && !m->deleted() && m->isVisible();
        }
        return n;
    }

    CTipoLucRec* piani[2] = {nullptr, nullptr};
    PrompterMuto prompter;
};

bool vivo(const CTipoAperturaRec* a)
{
    return !a->deleted() && a->isVisible();
}

class TestWallTransforms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Scaling about the axis start doubles the wall and its openings along x; the half
    // thicknesses follow the x factor.
    void deformaScalesWallAndOpenings()
    {
        FinestraTrasformazioni win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 100, 0));
        CTipoAperturaRec* a = win.apertura(m, 10, 30);
        CTipoAperturaRec* b = win.apertura(m, 50, 40);
        m->deforma(QPointF(0, 0), Ogre::Vector3(), 2, 1, 1);
        QVERIFY2(lineeVicine(m->getAxeScene(), QLineF(0, 0, 200, 0)), testo(m->getAxeScene()));
        QCOMPARE(m->spessP(0), 2 * kMezzo);
        QCOMPARE(m->spessP(1), 2 * kMezzo);
        QCOMPARE(a->dist_abs_extr_1(), 20.0);
        QCOMPARE(a->larghezza(), 60.0);
        QCOMPARE(b->dist_abs_extr_1(), 100.0);
        QCOMPARE(b->larghezza(), 80.0);
        QVERIFY(vicini(b->getAxeScene().p1(), QPointF(100, 0)));
    }

    // A reflection puts the faces where it takes them and the wall then runs the other way,
    // so its front stays on the right of the axis and its thickness positive: a centred
    // rebuild (and the 3D model) keep both. An opening keeps the stretch of wall it covered.
    void deformaReflectsAndKeepsThickness_data()
    {
        QTest::addColumn<QPointF>("centro");
        QTest::addColumn<qreal>("sx");
        QTest::addColumn<qreal>("sy");
        QTest::addColumn<QLineF>("asse");
        QTest::addColumn<qreal>("mezzo");
        QTest::addColumn<qreal>("distanza");
        QTest::addColumn<qreal>("larghezza");
        QTest::newRow("mirror in x about the midpoint")
            << QPointF(50, 0) << -1.0 << 1.0 << QLineF(0, 0, 100, 0) << kMezzo << 60.0 << 30.0;
        QTest::newRow("mirror in y") << QPointF(50, 0) << 1.0 << -1.0 << QLineF(100, 0, 0, 0) << kMezzo
                                     << 60.0 << 30.0;
        QTest::newRow("mirror and scale in x") << QPointF(0, 0) << -2.0 << 1.0 << QLineF(-200, 0, 0, 0)
                                               << 2 * kMezzo << 120.0 << 60.0;
        QTest::newRow("half turn") << QPointF(50, 0) << -1.0 << -1.0 << QLineF(100, 0, 0, 0) << kMezzo
                                   << 10.0 << 30.0;
    }
    void deformaReflectsAndKeepsThickness()
    {
        QFETCH(QPointF, centro);
        QFETCH(qreal, sx);
        QFETCH(qreal, sy);
        QFETCH(QLineF, asse);
        QFETCH(qreal, mezzo);
        QFETCH(qreal, distanza);
        QFETCH(qreal, larghezza);
        FinestraTrasformazioni win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 100, 0));
        m->setQuotaP1(10);
        CTipoAperturaRec* a = win.apertura(m, 10, 30);
        QTransform t;
        t.translate(centro.x(), centro.y());
        t.scale(sx, sy);
        t.translate(-centro.x(), -centro.y());
        const QLineF front = QLineF(t.map(m->getFrontScene().p1()), t.map(m->getFrontScene().p2()));
        const int lato = latoFront(m);
        m->deforma(centro, Ogre::Vector3(), sx, sy, 1);
        QVERIFY2(lineeVicine(m->getAxeScene(), asse), testo(m->getAxeScene()));
        QCOMPARE(m->spessP(0), mezzo);
        QCOMPARE(m->spessP(1), mezzo);
        QCOMPARE(latoFront(m), lato);
        const bool rovesciata = sx * sy < 0;
        QCOMPARE(m->quotaP(rovesciata ? 1 : 0), 10.0);
        // Same face, running from the new end 2 to the new end 1; a centred rebuild keeps it
        // there (on its side only, when the x factor has changed the thickness).
        const QLineF attesa = rovesciata ? QLineF(front.p2(), front.p1()) : front;
        QVERIFY2(lineeVicine(m->getFrontScene(), attesa), testo(m->getFrontScene()));
        m->refreshSelectionPolygon(-1);
        QCOMPARE(latoFront(m), lato);
        if (std::abs(sx) == 1)
            QVERIFY2(lineeVicine(m->getFrontScene(), attesa), testo(m->getFrontScene()));
        QCOMPARE(a->dist_abs_extr_1(), distanza);
        QCOMPARE(a->larghezza(), larghezza);
    }

    void elaboraParalleloIgnoresDirection_data()
    {
        QTest::addColumn<QLineF>("asse");
        QTest::addColumn<bool>("lungoAsse");
        QTest::addColumn<QLineF>("atteso");
        QTest::newRow("left to right") << QLineF(0, 0, 100, 0) << false << QLineF(0, -10, 100, -10);
        QTest::newRow("right to left") << QLineF(100, 0, 0, 0) << false << QLineF(100, -10, 0, -10);
        QTest::newRow("vertical, downwards") << QLineF(0, 0, 0, 100) << false << QLineF(10, 0, 10, 100);
        QTest::newRow("vertical, upwards") << QLineF(0, 100, 0, 0) << false << QLineF(10, 100, 10, 0);
        QTest::newRow("along the axis") << QLineF(100, 0, 0, 0) << true << QLineF(110, 0, 10, 0);
    }
    void elaboraParalleloIgnoresDirection()
    {
        QFETCH(QLineF, asse);
        QFETCH(bool, lungoAsse);
        QFETCH(QLineF, atteso);
        FinestraTrasformazioni win;
        CTipoMurRec* m = win.muro(asse);
        m->elaboraParallelo(10, lungoAsse);
        QVERIFY2(lineeVicine(m->getAxeScene(), atteso), testo(m->getAxeScene()));
        // The faces follow, centred on the new axis.
        QCOMPARE(QLineF(m->getFrontScene().center(), m->getBackScene().center()).length(), 2 * kMezzo);
        QVERIFY(vicini((m->getFrontScene().center() + m->getBackScene().center()) / 2,
                       m->getAxeScene().center()));
    }

    // Lengthened by half the value at each end; the openings keep their place in the plan.
    void espandiRiduciKeepsOpeningsInPlace()
    {
        FinestraTrasformazioni win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 100, 0));
        CTipoAperturaRec* a = win.apertura(m, 30, 20);
        m->espandiRiduci(QPointF(20, 0));
        QVERIFY2(lineeVicine(m->getAxeScene(), QLineF(-10, 0, 110, 0)), testo(m->getAxeScene()));
        QVERIFY(vicini(a->getAxeScene().p1(), QPointF(30, 0)));
        QVERIFY(vivo(a));
        m->espandiRiduci(QPointF(-80, 0));
        QVERIFY2(lineeVicine(m->getAxeScene(), QLineF(30, 0, 70, 0)), testo(m->getAxeScene()));
        QVERIFY(vivo(a));
        // Past the opening's start: it no longer fits and goes.
        m->espandiRiduci(QPointF(-10, 0));
        QVERIFY(!vivo(a));
    }

    // Joined again with the walls of its own floor, never with those of the current one.
    void espandiRiduciJoinsOnItsOwnFloor()
    {
        FinestraTrasformazioni win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 100, 0), 0);
        win.muro(QLineF(110, 0, 200, 0), 0);
        CTipoMurRec* altroPiano = win.muro(QLineF(110, 0, 200, 0), 1);
        win.undoStack->beginMacro(QStringLiteral("prova"));
        m->espandiRiduci(QPointF(20, 0));
        win.undoStack->endMacro();
        // The two collinear walls of floor 0 now touch and merge; floor 1 is untouched.
        QCOMPARE(win.muriVivi(0), 1);
        QCOMPARE(win.muriVivi(1), 1);
        QVERIFY(!altroPiano->deleted());
        QVERIFY(lineeVicine(altroPiano->getAxeScene(), QLineF(110, 0, 200, 0)));
    }

    void rototraslaKeepsFrontInFront_data()
    {
        QTest::addColumn<QPointF>("centro");
        QTest::addColumn<QPointF>("shift");
        QTest::addColumn<qreal>("angolo");
        QTest::addColumn<QLineF>("asse");
        QTest::newRow("nothing") << QPointF(50, 0) << QPointF() << 0.0 << QLineF(0, 0, 100, 0);
        QTest::newRow("shift") << QPointF(0, 0) << QPointF(50, 0) << 0.0 << QLineF(50, 0, 150, 0);
        QTest::newRow("half turn about the midpoint") << QPointF(50, 0) << QPointF() << 180.0 << QLineF(100, 0, 0, 0);
    }
    void rototraslaKeepsFrontInFront()
    {
        QFETCH(QPointF, centro);
        QFETCH(QPointF, shift);
        QFETCH(qreal, angolo);
        QFETCH(QLineF, asse);
        FinestraTrasformazioni win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 100, 0));
        const int lato = latoFront(m);
        const qreal yFront = m->getFrontScene().y1();
        m->rototrasla(centro, shift, angolo, 1);
        QVERIFY2(lineeVicine(m->getAxeScene(), asse), testo(m->getAxeScene()));
        QCOMPARE(latoFront(m), lato);
        QCOMPARE(m->getFrontScene().y1(), angolo == 0 ? yFront : -yFront);
        QCOMPARE(m->transform(), QTransform());
    }

    // The rotation ends in the lines, the item keeping an identity transform.
    void ruotaBakesTheRotation()
    {
        FinestraTrasformazioni win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 100, 0));
        m->ruota(QPointF(0, 0), 90, false, true);
        QCOMPARE(m->transform(), QTransform());
        QVERIFY2(lineeVicine(m->getAxeScene(), QLineF(0, 0, 0, 100)), testo(m->getAxeScene()));
        QCOMPARE(QLineF(m->getFrontScene().center(), m->getBackScene().center()).length(), 2 * kMezzo);
    }

    // A stretch moves the end beyond the line; the faces follow the new axis.
    void stretchMovesTheEndBeyondTheLine()
    {
        FinestraTrasformazioni win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 100, 0));
        m->stretch(QLineF(50, -10, 50, 10), 0, 20);
        QVERIFY2(lineeVicine(m->getAxeScene(), QLineF(0, 0, 120, 0)), testo(m->getAxeScene()));
        QCOMPARE(m->getBackScene().length(), 120.0);
    }

    void traslaZAndScale()
    {
        FinestraTrasformazioni win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 100, 0));
        m->setAltezze(300, 250);
        m->setQuote(5, 7);
        m->traslaZ(10, true);
        QCOMPARE(m->altezP(0), 310.0);
        QCOMPARE(m->altezP(1), 260.0);
        QCOMPARE(m->quotaP(0), 5.0);
        m->traslaZ(10, false);
        QCOMPARE(m->quotaP(0), 15.0);
        QCOMPARE(m->quotaP(1), 17.0);
        const QPointF prima = m->pos();
        m->trasla(1e-13, -1e-13);
        QCOMPARE(m->pos(), prima);
        m->trasla(5, 0);
        QCOMPARE(m->pos(), prima + QPointF(5, 0));
    }

    // Openings that no longer fit after a transform are deleted through the undo stack, so
    // one undo brings them back; with undo suspended they are deleted at once.
    void openingsThatNoLongerFit()
    {
        FinestraTrasformazioni win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 300, 0));
        CTipoAperturaRec* a = win.apertura(m, 0, 100);
        CTipoAperturaRec* b = win.apertura(m, 100, 100);
        CTipoAperturaRec* fuori = win.apertura(m, 250, 100);
        win.undoStack->clear();
        m->elaboraParallelo(10, false);
        QVERIFY(vivo(a));
        QVERIFY(vivo(b));
        QVERIFY(!vivo(fuori));
        QCOMPARE(win.undoStack->count(), 1);
        win.undoStack->undo();
        QVERIFY(vivo(fuori));
        QCOMPARE(fuori->parentItem(), m);

        // Of two overlapping openings the first tested goes, the second then fits.
        FinestraTrasformazioni win2;
        CTipoMurRec* m2 = win2.muro(QLineF(0, 0, 300, 0));
        CTipoAperturaRec* primo = win2.apertura(m2, 50, 100);
        CTipoAperturaRec* secondo = win2.apertura(m2, 100, 100);
        win2.setSospendiUndoRedo(true);
        win2.undoStack->clear();
        m2->verificaAperture();
        QVERIFY(!vivo(primo));
        QVERIFY(vivo(secondo));
        QCOMPARE(win2.undoStack->count(), 0);
    }

    // The assignment replaces the section polygons: the old ones leave the scene first.
    void assignmentTakesOldSectionPolygonsOut()
    {
        FinestraTrasformazioni win;
        auto* strati = new CTipoStratigrafia(&win, &win);
        win.stratigrafia.append(strati);
        CTipoMurRec* m = win.muro(QLineF(0, 0, 100, 0));
        CTipoMurRec* sorgente = win.muro(QLineF(0, 50, 100, 50));
        m->setStratigrafia(strati);
        sorgente->setStratigrafia(strati);
        m->creaPolSolai();
        sorgente->creaPolSolai();
        const QList<CTipoSolSpezRec*> vecchi = m->polSolai();
        QVERIFY(!vecchi.isEmpty());
        *m = *sorgente;
        for (CTipoSolSpezRec* p : vecchi) {
            QVERIFY(!p->scene());
            QVERIFY(!m->childItems().contains(p));
        }
        QCOMPARE(m->polSolai().size(), sorgente->polSolai().size());
    }
};

TAVEM_TEST(TestWallTransforms)

} // namespace
} // namespace tst_walltransforms

#include "tst_walltransforms.moc"
