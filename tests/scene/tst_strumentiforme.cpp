// The arc, stair, light and point tools driven by the mouse on the plan: what they take
// from the window's default elements, their undo entries, and the refusals that must
// leave nothing pending.
#include "core/ctipolucrec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctiposcalarec.h"
#include "scene/mypuntographicitem.h"
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QUndoStack>

namespace tst_strumentiforme {
namespace {

// The drawing window with an overlay floor, as the program's start makes it; `piano`
// is the floor the tools draw on.
class FinestraForme : public FinestraDisegno
{
public:
    FinestraForme()
    {
        piano = currentLayer();
        if (!overlayLayer) {
            overlayLayer = new CTipoLucRec;
            overlayLayer->setMyDocument(this);
            scena()->addItem(overlayLayer);
        }
    }
    void tasto(int codice)
    {
        QKeyEvent e(QEvent::KeyPress, codice, Qt::NoModifier);
        QApplication::sendEvent(scena(), &e);
    }
    // The arc through its three gestures: centre to start, then a click at the end.
    void disegnaArco(QPointF centro, QPointF inizio, QPointF fine)
    {
        trascina(centro, inizio);
        muovi(fine);
        premi(fine);
        rilascia(fine);
    }
};

class TestStrumentiForme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A click leaves no arc, no entry and no pending arc; the next drag and click draw
    // one, recorded once, that undo takes away.
    void arcoClicSenzaTrascinamento()
    {
        FinestraForme win;
        Scene* s = win.scena();
        s->setMode(kDrawArc);
        win.premi(QPointF(10, 10));
        QCOMPARE(win.undoStack->count(), 1); // recorded from its press
        win.rilascia(QPointF(10, 10));
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(!s->arcPathToDraw);
        QVERIFY(win.piano->childItems().isEmpty());
        QCOMPARE(s->sceneMode, kDrawArc);

        win.trascina(QPointF(0, 0), QPointF(100, 0));
        QCOMPARE(s->sceneMode, kDrawArc2);
        win.muovi(QPointF(0, -100));
        win.premi(QPointF(0, -100));
        win.rilascia(QPointF(0, -100));
        QCOMPARE(s->sceneMode, kDrawArc);
        QVERIFY(!s->arcPathToDraw);
        QCOMPARE(win.undoStack->count(), 1);
        const QList<CTipoArcoRec*> archi = visibili<CTipoArcoRec>(win.piano);
        QCOMPARE(archi.size(), 1);
        CTipoArcoRec* arco = archi.first();
        QCOMPARE(arco->radius(), 100.0);
        QCOMPARE(arco->angoloIniziale(), 0.0);
        QCOMPARE(arco->angoloFinale(), 90.0);
        QCOMPARE(arco->TipoArco(), s->tipoArco());
        QVERIFY(!arco->isTracing());
        // Centre at the press, ends on the circle.
        QVERIFY(QLineF(arco->mapToScene(arco->puntoIniziale()), QPointF(100, 0)).length() < 1e-6);
        QVERIFY(QLineF(arco->mapToScene(arco->puntoFinale()), QPointF(0, -100)).length() < 1e-6);
        win.undoStack->undo();
        QVERIFY(visibili<CTipoArcoRec>(win.piano).isEmpty());
    }

    // A last click on the centre refuses the arc: its entry goes, and presses do nothing
    // until another tool is chosen.
    void arcoRifiutatoAlCentro()
    {
        FinestraForme win;
        Scene* s = win.scena();
        s->setMode(kDrawArc);
        win.disegnaArco(QPointF(0, 0), QPointF(100, 0), QPointF(0, 0));
        QVERIFY(!s->arcPathToDraw);
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(win.piano->childItems().isEmpty());
        QCOMPARE(s->sceneMode, kDrawArc2);
        win.trascina(QPointF(50, 50), QPointF(80, 50));
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(win.piano->childItems().isEmpty());
    }

    void arcoInDueClickTornaAlPrimoClick()
    {
        FinestraForme win;
        win.m_insert2Click = true;
        win.scena()->setMode(kDrawArc);
        win.disegnaArco(QPointF(0, 0), QPointF(100, 0), QPointF(-100, 0));
        QCOMPARE(win.scena()->sceneMode, kSetClickMouseArc_1);
        QCOMPARE(visibili<CTipoArcoRec>(win.piano).size(), 1);
    }

    // Escape frees the pending arc with its entry; an arc that an entry further down
    // still names is only hidden, so that undoing that entry touches a living arc.
    void arcoInSospesoNonLiberatoSottoUnaVoce()
    {
        FinestraForme win;
        Scene* s = win.scena();
        s->setMode(kDrawArc);
        win.trascina(QPointF(0, 0), QPointF(100, 0));
        QPointer<CTipoArcoRec> arco = s->arcPathToDraw;
        QVERIFY(arco);
        win.tasto(Qt::Key_Escape);
        QVERIFY(!s->arcPathToDraw);
        QVERIFY(!arco);
        QCOMPARE(win.undoStack->count(), 0);

        s->setMode(kDrawArc);
        win.trascina(QPointF(0, 0), QPointF(100, 0));
        arco = s->arcPathToDraw;
        QVERIFY(arco);
        win.undoStack->push(new QUndoCommand(QStringLiteral("dopo l'arco")));
        s->annullaElementiInSospeso();
        QVERIFY(!s->arcPathToDraw);
        QVERIFY(arco);
        QVERIFY(!arco->isVisible());
        QCOMPARE(win.undoStack->count(), 2);
        win.undoStack->undo();
        win.undoStack->undo();
        win.undoStack->redo();
        QVERIFY(arco);
        QVERIFY(arco->isVisible());
    }

    void scalaDisegnata_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QPointF>("fine");
        QTest::addColumn<QRectF>("impronta");
        QTest::addColumn<double>("pedata");
        QTest::addColumn<double>("larghezza");
        // 330 long with a 50 landing: ten treads of 28.
        QTest::newRow("diagonal") << kScaleDiagonale << QPointF(330, 120) << QRectF(0, 0, 330, 120) << 28.0 << 120.0;
        // The length from the default's treads, the width along the drag, the flight
        // square to it.
        QTest::newRow("variable width, up") << kScaleLarghezzavariabile << QPointF(0, -80)
                                            << QRectF(-330, -80, 330, 80) << 28.0 << 80.0;
        QTest::newRow("variable width, right") << kScaleLarghezzavariabile << QPointF(80, 0)
                                               << QRectF(0, -330, 80, 330) << 28.0 << 80.0;
        QTest::newRow("fixed width, right") << kScaleLarghezzafissa << QPointF(500, 0) << QRectF(0, -330, 100, 330)
                                            << 28.0 << 100.0;
    }
    // The drawn stair has the default stair's flight and the plan rectangle of the drag,
    // one entry that undo takes back.
    void scalaDisegnata()
    {
        QFETCH(int, tipo);
        QFETCH(QPointF, fine);
        QFETCH(QRectF, impronta);
        QFETCH(double, pedata);
        QFETCH(double, larghezza);
        FinestraForme win;
        CTipoScalaRec* modello = win.m_defaultStair;
        QVERIFY(modello);
        modello->numPedate = 10;
        modello->pedata = 28;
        modello->pianerottolo = 50;
        modello->pianerottoloIniziale = 0;
        modello->largScal = 100;
        modello->dislivello = 198;
        modello->ventaglio = 1;
        modello->setCodice(QStringLiteral("S1"));
        win.scena()->setTipoScale(tipo);
        win.scena()->setMode(kDrawStair);
        win.trascina(QPointF(0, 0), fine);
        QVERIFY(!win.scena()->stairToDraw);
        QCOMPARE(win.undoStack->count(), 1);
        const QList<CTipoScalaRec*> scale = visibili<CTipoScalaRec>(win.piano);
        QCOMPARE(scale.size(), 1);
        CTipoScalaRec* scala = scale.first();
        QCOMPARE(scala->numPedate, 10);
        QCOMPARE(scala->pianerottolo, 50.0);
        QCOMPARE(scala->dislivello, 198.0);
        QCOMPARE(scala->ventaglio, 1);
        QCOMPARE(scala->codice(), QStringLiteral("S1"));
        QCOMPARE(scala->pedata, pedata);
        QCOMPARE(scala->largScal, larghezza);
        const QRectF r = scala->mapRectToScene(scala->rect());
        QVERIFY2(std::abs(r.left() - impronta.left()) < 1e-6 && std::abs(r.top() - impronta.top()) < 1e-6
                     && std::abs(r.width() - impronta.width()) < 1e-6
                     && std::abs(r.height() - impronta.height()) < 1e-6,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height())));
        QVERIFY(!scala->isTracing());
        win.undoStack->undo();
        QVERIFY(visibili<CTipoScalaRec>(win.piano).isEmpty());
    }

    // Treads that do not fit refuse the stair without a trace or a pending stair: the
    // next drag draws.
    void scalaRifiutata()
    {
        FinestraForme win;
        win.m_defaultStair->pianerottolo = 100;
        win.m_defaultStair->pianerottoloIniziale = 0;
        win.scena()->setMode(kDrawStair);
        win.trascina(QPointF(0, 0), QPointF(40, 40));
        QVERIFY(!win.scena()->stairToDraw);
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(win.piano->childItems().isEmpty());
        win.trascina(QPointF(0, 0), QPointF(400, 100));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(visibili<CTipoScalaRec>(win.piano).size(), 1);
    }

    void luce_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("sullOverlay");
        QTest::newRow("directional") << int(kDirectionLight) << true;
        QTest::newRow("point") << int(kPointLight) << false;
        QTest::newRow("spot") << int(kSpotLight) << false;
    }
    // Directional lights light every floor: they go on the overlay, the others on the
    // current floor, at the press, with an entry that undo takes back.
    void luce()
    {
        QFETCH(int, tipo);
        QFETCH(bool, sullOverlay);
        FinestraForme win;
        win.m_defaultLight->setLightType(tipo);
        win.scena()->setMode(kDrawLight);
        win.premi(QPointF(30, 40));
        win.rilascia(QPointF(30, 40));
        CTipoLucRec* atteso = sullOverlay ? win.overlayLayer : win.piano;
        CTipoLucRec* altro = sullOverlay ? win.piano : win.overlayLayer;
        const QList<CTipoLuceRec*> luci = visibili<CTipoLuceRec>(atteso);
        QCOMPARE(luci.size(), 1);
        QVERIFY(visibili<CTipoLuceRec>(altro).isEmpty());
        QCOMPARE(luci.first()->lightType(), tipo);
        QCOMPARE(luci.first()->scenePos(), QPointF(30, 40));
        QCOMPARE(win.undoStack->count(), 1);
        win.undoStack->undo();
        QVERIFY(visibili<CTipoLuceRec>(atteso).isEmpty());
    }

    void punto_data()
    {
        QTest::addColumn<int>("marker");
        QTest::addColumn<bool>("sullOverlay");
        QTest::newRow("cross") << int(croce) << false;
        QTest::newRow("triangle") << int(triangolo) << false;
        QTest::newRow("attachment") << int(attacco) << true;
    }
    // A point takes the default point's marker, at the press, with its own entry; the
    // default point follows to where the pointer was released.
    void punto()
    {
        QFETCH(int, marker);
        QFETCH(bool, sullOverlay);
        FinestraForme win;
        QVERIFY(win.defaultPunto());
        win.defaultPunto()->setTipoMarker(marker);
        win.scena()->setMode(kDrawPunto);
        win.premi(QPointF(-20, 15));
        win.rilascia(QPointF(-20, 15));
        CTipoLucRec* atteso = sullOverlay ? win.overlayLayer : win.piano;
        const QList<MyPuntoGraphicItem*> punti = visibili<MyPuntoGraphicItem>(atteso);
        QCOMPARE(punti.size(), 1);
        QVERIFY(visibili<MyPuntoGraphicItem>(sullOverlay ? win.piano : win.overlayLayer).isEmpty());
        QCOMPARE(punti.first()->tipoMarker(), marker);
        QCOMPARE(punti.first()->scenePos(), QPointF(-20, 15));
        QCOMPARE(win.defaultPunto()->pos(), QPointF(-20, 15));
        QCOMPARE(win.undoStack->count(), 1);
        win.undoStack->undo();
        QVERIFY(visibili<MyPuntoGraphicItem>(atteso).isEmpty());
    }
};

TAVEM_TEST(TestStrumentiForme)

} // namespace
} // namespace tst_strumentiforme

#include "tst_strumentiforme.moc"
