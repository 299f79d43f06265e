// Drawing by two clicks, and circles and arcs through three points: what the clicks
// leave, their undo entries, Escape half way, and the clicks that must draw nothing.
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <cmath>

namespace tst_dueclick {
namespace {

constexpr qreal kVicinoDueClick = 1e-6;
// A wall on the x axis for the openings.
const QLineF kAsseMuro(0, 0, 300, 0);

enum Elemento { kSegmento, kMuro, kCerchio, kRettangolo, kScala, kApertura };

bool vicino(QPointF a, QPointF b, qreal tolleranza = kVicinoDueClick)
{
    return QLineF(a, b).length() < tolleranza;
}

// Remembers every box shown.
class PrompterDueClick : public Prompter
{
public:
    PrompterDueClick() { Prompter::install(this); }
    ~PrompterDueClick() override { Prompter::install(nullptr); }
    void alert(const QString& message) override { messaggi << message; }
    QStringList messaggi;
};

// The drawing window with two-click entry on, a default stair whose treads fit the
// rectangles drawn here, and openings placed under the pointer.
class FinestraDueClick : public FinestraDisegno
{
public:
    FinestraDueClick()
    {
        // The floor the tools draw on.
        piano = currentLayer();
        m_insert2Click = true;
        gPOX.tipoTracciamentoPorFin = kPFconMouse;
        m_defaultStair->numPedate = 10;
        m_defaultStair->pedata = 28;
        m_defaultStair->pianerottolo = 50;
        m_defaultStair->pianerottoloIniziale = 0;
        m_defaultStair->largScal = 100;
        scena()->setTipoScale(kScaleDiagonale);
    }
    CTipoMurRec* muro()
    {
        auto* m = new CTipoMurRec(piano, this);
        m->setLine(kAsseMuro);
        m->refreshSelectionPolygon(-1);
        m->setSelectableMovable();
        return m;
    }
    void clic(QPointF p)
    {
        premi(p);
        rilascia(p);
    }
    // A click at a, the pointer to b, a click at c.
    void dueClick(QPointF a, QPointF b, QPointF c)
    {
        clic(a);
        muovi(b);
        clic(c);
    }
    void tasto(int codice)
    {
        QKeyEvent e(QEvent::KeyPress, codice, Qt::NoModifier);
        QApplication::sendEvent(scena(), &e);
    }
    // The elements drawn on the floor, the wall the openings need aside but its
    // openings counted.
    int disegnati() const
    {
        int n = muroOspite ? int(muroOspite->getListOpening().size()) : 0;
        for (QGraphicsItem* figlio : piano->childItems()) {
            auto* e = dynamic_cast<CTipiElementi*>(figlio);
            if (e && !e->deleted() && figlio->isVisible() && figlio != muroOspite)
                ++n;
        }
        return n;
    }
    CTipoMurRec* muroOspite = nullptr;
};

Mode primoStato(Elemento e)
{
    static const Mode kPrimi[] = {kSetClickMouseSeg_1,  kSetClickMouseMur_1,   kSetClickMouseCircle_1,
                                  kSetClickMouseRect_1, kSetClickMouseStair_1, kSetClickMouseOpening_1};
    return kPrimi[e];
}

// Where the element drawn from a to b says it lies, as the pair of points it was drawn
// by: ends, centre and a point of the outline, corners.
bool disegnatoDaA(FinestraDueClick& win, Elemento e, QPointF a, QPointF b)
{
    switch (e) {
    case kSegmento: {
        const auto s = visibili<CTipoSegRec>(win.piano);
        return s.size() == 1 && vicino(s.first()->mapToScene(s.first()->line().p1()), a)
               && vicino(s.first()->mapToScene(s.first()->line().p2()), b);
    }
    case kMuro: {
        const auto m = visibili<CTipoMurRec>(win.piano);
        return m.size() == 1 && vicino(m.first()->getAxeScene().p1(), a) && vicino(m.first()->getAxeScene().p2(), b);
    }
    case kCerchio: {
        const auto c = visibili<CTipoEllisseRec>(win.piano);
        if (c.size() != 1)
            return false;
        return vicino(c.first()->mapToScene(c.first()->center()), a)
               && std::abs(c.first()->radius() - QLineF(a, b).length()) < kVicinoDueClick;
    }
    case kRettangolo: {
        const auto r = visibili<CTipoRetRec>(win.piano);
        return r.size() == 1 && r.first()->mapRectToScene(r.first()->rect()) == QRectF(a, b).normalized();
    }
    case kScala: {
        const auto s = visibili<CTipoScalaRec>(win.piano);
        return s.size() == 1 && s.first()->mapRectToScene(s.first()->rect()) == QRectF(a, b).normalized();
    }
    case kApertura: {
        const QVector<CTipoAperturaRec*> aperture = win.muroOspite->getListOpening();
        return aperture.size() == 1 && vicino(aperture.first()->getAxeScene().p1(), a)
               && std::abs(aperture.first()->larghezza() - QLineF(a, b).length()) < kVicinoDueClick;
    }
    }
    return false;
}

void righeElementi()
{
    QTest::addColumn<int>("elemento");
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::newRow("segment") << int(kSegmento) << QPointF(10, 20) << QPointF(210, 120);
    QTest::newRow("wall") << int(kMuro) << QPointF(0, 0) << QPointF(300, 0);
    QTest::newRow("circle") << int(kCerchio) << QPointF(50, 50) << QPointF(110, 130);
    QTest::newRow("rectangle") << int(kRettangolo) << QPointF(0, 0) << QPointF(80, 60);
    // 330 long with a 50 landing: ten treads of 28.
    QTest::newRow("stair") << int(kScala) << QPointF(0, 0) << QPointF(330, 120);
    QTest::newRow("opening") << int(kApertura) << QPointF(100, 0) << QPointF(180, 0);
}

class TestDueClick : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pulsantiScelgonoIlPrimoClick_data()
    {
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<int>("modo");
        QTest::newRow("segments") << QStringLiteral("toolButton_Linea") << int(kSetClickMouseSeg_1);
        QTest::newRow("walls") << QStringLiteral("toolButton_Muri") << int(kSetClickMouseMur_1);
        QTest::newRow("circles") << QStringLiteral("toolButton_Cerchi") << int(kSetClickMouseCircle_1);
        QTest::newRow("arcs") << QStringLiteral("toolButton_Archi") << int(kSetClickMouseArc_1);
        QTest::newRow("rectangles") << QStringLiteral("toolButton_Rettangolo") << int(kSetClickMouseRect_1);
        QTest::newRow("stairs") << QStringLiteral("toolButton_Scale") << int(kSetClickMouseStair_1);
        QTest::newRow("openings") << QStringLiteral("toolButton_Aperture") << int(kSetClickMouseOpening_1);
    }
    // With two-click entry on, each kind button picks the pair's first state, and
    // remembers it as the tool to return to.
    void pulsantiScelgonoIlPrimoClick()
    {
        QFETCH(QString, pulsante);
        QFETCH(int, modo);
        FinestraDueClick win;
        auto* bottone = win.findChild<QToolButton*>(pulsante);
        QVERIFY(bottone);
        bottone->click();
        QCOMPARE(int(win.scena()->sceneMode), modo);
        QCOMPARE(int(win.scena()->previousMode), modo);
    }

    // The user's way: the walls button, then two clicks on the plan's viewport with
    // the pointer moving between them and no button held.
    void muroDalPulsanteEDallaVista()
    {
        FinestraDueClick win;
        auto* muri = win.findChild<QToolButton*>(QStringLiteral("toolButton_Muri"));
        QVERIFY(muri);
        muri->click();
        QWidget* v = win.vista->viewport();
        const QPoint a = win.vista->mapFromScene(QPointF(0, 0));
        const QPoint b = win.vista->mapFromScene(QPointF(300, 0));
        QTest::mouseClick(v, Qt::LeftButton, Qt::NoModifier, a);
        QCOMPARE(win.scena()->sceneMode, kSetClickMouseMur_2);
        // A move with no button held, as the pointer makes it on its way to b.
        QMouseEvent moto(QEvent::MouseMove, QPointF(b), v->mapToGlobal(QPointF(b)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(v, &moto);
        QTest::mouseClick(v, Qt::LeftButton, Qt::NoModifier, b);
        QCOMPARE(win.scena()->sceneMode, kSetClickMouseMur_1);
        const auto muro = visibili<CTipoMurRec>(win.piano);
        QCOMPARE(muro.size(), 1);
        const QLineF asse = muro.first()->getAxeScene();
        QVERIFY(vicino(asse.p1(), win.vista->mapToScene(a), 1));
        QVERIFY(vicino(asse.p2(), win.vista->mapToScene(b), 1));
        QCOMPARE(win.undoStack->count(), 1);
    }

    void elementoDaDueClick_data() { righeElementi(); }
    // Click at a, pointer to b, click at b: the element runs from a to b, with one undo
    // entry that undo takes back, and the tool waits for a first click again.
    void elementoDaDueClick()
    {
        QFETCH(int, elemento);
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        const auto e = Elemento(elemento);
        FinestraDueClick win;
        if (e == kApertura)
            win.muroOspite = win.muro();
        win.scena()->setMode(primoStato(e));
        win.clic(a);
        QCOMPARE(int(win.scena()->sceneMode), primoStato(e) + 1);
        QCOMPARE(win.undoStack->count(), 0);
        win.muovi(b);
        win.clic(b);
        QCOMPARE(win.scena()->sceneMode, primoStato(e));
        QVERIFY(disegnatoDaA(win, e, a, b));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.disegnati(), 1);
        QVERIFY(!win.scena()->m_faseInserimento);
        win.undoStack->undo();
        QCOMPARE(win.disegnati(), 0);
        if (e == kApertura)
            QVERIFY(win.muroOspite->getListOpening().isEmpty());
    }

    void secondoClickNonSposta_data() { righeElementi(); }
    // The second click lands away from where the pointer last moved: the element keeps
    // the shape of that move.
    void secondoClickNonSposta()
    {
        QFETCH(int, elemento);
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        const auto e = Elemento(elemento);
        FinestraDueClick win;
        if (e == kApertura)
            win.muroOspite = win.muro();
        win.scena()->setMode(primoStato(e));
        win.dueClick(a, b, b + QPointF(-20, 0));
        QVERIFY(disegnatoDaA(win, e, a, b));
        QCOMPARE(win.undoStack->count(), 1);
    }

    void escapeScartaIlSecondoStato_data()
    {
        QTest::addColumn<int>("modo");
        QTest::newRow("segment") << int(kSetClickMouseSeg_1);
        QTest::newRow("wall") << int(kSetClickMouseMur_1);
        QTest::newRow("circle") << int(kSetClickMouseCircle_1);
        QTest::newRow("arc") << int(kSetClickMouseArc_1);
        QTest::newRow("rectangle") << int(kSetClickMouseRect_1);
        QTest::newRow("stair") << int(kSetClickMouseStair_1);
        QTest::newRow("opening") << int(kSetClickMouseOpening_1);
    }
    // Escape in _2 leaves nothing in the scene and no entry (the arc, recorded from its
    // first click, takes its entry back), ends the insertion and waits for a first click;
    // the next two clicks draw.
    void escapeScartaIlSecondoStato()
    {
        QFETCH(int, modo);
        FinestraDueClick win;
        const bool apertura = modo == kSetClickMouseOpening_1;
        if (apertura)
            win.muroOspite = win.muro();
        Scene* s = win.scena();
        s->setMode(Mode(modo));
        win.clic(QPointF(100, 0));
        win.muovi(QPointF(180, 30));
        QCOMPARE(int(s->sceneMode), modo + 1);
        win.tasto(Qt::Key_Escape);
        QCOMPARE(int(s->sceneMode), modo);
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(win.disegnati(), 0);
        QCOMPARE(win.piano->childItems().size(), apertura ? 1 : 0);
        if (apertura)
            QVERIFY(win.muroOspite->getListOpening().isEmpty());
        QVERIFY(!s->segToDraw && !s->murToDraw && !s->circleToDraw && !s->arcPathToDraw && !s->rectToDraw
                && !s->stairToDraw && !s->aperToDraw);
        QVERIFY(!s->m_faseInserimento);

        // An arc takes a third click, for its end; 330 by 120 gives the stair its treads.
        const QPointF fine = apertura ? QPointF(180, 0) : QPointF(430, 120);
        win.dueClick(QPointF(100, 0), fine, fine);
        if (modo == kSetClickMouseArc_1) {
            win.muovi(QPointF(100, -80));
            win.clic(QPointF(100, -80));
        }
        QCOMPARE(int(s->sceneMode), modo);
        QCOMPARE(win.undoStack->count(), 1);
    }

    // The third click of an arc fixes its end; the tool then waits for the next arc's
    // first click.
    void arcoInTreClick()
    {
        FinestraDueClick win;
        Scene* s = win.scena();
        s->setMode(kSetClickMouseArc_1);
        win.clic(QPointF(0, 0));
        QCOMPARE(s->sceneMode, kSetClickMouseArc_2);
        QCOMPARE(win.undoStack->count(), 1); // recorded from its first click
        win.muovi(QPointF(100, 0));
        // The second click lands off the circle: the radius of the last move holds.
        win.clic(QPointF(120, 0));
        QCOMPARE(s->sceneMode, kDrawArc2);
        win.muovi(QPointF(0, -100));
        win.clic(QPointF(0, -100));
        QCOMPARE(s->sceneMode, kSetClickMouseArc_1);
        QVERIFY(!s->arcPathToDraw);
        QCOMPARE(win.undoStack->count(), 1);
        const QList<CTipoArcoRec*> archi = visibili<CTipoArcoRec>(win.piano);
        QCOMPARE(archi.size(), 1);
        QCOMPARE(archi.first()->radius(), 100.0);
        QCOMPARE(archi.first()->angoloIniziale(), 0.0);
        QCOMPARE(archi.first()->angoloFinale(), 90.0);
        QVERIFY(!archi.first()->isTracing());
    }

    // Beside any wall the opening pair still toggles, making nothing.
    void aperturaLontanaDaiMuriAlterna()
    {
        FinestraDueClick win;
        win.muroOspite = win.muro();
        Scene* s = win.scena();
        s->setMode(kSetClickMouseOpening_1);
        win.clic(QPointF(100, 200));
        QCOMPARE(s->sceneMode, kSetClickMouseOpening_2);
        QVERIFY(!s->aperToDraw);
        win.muovi(QPointF(180, 200));
        win.clic(QPointF(180, 200));
        QCOMPARE(s->sceneMode, kSetClickMouseOpening_1);
        QVERIFY(win.muroOspite->getListOpening().isEmpty());
        QCOMPARE(win.undoStack->count(), 0);
    }

    // The segment pair leaves the origin at the second click, not at the segment's end,
    // and the end of the first in the window's first numeric point.
    void segmentoLasciaLOrigineAlSecondoClick()
    {
        FinestraDueClick win;
        win.scena()->setMode(kSetClickMouseSeg_1);
        win.dueClick(QPointF(0, 0), QPointF(100, 0), QPointF(100, 40));
        QCOMPARE(win.scena()->morigPoint, QPointF(100, 40));
        QCOMPARE(win.m_tmpointVal1, QPointF(0, 0));
        QVERIFY(disegnatoDaA(win, kSegmento, QPointF(0, 0), QPointF(100, 0)));
    }

    void dueClickSulloStessoPunto_data()
    {
        QTest::addColumn<int>("elemento");
        QTest::newRow("wall") << int(kMuro);
        QTest::newRow("segment") << int(kSegmento);
    }
    // Two clicks on one point would make a wall or segment of no length: nothing is
    // drawn or recorded, and the next two clicks draw.
    void dueClickSulloStessoPunto()
    {
        QFETCH(int, elemento);
        const auto e = Elemento(elemento);
        FinestraDueClick win;
        Scene* s = win.scena();
        s->setMode(primoStato(e));
        win.clic(QPointF(40, 40));
        win.clic(QPointF(40, 40));
        QCOMPARE(s->sceneMode, primoStato(e));
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(win.piano->childItems().isEmpty());
        QVERIFY(!s->murToDraw && !s->segToDraw);
        QVERIFY(!s->m_faseInserimento);

        win.dueClick(QPointF(0, 0), QPointF(300, 0), QPointF(300, 0));
        QVERIFY(disegnatoDaA(win, e, QPointF(0, 0), QPointF(300, 0)));
        QCOMPARE(win.undoStack->count(), 1);
    }

    // ---- three points ---------------------------------------------------------------------

    void cerchioPerTrePunti_data()
    {
        QTest::addColumn<QPointF>("p1");
        QTest::addColumn<QPointF>("p2");
        QTest::addColumn<QPointF>("p3");
        QTest::addColumn<QPointF>("centro");
        QTest::addColumn<double>("raggio");
        QTest::newRow("right angle at p3") << QPointF(0, 0) << QPointF(100, 0) << QPointF(50, 50) << QPointF(50, 0)
                                           << 50.0;
        QTest::newRow("off the origin") << QPointF(130, 20) << QPointF(-70, 20) << QPointF(30, 120)
                                        << QPointF(30, 20) << 100.0;
    }
    // Three clicks, the pointer moving between them: the circle through the three points,
    // one entry, no helper outline left.
    void cerchioPerTrePunti()
    {
        QFETCH(QPointF, p1);
        QFETCH(QPointF, p2);
        QFETCH(QPointF, p3);
        QFETCH(QPointF, centro);
        QFETCH(double, raggio);
        FinestraDueClick win;
        Scene* s = win.scena();
        s->setTipoCurve(kcurvetrepunti);
        s->setMode(kDrawCircle);
        win.clic(p1);
        win.muovi(p2);
        win.clic(p2);
        QVERIFY(s->circleToDraw);
        QCOMPARE(win.undoStack->count(), 0);
        win.muovi(p3);
        win.clic(p3);
        QVERIFY(!s->circleToDraw);
        QVERIFY(!s->polyToDraw);
        QVERIFY(!s->m_faseInserimento);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.piano->childItems().size(), 1);
        const QList<CTipoEllisseRec*> cerchi = visibili<CTipoEllisseRec>(win.piano);
        QCOMPARE(cerchi.size(), 1);
        CTipoEllisseRec* cerchio = cerchi.first();
        QVERIFY(vicino(cerchio->mapToScene(cerchio->center()), centro, 1e-6));
        QVERIFY(std::abs(cerchio->radius() - raggio) < 1e-6);
        QVERIFY(std::abs(cerchio->radius2() - raggio) < 1e-6);
        QVERIFY(!cerchio->isTracing());
        win.undoStack->undo();
        QVERIFY(visibili<CTipoEllisseRec>(win.piano).isEmpty());
    }

    void arcoPerTrePunti_data()
    {
        QTest::addColumn<QPointF>("p1");
        QTest::addColumn<QPointF>("p2");
        QTest::addColumn<QPointF>("p3");
        QTest::newRow("counter-clockwise") << QPointF(0, -100) << QPointF(-100, 0) << QPointF(-60, -80);
        QTest::newRow("clockwise") << QPointF(-100, 0) << QPointF(0, -100) << QPointF(-60, -80);
    }
    // From the first point to the second through the third, whichever way round: the
    // quarter of the circle of radius 100 about the origin between 90 and 180 degrees.
    void arcoPerTrePunti()
    {
        QFETCH(QPointF, p1);
        QFETCH(QPointF, p2);
        QFETCH(QPointF, p3);
        FinestraDueClick win;
        Scene* s = win.scena();
        s->setTipoCurve(kcurvetrepunti);
        s->setMode(kDrawArc);
        win.clic(p1);
        win.muovi(p2);
        win.clic(p2);
        QVERIFY(s->arcPathToDraw);
        QCOMPARE(win.undoStack->count(), 1); // recorded from the second click
        win.muovi(p3);
        win.clic(p3);
        QVERIFY(!s->arcPathToDraw);
        QVERIFY(!s->polyToDraw);
        QCOMPARE(win.undoStack->count(), 1);
        const QList<CTipoArcoRec*> archi = visibili<CTipoArcoRec>(win.piano);
        QCOMPARE(archi.size(), 1);
        CTipoArcoRec* arco = archi.first();
        QVERIFY(vicino(arco->mapToScene(arco->center()), QPointF(0, 0), 1e-6));
        QVERIFY(std::abs(arco->radius() - 100) < 1e-6);
        QVERIFY(std::abs(arco->angoloIniziale() - 90) < 1e-6);
        QVERIFY(std::abs(arco->angoloFinale() - 180) < 1e-6);
        QVERIFY(!arco->isTracing());
        win.undoStack->undo();
        QVERIFY(visibili<CTipoArcoRec>(win.piano).isEmpty());
    }

    void trePuntiAllineati_data()
    {
        QTest::addColumn<int>("modo");
        QTest::newRow("circle") << int(kDrawCircle);
        QTest::newRow("arc") << int(kDrawArc);
    }
    // Three points in line define no circle: a message, and nothing left in the scene
    // or on the stack; the next three clicks draw.
    void trePuntiAllineati()
    {
        QFETCH(int, modo);
        FinestraDueClick win;
        PrompterDueClick prompter;
        Scene* s = win.scena();
        s->setTipoCurve(kcurvetrepunti);
        s->setMode(Mode(modo));
        win.clic(QPointF(0, 0));
        win.muovi(QPointF(50, 0));
        win.clic(QPointF(50, 0));
        win.muovi(QPointF(100, 0));
        win.clic(QPointF(100, 0));
        QCOMPARE(prompter.messaggi.size(), 1);
        QVERIFY(prompter.messaggi.first().contains(QStringLiteral("allineati")));
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(win.piano->childItems().isEmpty());
        QVERIFY(!s->circleToDraw && !s->arcPathToDraw && !s->polyToDraw);
        QVERIFY(!s->m_faseInserimento);

        win.clic(QPointF(0, -100));
        win.muovi(QPointF(-100, 0));
        win.clic(QPointF(-100, 0));
        win.muovi(QPointF(-60, -80));
        win.clic(QPointF(-60, -80));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.piano->childItems().size(), 1);
    }

    // Escape after the second click takes the curve and the helper outline away.
    void trePuntiEscape()
    {
        FinestraDueClick win;
        Scene* s = win.scena();
        s->setTipoCurve(kcurvetrepunti);
        s->setMode(kDrawArc);
        win.clic(QPointF(0, -100));
        win.muovi(QPointF(-100, 0));
        win.clic(QPointF(-100, 0));
        win.muovi(QPointF(-60, -80));
        QPointer<CTipoArcoRec> arco = s->arcPathToDraw;
        QVERIFY(arco);
        win.tasto(Qt::Key_Escape);
        QVERIFY(!arco);
        QVERIFY(!s->polyToDraw);
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(win.piano->childItems().isEmpty());
    }
};

TAVEM_TEST(TestDueClick)

} // namespace
} // namespace tst_dueclick

#include "tst_dueclick.moc"
