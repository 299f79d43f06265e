// A wall cut along a line into two walls (elevations carried on, cut ends hidden, outer
// joins kept, openings kept or dropped, one undo), a cut that misses the wall, the fit of
// a wall to a roof plane, the footprint, and the measure text of the wall's quantity.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/formatter.h"
#include "core/prompter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/scene.h"
#include "tests/testrunner.h"

#include <QGraphicsScene>
#include <QTest>
#include <QUndoStack>

#include <cmath>

namespace tst_wallcut {
namespace {

// Half the wall's thickness, given to both faces by setSpessP, so the walls here are 30 thick. The
// footprint, volume and end-area figures below are worked out from this value.
constexpr qreal kMezzo = 15;
constexpr qreal kToll = 1e-6;

bool vicini(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < kToll && std::abs(a.y() - b.y()) < kToll;
}

// A window with one floor, on which walls, openings, roofs, segments and texts are put. vivi() and
// figli() search the floor's direct children, so an item placed anywhere else would escape the
// counts in the tests.
class FinestraTaglio : public MainWindow
{
public:
    FinestraTaglio()
    {
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        mainHdl.append(piano);
        pnAtt = 0;
    }
    CTipoMurRec* muro(const QLineF& asse)
    {
        // The item sits at the axis start and its line is relative to that point, so the axis in
        // scene coordinates equals `asse`. The faces derive from axis and thickness, hence the
        // rebuild comes after both are set.
        auto* m = new CTipoMurRec(piano, this);
        m->setPos(asse.p1());
        m->setLine(QLineF(QPointF(0, 0), asse.p2() - asse.p1()));
        m->setSpessP(kMezzo, kMezzo);
        m->refreshSelectionPolygon(-1);
        m->setSelectableMovable();
        return m;
    }
    CTipoAperturaRec* apertura(CTipoMurRec* m, qreal distanza, qreal larghezza)
    {
        // The distance runs from end 1 of the axis to the near side of the opening, so 80 with a
        // width of 90 covers [80, 170]. updateOpening() comes last because it places the opening
        // from these two values.
        auto* a = new CTipoAperturaRec(m, this);
        a->setDist_abs_extr_1(distanza);
        a->setLarghezza(larghezza);
        m->updateOpening();
        return a;
    }
    QList<CTipoMurRec*> vivi() const
    {
        // A wall that has been cut stays a child of the floor with its deleted flag set, so that
        // undo can bring it back. Without the two filters it would be counted next to its own
        // pieces.
        QList<CTipoMurRec*> elenco;
        for (QGraphicsItem* figlio : piano->childItems()) {
            auto* m = dynamic_cast<CTipoMurRec*>(figlio);
            if (m && !m->deleted() && m->isVisible())
                elenco.append(m);
        }
        return elenco;
    }
    // Unlike vivi() this does not filter out deleted or hidden items: what it counts is the direct
    // children of type T.
    template <typename T>
    QList<T*> figli() const
    {
        QList<T*> elenco;
        for (QGraphicsItem* f : piano->childItems())
            if (auto* t = dynamic_cast<T*>(f))
                elenco.append(t);
        return elenco;
    }
    CTipoLucRec* piano = nullptr;
};

// A roof over the wall (0,0)-(100,0): a square with its vertex heights above `quota`.
CTipoSolSpezRec* falda(FinestraTaglio& win, const QPolygonF& poligono, qreal quota, qreal spessore)
{
    auto* s = new CTipoSolSpezRec(poligono, win.piano);
    s->setMyDocument(&win);
    s->setQuota(quota);
    s->setSpessoreSolaio(spessore);
    // One height per vertex, all zero, makes the roof a horizontal plane at `quota`.
    s->setAltezzeVertici(QList<qreal>(poligono.size(), 0));
    return s;
}

class TestWallCut : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cutMakesTwoWalls()
    {
        FinestraTaglio win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 400, 0));
        // The base rises from 0 to 40 while the height falls from 300 to 260, so the top is level
        // at 300. A cut at a quarter of the length must give base 0 + 40 / 4 = 10 and height 300 -
        // 40 / 4 = 290.
        m->setQuote(0, 40);
        m->setAltezze(300, 260);
        // A joined end 1: its front corner stands out.
        m->setFrontP2Scene(QPointF(-15, 15));
        m->setRightP1Scene(QPointF(-15, 15));
        // This opening covers [80, 170] and is crossed by the cut at 100, so neither piece can
        // host it. The next one covers [200, 290], wholly on the second piece.
        CTipoAperturaRec* attraverso = win.apertura(m, 80, 90);
        win.apertura(m, 200, 90);
        Q_UNUSED(attraverso);
        // The macro gathers whatever the cut pushes into one stack entry, so the single undo()
        // below has to restore everything.
        win.undoStack->beginMacro(QStringLiteral("Ritaglia"));
        QVERIFY(m->tagliaConLinea(win.piano, win.piano, QLineF(100, -50, 100, 50)));
        win.undoStack->endMacro();

        QVERIFY(m->deleted());
        const QList<CTipoMurRec*> pezzi = win.vivi();
        QCOMPARE(pezzi.size(), 2);
        // The order of the pieces in the floor's child list is not relied on: the first piece is
        // recognised by its start at the origin.
        CTipoMurRec* p1 = vicini(pezzi.at(0)->getP1Scene(), QPointF(0, 0)) ? pezzi.at(0) : pezzi.at(1);
        CTipoMurRec* p2 = p1 == pezzi.at(0) ? pezzi.at(1) : pezzi.at(0);
        QVERIFY(vicini(p1->getP2Scene(), QPointF(100, 0)));
        QVERIFY(vicini(p2->getP1Scene(), QPointF(100, 0)));
        QVERIFY(vicini(p2->getP2Scene(), QPointF(400, 0)));
        QCOMPARE(p1->quotaP(1), 10.0);
        QCOMPARE(p1->altezP(1), 290.0);
        QCOMPARE(p2->quotaP(0), 10.0);
        QCOMPARE(p2->altezP(0), 290.0);
        QCOMPARE(p2->quotaP(1), 40.0);
        // The left side closes end 2 and the right side closes end 1, so these two are the faces
        // created by the cut.
        QVERIFY(!p1->getVis_Left());
        QVERIFY(!p2->getVis_Right());
        QVERIFY(vicini(p1->getFrontSceneExt(1), QPointF(-15, 15)));
        QCOMPARE(p1->getListOpening().size(), 0);
        QCOMPARE(p2->getListOpening().size(), 1);
        CTipoAperturaRec* resta = p2->getListOpening().first();
        // Distances restart from the new piece's own end 1: 200 - 100 = 100. The opening's place
        // in the scene stays at x = 200.
        QCOMPARE(resta->dist_abs_extr_1(), 100.0);
        QVERIFY(vicini(resta->getAxeScene().p1(), QPointF(200, 0)));

        win.undoStack->undo();
        QVERIFY(!m->deleted());
        QCOMPARE(win.vivi(), QList<CTipoMurRec*>({m}));
    }

    void cutThatMissesTheWall_data()
    {
        QTest::addColumn<QLineF>("taglio");
        QTest::newRow("beyond end 2") << QLineF(450, -50, 450, 50);
        QTest::newRow("before end 1") << QLineF(-20, -50, -20, 50);
        QTest::newRow("parallel") << QLineF(0, 50, 400, 50);
    }
    void cutThatMissesTheWall()
    {
        QFETCH(QLineF, taglio);
        FinestraTaglio win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 400, 0));
        // A refused cut returns false and must leave no trace: no new wall, nothing on the undo
        // stack and the axis end where it was.
        QVERIFY(!m->tagliaConLinea(win.piano, win.piano, taglio));
        QCOMPARE(win.vivi(), QList<CTipoMurRec*>({m}));
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(vicini(m->getP2Scene(), QPointF(400, 0)));
    }

    void fitToRoof_data()
    {
        QTest::addColumn<bool>("sopra");
        // Here `piano` is the elevation of the roof's mid-plane, not the floor. With the plane at
        // 250 inside a wall of 0 to 300, the part above keeps 300 - 250 = 50 and the part below
        // keeps 250.
        QTest::addColumn<qreal>("piano");
        QTest::addColumn<qreal>("base");
        QTest::addColumn<qreal>("altezza");
        // The mid-plane: the roof's elevation minus half its thickness.
        QTest::newRow("above, plane inside the wall") << true << 250.0 << 250.0 << 50.0;
        QTest::newRow("above, plane over the top") << true << 320.0 << 0.0 << 300.0;
        QTest::newRow("below, plane inside the wall") << false << 250.0 << 0.0 << 250.0;
        QTest::newRow("below, plane under the base") << false << -20.0 << 0.0 << 300.0;
    }
    void fitToRoof()
    {
        QFETCH(bool, sopra);
        QFETCH(qreal, piano);
        QFETCH(qreal, base);
        QFETCH(qreal, altezza);
        FinestraTaglio win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 100, 0));
        m->setAltezze(300, 300);
        const qreal spessore = 20;
        // The helper wants the roof's elevation, so half the thickness is added back: a mid-plane
        // at 250 needs 250 + 20 / 2 = 260. The outline overhangs the wall by 50 on every side, so
        // both ends lie under it.
        CTipoSolSpezRec* tetto = falda(win, QPolygonF({QPointF(-50, -50), QPointF(150, -50), QPointF(150, 50),
                                                       QPointF(-50, 50)}),
                                       piano + spessore / 2, spessore);
        m->MuroSopraSottoFalda(tetto, sopra);
        for (int e = 0; e < 2; ++e) {
            QCOMPARE(m->quotaP(e), base);
            QCOMPARE(m->altezP(e), altezza);
        }
    }

    // Three vertices in one plan line give no plane: the wall stays.
    void fitWithoutPlaneLeavesTheWall()
    {
        FinestraTaglio win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 100, 0));
        m->setAltezze(300, 300);
        // The fourth vertex is off the line y = 20, so the outline still has an area. Were a level
        // plane used, it would lie at 100 - 20 / 2 = 90 and the base would become 90 with a height
        // of 210.
        CTipoSolSpezRec* tetto = falda(win, QPolygonF({QPointF(0, 20), QPointF(50, 20), QPointF(100, 20),
                                                       QPointF(100, 100)}),
                                       100, 20);
        m->MuroSopraSottoFalda(tetto, true);
        QCOMPARE(m->quotaP(0), 0.0);
        QCOMPARE(m->altezP(1), 300.0);
    }

    void footprintOfAFreeWall()
    {
        FinestraTaglio win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 100, 0));
        const QPolygonF impronta = m->getFacceScene();
        // Four corners plus the first one repeated to close the ring.
        QCOMPARE(impronta.size(), 5);
        QVERIFY(vicini(impronta.first(), impronta.last()));
    }

    // The explosion leaves the wall and makes one segment per visible face and end, each
    // recorded unless undo is suspended.
    void explosionIntoSegments_data()
    {
        QTest::addColumn<bool>("sospeso");
        QTest::newRow("recorded") << false;
        QTest::newRow("undo suspended") << true;
    }
    void explosionIntoSegments()
    {
        QFETCH(bool, sospeso);
        FinestraTaglio win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 100, 0));
        m->setQuote(5, 7);
        win.setSospendiUndoRedo(sospeso);
        m->separaInSegmenti(win.piano);
        const QList<CTipoSegRec*> segmenti = win.figli<CTipoSegRec>();
        QCOMPARE(segmenti.size(), 4);
        QCOMPARE(win.undoStack->count(), sospeso ? 0 : 4);
        QCOMPARE(win.vivi(), QList<CTipoMurRec*>({m}));
        QRectF estensione;
        for (const CTipoSegRec* s : segmenti) {
            // Segments may run backwards, hence normalized(). Their rectangles have no width or no
            // height, yet still count in the union, because QRectF leaves out only rectangles
            // where both are zero.
            estensione |= QRectF(s->mapToScene(s->line().p1()), s->mapToScene(s->line().p2())).normalized();
            QCOMPARE(s->z1(), 5.0);
            QCOMPARE(s->z2(), 7.0);
        }
        QCOMPARE(estensione, QRectF(0, -kMezzo, 100, 2 * kMezzo));
    }

    void measureText_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<qreal>("valore");
        // `formato` picks the formatter and its unit: 0 for length, 1 for area, 2 for volume.
        QTest::addColumn<int>("formato");
        // A wall 100 long and 30 thick, 300 high at both ends: outline 3000.
        QTest::newRow("volume") << int(kVolume) << 900000.0 << 2;
        QTest::newRow("both faces") << int(kDueSuperfici) << 60000.0 << 1;
        QTest::newRow("one face") << int(kUnaSuperficie) << 30000.0 << 1;
        QTest::newRow("length") << int(kLunghezza) << 100.0 << 0;
        // Top and bottom as wide as the wall, as its outline is: 100 by 30.
        QTest::newRow("bottom") << int(kSupInferiore) << 3000.0 << 1;
        // Ends 30 wide and 300 high.
        QTest::newRow("total") << int(kSuperficieTotale) << 60000.0 + 2 * 3000 + 2 * 9000 << 1;
    }
    void measureText()
    {
        QFETCH(int, tipo);
        QFETCH(qreal, valore);
        QFETCH(int, formato);
        FinestraTaglio win;
        // The default text has no parent, so figli() does not count it among the floor's texts.
        // The test owns it, deletes it at the end and clears the window's pointer.
        win.m_defaultText = new CTipoTxtRec(nullptr, &win);
        CTipoMurRec* m = win.muro(QLineF(0, 0, 100, 0));
        m->setAltezze(300, 300);
        m->setTipoDiComputazione(tipo);
        QCOMPARE(m->quantitaComputo(tipo), valore);
        m->inserisciTestoMisure();
        const QList<CTipoTxtRec*> testi = win.figli<CTipoTxtRec>();
        QCOMPARE(testi.size(), 1);
        const MyFormatter& f = formato == 0 ? win.FormatLunghezza() : formato == 1 ? win.FormatArea()
                                                                                    : win.FormatVolume();
        const QString unita = formato == 0   ? f.unitaDiMisuraStr()
                              : formato == 1 ? f.unitaDiMisuraStrArea()
                                             : f.unitaDiMisuraStrVolume();
        QCOMPARE(testi.first()->toPlainText(), f.formatReal(valore) + QLatin1Char(' ') + unita);
        QCOMPARE(win.undoStack->count(), 0);
        // A wall counted by number has no measure to write, so the second call adds no text and
        // the count stays at 1.
        m->setTipoDiComputazione(kNumero);
        m->inserisciTestoMisure();
        QCOMPARE(win.figli<CTipoTxtRec>().size(), 1);
        delete win.m_defaultText;
        win.m_defaultText = nullptr;
    }
};

TAVEM_TEST(TestWallCut)

} // namespace
} // namespace tst_wallcut

#include "tst_wallcut.moc"
