// The editing tools that collect a line or a rectangle on the plan, driven by the scene's
// mouse events after their commands armed them: the stretch axis, the trim reference, the
// cutting lines and the diagonal, the bucket fill by click and by rectangle, the measure
// and the drag of the whole drawing.
#include "app/formmainwindow.h"
#include "core/ctipolucrec.h"
#include "core/formatter.h"
#include "core/orologio.h"
#include "core/tastiera.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiporetrec.h"
#include "scene/graphicsview.h"
#include "scene/riferimentotrim.h"
#include "scene/scene.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QGraphicsLineItem>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <cmath>

namespace tst_strumentimodifica {
namespace {

// Past the time a selection-mode move waits before it counts.
constexpr qint64 kDopoGuardiaMs = 500;
// Long enough for an animated button click to land.
constexpr int kDopoClickAnimato = 300;

// A plan in selection mode whose clock only moves when told, so that a drag passes the
// selection move's guard.
class Pianta : public FinestraTrasforma
{
public:
    Pianta() { orologio::imposta([this] { return QDateTime::fromMSecsSinceEpoch(ms); }); }
    ~Pianta() override { orologio::ripristina(); }

    void trascinaOltreGuardia(QPointF da, QPointF a)
    {
        premi(da);
        ms += kDopoGuardiaMs;
        muovi(a);
        rilascia(a);
    }
    // The segments of the floor that are shown, in scene coordinates.
    QList<QLineF> lineeVisibili() const
    {
        QList<QLineF> linee;
        for (CTipoSegRec* s : visibili<CTipoSegRec>(piano))
            linee.append(lineaScena(s));
        return linee;
    }
    template <class T>
    int quanti() const
    {
        return int(visibili<T>(piano).size());
    }

    qint64 ms = 1'000'000;
};

struct AltPremuto {
    AltPremuto() { tastiera::imposta([] { return Qt::KeyboardModifiers(Qt::AltModifier); }); }
    ~AltPremuto() { tastiera::ripristina(); }
};

// The palette's kind button, as the active kind of the cut.
void attiva(QToolButton* pulsante)
{
    pulsante->setCheckable(true);
    pulsante->setChecked(true);
}

class TestStrumentiModifica : public QObject
{
    Q_OBJECT

private slots:
    // The axis follows the pointer on the horizontal or the vertical through the press;
    // at the release a short one is refused, a long one asks the stretch's amounts (here
    // cancelled, so nothing changes); either way the axis goes and the previous tool
    // comes back.
    void stretchAxis_data()
    {
        QTest::addColumn<QPointF>("fine");
        QTest::addColumn<QLineF>("asse");
        QTest::addColumn<bool>("lungo");
        QTest::newRow("19.9 across") << QPointF(119.9, 103) << QLineF(0, 0, 19.9, 0) << false;
        QTest::newRow("20 across") << QPointF(120, 97) << QLineF(0, 0, 20, 0) << true;
        QTest::newRow("19.9 up") << QPointF(104, 80.1) << QLineF(0, 0, 0, -19.9) << false;
        QTest::newRow("20 down") << QPointF(96, 120) << QLineF(0, 0, 0, 20) << true;
        QTest::newRow("no drag") << QPointF(100, 100) << QLineF() << false;
    }
    void stretchAxis()
    {
        QFETCH(QPointF, fine);
        QFETCH(QLineF, asse);
        QFETCH(bool, lungo);
        Pianta win;
        win.segmento(QLineF(0, 0, 300, 0));
        const qsizetype oggetti = win.scena()->items().size();
        win.ui->actionStira_Piano_Attivo->trigger();
        QCOMPARE(win.scena()->sceneMode, kSetStretch);

        win.premi(QPointF(100, 100));
        QGraphicsLineItem* linea = win.scena()->lineToDraw;
        QVERIFY(linea);
        win.ms += kDopoGuardiaMs;
        win.muovi(fine);
        QCOMPARE(linea->pos(), QPointF(100, 100));
        QVERIFY2(vicini(linea->line().p2(), asse.p2()), qPrintable(QDebug::toString(linea->line())));
        const bool dialogo = win.conDialogo([](QDialog* d) { d->reject(); }, [&] { win.rilascia(fine); });

        QCOMPARE(dialogo, lungo);
        QCOMPARE(win.prompter.avvisi,
                 lungo ? QStringList() : QStringList{QStringLiteral("Asse stiramento troppo breve!")});
        QVERIFY(!win.scena()->lineToDraw);
        QCOMPARE(win.scena()->items().size(), oggetti);
        QCOMPARE(win.scena()->sceneMode, kSelectObject);
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(win.m_view->toolTip().isEmpty());
    }

    // The reference is the line the press snapped to, else the clicked segment, else the
    // clicked polygon's side (the last side closes on the first vertex).
    void trimReference()
    {
        Pianta win;
        CTipoSegRec* seg = win.segmento(QLineF(10, 20, 110, 20));
        CTipoSolSpezRec* poligono = win.poligono(QPolygonF({QPointF(0, 0), QPointF(50, 0), QPointF(50, 40)}));
        poligono->setPos(200, 0);
        auto* cerchio = new CTipoEllisseRec(win.piano, &win);
        const QLineF agganciata(1, 2, 3, 4);

        QCOMPARE(riferimentoTrim(kAsse, agganciata, nullptr), std::optional<QLineF>(agganciata));
        QCOMPARE(riferimentoTrim(kBackEdge, agganciata, cerchio), std::optional<QLineF>(agganciata));
        QCOMPARE(riferimentoTrim(kEstremo1, agganciata, seg), std::optional<QLineF>(QLineF(10, 20, 110, 20)));
        poligono->foundIndex = 2;
        QCOMPARE(riferimentoTrim(kBaricentro, agganciata, poligono), std::optional<QLineF>(QLineF(250, 40, 200, 0)));
        poligono->foundIndex = 0;
        QCOMPARE(riferimentoTrim(kNulla, agganciata, poligono), std::optional<QLineF>(QLineF(200, 0, 250, 0)));
        poligono->foundIndex = -1;
        QVERIFY(!riferimentoTrim(kNulla, agganciata, poligono));
        QVERIFY(!riferimentoTrim(kNulla, agganciata, cerchio));
        QVERIFY(!riferimentoTrim(kNulla, agganciata, nullptr));
    }

    // The tool ends at its press whatever it found, and the axis snap the command forced
    // on is the user's again; with nothing selected nothing is fitted and nothing said.
    void trimPress_data()
    {
        QTest::addColumn<QPointF>("clic");
        QTest::addColumn<bool>("aggancioUtente");
        QTest::newRow("on a segment, snap was off") << QPointF(150, 0) << false;
        QTest::newRow("on a segment, snap was on") << QPointF(150, 0) << true;
        QTest::newRow("on a rectangle's side") << QPointF(400, 0) << false;
        QTest::newRow("on empty ground") << QPointF(150, 300) << false;
    }
    void trimPress()
    {
        QFETCH(QPointF, clic);
        QFETCH(bool, aggancioUtente);
        Pianta win;
        win.segmento(QLineF(100, 0, 200, 0));
        auto* rettangolo = new CTipoRetRec(QRectF(0, 0, 100, 100), win.piano);
        rettangolo->setMyDocument(&win);
        rettangolo->setPos(350, 0);
        rettangolo->setSelectableMovable();
        win.gPOG.aggancioAsse = aggancioUtente;
        win.ui->actionAdegua_segmenti_su_allineamento->trigger();
        QCOMPARE(win.scena()->sceneMode, kSetTrim);
        QVERIFY(win.gPOG.aggancioAsse);

        win.premi(clic);
        QCOMPARE(win.prompter.avvisi, QStringList());
        QCOMPARE(win.gPOG.aggancioAsse, aggancioUtente);
        QCOMPARE(win.scena()->sceneMode, kSelectObject);
        QVERIFY(!win.scena()->itemClick);
        win.rilascia(clic);
        QCOMPARE(win.undoStack->count(), 0);
    }

    // A cutting line cuts what it crosses (every kind, or the active palette kind), in
    // one entry; the line itself leaves no element and no entry, the tool stays armed
    // and a second line cuts at once.
    void cuttingLine_data()
    {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("poligoniDopo");
        QTest::newRow("every kind") << "actionTaglia_tutto" << int(kTaglia) << 2;
        QTest::newRow("active kind") << "actionElementi_attivi" << int(kTagliaAttivi) << 1;
    }
    void cuttingLine()
    {
        QFETCH(QString, comando);
        QFETCH(int, modo);
        QFETCH(int, poligoniDopo);
        Pianta win;
        attiva(win.ui->toolButton_Muri);
        win.muro(QLineF(0, -50, 0, 50));
        win.muro(QLineF(100, -50, 100, 50));
        win.poligono(QPolygonF(QRectF(200, -50, 100, 100)).mid(0, 4));
        win.findChild<QAction*>(comando)->trigger();
        QCOMPARE(int(win.scena()->sceneMode), modo);
        QVERIFY(win.modoDisegno);

        win.trascina(QPointF(-50, 0), QPointF(350, 0));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Ritaglia selezione"));
        QVERIFY(!win.undoStack->canRedo());
        QCOMPARE(win.quanti<CTipoMurRec>(), 4);
        QCOMPARE(win.quanti<CTipoSolSpezRec>(), poligoniDopo);
        QCOMPARE(win.quanti<CTipoSegRec>(), 0);
        QCOMPARE(int(win.scena()->sceneMode), modo);
        QVERIFY(!win.scena()->getSegToDraw());

        // Undone, the elements are whole again and the cutting line is nowhere.
        win.undoStack->undo();
        QCOMPARE(win.quanti<CTipoMurRec>(), 2);
        QCOMPARE(win.quanti<CTipoSolSpezRec>(), 1);
        QCOMPARE(win.quanti<CTipoSegRec>(), 0);
        win.undoStack->redo();

        win.trascina(QPointF(-50, 25), QPointF(50, 25));
        QCOMPARE(win.undoStack->count(), 2);
        QCOMPARE(win.quanti<CTipoMurRec>(), 5);
        QCOMPARE(win.quanti<CTipoSegRec>(), 0);
    }

    // A cutting line shorter than one screen pixel, or one that crosses nothing: no
    // entry, no element, the tool still armed.
    void cuttingThatCutsNothing_data()
    {
        QTest::addColumn<QLineF>("linea");
        QTest::newRow("under a pixel") << QLineF(-0.2, 0, 0.2, 0);
        QTest::newRow("across empty ground") << QLineF(200, 0, 300, 0);
    }
    void cuttingThatCutsNothing()
    {
        QFETCH(QLineF, linea);
        Pianta win;
        win.muro(QLineF(0, -50, 0, 50));
        const qsizetype figli = win.piano->childItems().size();
        win.ui->actionTaglia_tutto->trigger();
        win.trascina(linea.p1(), linea.p2());
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(win.piano->childItems().size(), figli);
        QVERIFY(!win.scena()->getSegToDraw());
        QCOMPARE(win.scena()->sceneMode, kTaglia);
    }

    // With one segment selected the cutting commands cut along it at once; a wrong
    // selection is told.
    void cuttingCommandsWithASelection()
    {
        Pianta win;
        attiva(win.ui->toolButton_Muri);
        CTipoSegRec* taglio = win.segmento(QLineF(-50, 0, 50, 0));
        win.muro(QLineF(0, -50, 0, 50));
        taglio->selectItem();
        win.ui->toolButton_ritaglia->click();
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.quanti<CTipoMurRec>(), 2);
        QCOMPARE(win.quanti<CTipoSegRec>(), 1);
        QCOMPARE(win.scena()->sceneMode, kSelectObject);

        win.scena()->clearSelection();
        taglio->selectItem();
        win.segmento(QLineF(200, 0, 300, 0))->selectItem();
        win.ui->actionElementi_attivi->trigger();
        win.ui->actionTaglia_tutto->trigger();
        const QString due = QStringLiteral(
            "Attenzione! devi selezionare un solo segmento oppure niente e tracciare il segmento di taglio");
        QCOMPARE(win.prompter.avvisi, (QStringList{due, due}));
        QCOMPARE(win.undoStack->count(), 1);
    }

    // The diagonal stays as a segment and opens the intersection dialog; cancelled, it
    // leaves the segment alone, and the line tool comes back in selection mode.
    void diagonalStaysAndTheLineToolComesBack()
    {
        Pianta win;
        win.ui->actionIntersezione_diagonali->trigger();
        QCOMPARE(win.scena()->sceneMode, kIntersezioneDiagonali);
        QVERIFY(win.modoDisegno);
        QString titolo;
        QVERIFY(win.conDialogo([&](QDialog* d) { titolo = d->windowTitle(); },
                               [&] { win.trascina(QPointF(0, 0), QPointF(100, 80)); }));
        QCOMPARE(titolo, QStringLiteral("Intersezione Diagonali"));

        QCOMPARE(win.prompter.avvisi,
                 (QStringList{QStringLiteral("Non ci sono elementi selezionati. Disegna direttamente la linea di base")}));
        QCOMPARE(win.lineeVisibili(), QList<QLineF>{QLineF(0, 0, 100, 80)});
        QCOMPARE(win.undoStack->count(), 1);
        QVERIFY(!win.modoDisegno);
        QVERIFY(!win.scena()->getSegToDraw());
        QVERIFY(!win.scena()->m_faseInserimento);
        QCOMPARE(win.scena()->sceneMode, kDrawLine);
        // The arrow's animated click, once it lands, keeps the line tool.
        QTest::qWait(kDopoClickAnimato);
        QCOMPARE(win.scena()->sceneMode, kDrawLine);
        QVERIFY(!win.modoDisegno);
    }

    // The bucket: a click or a drag narrower than 0.1 fills within the bucket radius; a
    // real rectangle bounds the search with its half sizes. The guide rectangle never
    // stays, a fill is one "Secchiello" entry, and the tool is armed again.
    void bucket_data()
    {
        QTest::addColumn<int>("preferenza");
        QTest::addColumn<QPointF>("fine");
        QTest::addColumn<bool>("riempito");
        const QPointF centro(500, 300);
        QTest::newRow("click tool") << int(kSecchielloClickNum) << centro << true;
        QTest::newRow("both, narrow drag") << int(kSecchielloEntrambiNum) << centro + QPointF(0.04, 250) << true;
        QTest::newRow("both, small rectangle") << int(kSecchielloEntrambiNum) << centro + QPointF(50, 50) << false;
        QTest::newRow("both, wide rectangle") << int(kSecchielloEntrambiNum) << centro + QPointF(600, 400) << true;
        QTest::newRow("rectangle, small") << int(kSecchielloRettangoloNum) << centro + QPointF(50, 50) << false;
    }
    void bucket()
    {
        QFETCH(int, preferenza);
        QFETCH(QPointF, fine);
        QFETCH(bool, riempito);
        Pianta win;
        win.gPOF.modoSecchiello = preferenza;
        for (const QLineF& l : {QLineF(0, 0, 1000, 0), QLineF(1000, 0, 1000, 600), QLineF(1000, 600, 0, 600),
                                QLineF(0, 600, 0, 0)})
            win.segmento(l);
        // As the program's start binds the bucket button.
        win.ui->toolButton_secchiello->setDefaultAction(win.ui->actionEsegui_Secchiello);
        win.ui->toolButton_secchiello->click();
        const Mode modo = win.scena()->sceneMode;
        QVERIFY(modo == kSecchielloClick || modo == kSecchielloRettangolo || modo == kSecchielloEntrambi);

        win.premi(QPointF(500, 300));
        win.ms += kDopoGuardiaMs;
        win.muovi(fine);
        if (modo != kSecchielloClick) {
            QVERIFY(win.scena()->rectToDraw);
            QCOMPARE(win.scena()->rectToDraw->rect().size(),
                     QSizeF(2 * std::abs(fine.x() - 500), 2 * std::abs(fine.y() - 300)));
        }
        win.rilascia(fine);

        QVERIFY(!win.scena()->rectToDraw);
        QCOMPARE(win.quanti<CTipoRetRec>(), 0);
        QCOMPARE(win.quanti<CTipoSolSpezRec>(), riempito ? 1 : 0);
        QCOMPARE(win.undoStack->count(), riempito ? 1 : 0);
        if (riempito)
            QCOMPARE(win.undoStack->text(0), QStringLiteral("Secchiello"));
        // Through the polygon button and back to the bucket.
        QTRY_VERIFY(win.ui->toolButton_Poligoni->isChecked());
        QTest::qWait(kDopoClickAnimato);
        QCOMPARE(win.scena()->sceneMode, modo);
    }

    // The measure: every press starts from zero and toggles the tool's two values with
    // the label still shown; a move reads the distance, and with Alt the deltas (ΔY
    // positive above the first point) and the direction, 0 to 360.
    void measure_data()
    {
        QTest::addColumn<QPointF>("punto");
        QTest::addColumn<qreal>("angolo");
        QTest::newRow("up right") << QPointF(30, -40) << qRadiansToDegrees(std::atan2(40.0, 30.0));
        QTest::newRow("up left") << QPointF(-30, -40) << 180 - qRadiansToDegrees(std::atan2(40.0, 30.0));
        QTest::newRow("down left") << QPointF(-30, 40) << 180 + qRadiansToDegrees(std::atan2(40.0, 30.0));
        QTest::newRow("down right") << QPointF(30, 40) << 360 - qRadiansToDegrees(std::atan2(40.0, 30.0));
        QTest::newRow("left") << QPointF(-30, 0) << 180.0;
        QTest::newRow("straight up") << QPointF(0, -40) << 90.0;
    }
    void measure()
    {
        QFETCH(QPointF, punto);
        QFETCH(qreal, angolo);
        Pianta win;
        win.ui->actionStrumento_misura->trigger();
        QVERIFY(win.ui->actionStrumento_misura->isChecked());
        QCOMPARE(win.scena()->sceneMode, kMisure_1);
        TextWithBackground* etichetta = win.scena()->label_Measure();
        QVERIFY(etichetta);
        QCOMPARE(etichetta->toPlainText(), QStringLiteral("0.0"));
        const MyFormatter& l = win.FormatLunghezza();
        const QPointF origine(100, 100);
        const QPointF p = origine + punto;

        win.premi(origine);
        QCOMPARE(etichetta->toPlainText(), QStringLiteral("Dist.=") + l.formatReal(0));
        QCOMPARE(win.scena()->sceneMode, kMisure_2);
        win.muovi(p);
        QCOMPARE(etichetta->toPlainText(), QStringLiteral("Dist.=") + l.formatReal(QLineF(QPointF(), punto).length()));
        {
            AltPremuto alt;
            win.muovi(p);
            QCOMPARE(etichetta->toPlainText(),
                     QStringLiteral("Dist.=%1\nΔX   =%2\nΔY   =%3\nAng.=%4°")
                         .arg(l.formatReal(QLineF(QPointF(), punto).length()), l.formatReal(punto.x()),
                              l.formatReal(-punto.y()), win.FormatAngle().formatReal(angolo)));
        }
        win.rilascia(p);

        win.premi(p);
        QCOMPARE(etichetta->toPlainText(), QStringLiteral("Dist.=") + l.formatReal(0));
        QCOMPARE(win.scena()->sceneMode, kMisure_1);
        QVERIFY(etichetta->isVisible());
        QVERIFY(win.ui->actionStrumento_misura->isChecked());
        win.rilascia(p);
        QCOMPARE(win.undoStack->count(), 0);

        // Unchecked: the label goes and the tool in use before comes back.
        win.ui->actionStrumento_misura->trigger();
        QVERIFY(!etichetta->isVisible());
        QCOMPARE(win.scena()->sceneMode, kSelectObject);
    }

    // The drag of the drawing: the view scrolls with the hand and the scene leaves the
    // press to it, so a selected element under the pointer stays put and no entry opens;
    // the release gives back the tool in use before, also when chosen twice.
    void dragOfTheDrawing()
    {
        Pianta win;
        CTipoSegRec* seg = win.segmento(QLineF(0, 0, 100, 0));
        seg->selectItem();
        win.ui->actionTraslazione_Disegno->trigger();
        win.ui->actionTraslazione_Disegno->trigger();
        QCOMPARE(win.scena()->sceneMode, kTraslaDisegno);
        QVERIFY(win.ui->actionTraslazione_Disegno->isChecked());
        QCOMPARE(win.vista->dragMode(), QGraphicsView::ScrollHandDrag);

        // Released on the segment: nothing may be left holding the mouse.
        win.trascinaOltreGuardia(QPointF(50, 0), QPointF(80, 0));
        QCOMPARE(lineaScena(seg), QLineF(0, 0, 100, 0));
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(!win.scena()->undoEndMuoviElementi());
        QVERIFY(!win.scena()->mouseGrabberItem());
        QCOMPARE(win.scena()->sceneMode, kSelectObject);
        QVERIFY(!win.ui->actionTraslazione_Disegno->isChecked());
    }
};

TAVEM_TEST(TestStrumentiModifica)

} // namespace
} // namespace tst_strumentimodifica

#include "tst_strumentimodifica.moc"
