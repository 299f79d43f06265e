// Dragging the grips of segments and walls through the scene's mouse pipeline: the end
// that moves (snapped), the one undo entry of a drag, the wall joined again afterwards;
// the corner grips of a wall; wall pieces laid by the main window.
#include "app/formmainwindow.h"
#include "core/ctipolucrec.h"
#include "core/orologio.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "scene/labelgraphics.h"
#include "scene/recthandle.h"
#include "tests/scene/cuciture.h"
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"

#include <QComboBox>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

namespace tst_grips {
namespace {

constexpr qreal kVicino = 1e-6;
constexpr qreal kMezzoSpessore = 10;
constexpr qreal kMezzoSpessoreDefault = 15;
constexpr qreal kAggancioDefault = 35;

bool vicini(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < kVicino && std::abs(a.y() - b.y()) < kVicino;
}

// The test's floor is the active one, whatever floors the window starts with.
class FinestraPiano : public FinestraDisegno
{
public:
    FinestraPiano() { pnAtt = mainHdl.indexOf(piano); }
};

// A plan in selection mode, with the clock under the test's hand.
class FinestraGrip : public FinestraPiano
{
public:
    FinestraGrip()
    {
        modoDisegno = false;
        scena()->setModoDisegno(false);
        scena()->setMode(kSelectObject);
    }
    // Press on the grip, wait past the guard, move, release: one user drag.
    void trascinaGrip(QPointF da, QPointF a)
    {
        premi(da);
        orologioProva.ms += kDopoGuardiaMs;
        muovi(a);
        rilascia(a);
    }
    // The same drag as a user gives it on the plan's viewport.
    void trascinaGripNellaVista(QPointF da, QPointF a)
    {
        QWidget* viewport = vista->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, vista->mapFromScene(da));
        orologioProva.ms += kDopoGuardiaMs;
        QTest::mouseMove(viewport, vista->mapFromScene((da + a) / 2));
        QTest::mouseMove(viewport, vista->mapFromScene(a));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, vista->mapFromScene(a));
    }
    OrologioFermo orologioProva;
};

RectHandle* grip(QGraphicsItem* elemento, int indice)
{
    for (QGraphicsItem* figlio : elemento->childItems()) {
        auto* g = dynamic_cast<RectHandle*>(figlio);
        if (g && g->index() == indice)
            return g;
    }
    return nullptr;
}

CTipoSegRec* segmento(FinestraDisegno& win, QLineF linea)
{
    auto* s = new CTipoSegRec(win.piano, &win);
    s->setLine(linea);
    s->setSelectableMovable();
    s->addHandles();
    s->assicuraGrip();
    return s;
}

CTipoMurRec* muro(FinestraDisegno& win, QLineF asse)
{
    auto* m = new CTipoMurRec(win.piano, &win);
    m->setPos(asse.p1());
    m->setLine(QLineF(QPointF(), asse.p2() - asse.p1()));
    m->setSpessP(kMezzoSpessore, kMezzoSpessore);
    m->refreshSelectionPolygon(-1);
    m->setSelectableMovable();
    m->addHandles();
    m->assicuraGrip();
    return m;
}

QList<CTipoMurRec*> muriVisibili(CTipoLucRec* piano)
{
    QList<CTipoMurRec*> muri;
    for (QGraphicsItem* figlio : piano->childItems()) {
        auto* m = dynamic_cast<CTipoMurRec*>(figlio);
        if (m && !m->deleted() && m->isVisible())
            muri.append(m);
    }
    return muri;
}

// The visible wall whose axis has these ends (either way round), or null.
CTipoMurRec* muroConAsse(CTipoLucRec* piano, QLineF asse)
{
    for (CTipoMurRec* m : muriVisibili(piano)) {
        const QLineF a = m->getAxeScene();
        if ((vicini(a.p1(), asse.p1()) && vicini(a.p2(), asse.p2()))
            || (vicini(a.p1(), asse.p2()) && vicini(a.p2(), asse.p1())))
            return m;
    }
    return nullptr;
}

// The closed corner of the L of the wall along x (ending at (300, 0)) and the wall down
// from there: the two end outlines meet on the inner and the outer corner.
void verificaAngoloChiuso(CTipoLucRec* piano, QLineF orizzontale, QLineF verticale)
{
    CTipoMurRec* h = muroConAsse(piano, orizzontale);
    CTipoMurRec* v = muroConAsse(piano, verticale);
    QVERIFY(h);
    QVERIFY(v);
    const QPointF interno(300 - kMezzoSpessore, kMezzoSpessore);
    const QPointF esterno(300 + kMezzoSpessore, -kMezzoSpessore);
    // The front face runs from end 2 to end 1, the back face from end 1 to end 2.
    QVERIFY2(vicini(h->getFrontScene().p1(), interno), "inner corner of the horizontal wall");
    QVERIFY2(vicini(h->getBackScene().p2(), esterno), "outer corner of the horizontal wall");
    QVERIFY2(vicini(v->getFrontScene().p2(), interno), "inner corner of the vertical wall");
    QVERIFY2(vicini(v->getBackScene().p1(), esterno), "outer corner of the vertical wall");
}

// The wall tracing side the pieces are laid by (0 right, 1 centred, 2 left).
void scegliTracciamento(QWidget& win, int lato)
{
    auto* combo = new QComboBox(&win);
    combo->setObjectName(QStringLiteral("comboBox_tipoTracciamentoMuro"));
    combo->addItems({QStringLiteral("Destra"), QStringLiteral("Centrato"), QStringLiteral("Sinistra")});
    combo->setCurrentIndex(lato);
}

class TestGrips : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trascinaEstremoSegmento_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QPointF>("rilascio");
        QTest::addColumn<bool>("agganciaVertici");
        QTest::addColumn<QLineF>("atteso");
        QTest::newRow("end 2, free") << 1 << QPointF(150, 40) << false << QLineF(0, 0, 150, 40);
        QTest::newRow("end 1, free") << 0 << QPointF(-30, -20) << false << QLineF(-30, -20, 100, 0);
        QTest::newRow("end 2, snapped to an end") << 1 << QPointF(201, 49) << true << QLineF(0, 0, 200, 50);
        QTest::newRow("end 2, nothing near") << 1 << QPointF(230, 20) << true << QLineF(0, 0, 230, 20);
    }
    void trascinaEstremoSegmento()
    {
        QFETCH(int, indice);
        QFETCH(QPointF, rilascio);
        QFETCH(bool, agganciaVertici);
        QFETCH(QLineF, atteso);
        FinestraGrip win;
        QVERIFY(win.esposta);
        win.gPOG.aggancioVertici = agganciaVertici;
        CTipoSegRec* seg = segmento(win, QLineF(0, 0, 100, 0));
        segmento(win, QLineF(200, 50, 300, 50));
        seg->setSelected(true);

        const QPointF premuto = indice == 0 ? QPointF(0, 0) : QPointF(100, 0);
        win.trascinaGrip(premuto, rilascio);
        QVERIFY(vicini(seg->getP1Scene(), atteso.p1()));
        QVERIFY(vicini(seg->getP2Scene(), atteso.p2()));
        // The grip sits on the end it stands for.
        QVERIFY(vicini(grip(seg, indice)->scenePos(), indice == 0 ? atteso.p1() : atteso.p2()));

        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Muovi elementi"));
        win.undoStack->undo();
        QVERIFY(vicini(seg->getP1Scene(), QPointF(0, 0)));
        QVERIFY(vicini(seg->getP2Scene(), QPointF(100, 0)));
        win.undoStack->redo();
        QVERIFY(vicini(seg->getP1Scene(), atteso.p1()));
        QVERIFY(vicini(seg->getP2Scene(), atteso.p2()));
    }

    // A press and release on the same point changes nothing and records nothing.
    void clicSuGripSegmento()
    {
        FinestraGrip win;
        CTipoSegRec* seg = segmento(win, QLineF(0, 0, 100, 0));
        seg->setSelected(true);
        win.premi(QPointF(100, 0));
        win.rilascia(QPointF(100, 0));
        QVERIFY(vicini(seg->getP2Scene(), QPointF(100, 0)));
        QCOMPARE(win.undoStack->count(), 0);
    }

    // Grips are made at an element's first selection and then kept; before it, a press
    // at an end takes the element itself.
    void gripAllaPrimaSelezione()
    {
        FinestraGrip win;
        auto* seg = new CTipoSegRec(win.piano, &win);
        seg->setLine(QLineF(0, 0, 100, 0));
        seg->setSelectableMovable();
        seg->addHandles();
        QVERIFY(!grip(seg, 0));
        win.premi(QPointF(100, 0));
        win.rilascia(QPointF(100, 0));
        QVERIFY(seg->isSelected());
        QVERIFY(grip(seg, 0) && grip(seg, 1));
        QVERIFY(!grip(seg, 1)->isSelected());
        win.scena()->clearSelection();
        QCOMPARE(visibili<RectHandle>(seg).size(), 2);
    }

    // A selection of very many elements at once makes grips for the first thousand only;
    // one left without them makes them when it is next selected.
    void selezioneDiMoltiSenzaTuttiIGrip()
    {
        FinestraGrip win;
        QList<CTipoSegRec*> segmenti;
        for (int i = 0; i < 1500; ++i) {
            auto* s = new CTipoSegRec(win.piano, &win);
            s->setLine(QLineF(0, 10 * i, 100, 10 * i));
            s->setSelectableMovable();
            s->addHandles();
            segmenti.append(s);
        }
        for (CTipoSegRec* s : std::as_const(segmenti))
            s->setSelected(true);
        QVERIFY(grip(segmenti.first(), 0));
        QVERIFY(!grip(segmenti.last(), 0));
        QCoreApplication::processEvents();
        win.scena()->clearSelection();
        segmenti.last()->setSelected(true);
        QVERIFY(grip(segmenti.last(), 0));
    }

    void filtroTipiAllaPressione_data()
    {
        QTest::addColumn<bool>("muri");
        QTest::addColumn<bool>("preso");
        QTest::newRow("segments allowed") << false << true;
        QTest::newRow("only walls allowed") << true << false;
    }
    // The grip of an unselected element asks the palette's kind filter at the press: a
    // refused one leaves the press to what lies below (here the segment itself, dragged
    // whole) and reshapes nothing.
    void filtroTipiAllaPressione()
    {
        QFETCH(bool, muri);
        QFETCH(bool, preso);
        FinestraGrip win;
        (muri ? win.ui->toolButton_Muri : win.ui->toolButton_Linea)->setChecked(true);
        CTipoSegRec* seg = segmento(win, QLineF(0, 0, 100, 0));
        win.trascinaGrip(QPointF(100, 0), QPointF(150, 40));
        QCOMPARE(grip(seg, 1)->canMove(), false);
        QCOMPARE(vicini(seg->getP1Scene(), QPointF(0, 0)), preso);
        QCOMPARE(std::abs(seg->getLineaScene().length() - 100) < kVicino, !preso);
    }

    // The grip's elevation is the segment's at that end.
    void quotaAlGripSegmento()
    {
        FinestraGrip win;
        CTipoSegRec* seg = segmento(win, QLineF(0, 0, 100, 0));
        grip(seg, 0)->setZParent(12);
        grip(seg, 1)->setZParent(34);
        QCOMPARE(seg->z1(), 12.0);
        QCOMPARE(seg->z2(), 34.0);
        QCOMPARE(grip(seg, 1)->getZParent(), 34.0);
    }

    void trascinaEstremoMuro_data()
    {
        QTest::addColumn<bool>("orizzontale");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QPointF>("da");
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QLineF>("asseOrizzontale");
        QTest::addColumn<QLineF>("asseVerticale");
        QTest::newRow("free end of the wall along x")
            << true << 0 << QPointF(0, 0) << QPointF(-100, 0) << QLineF(-100, 0, 300, 0) << QLineF(300, 0, 300, 300);
        QTest::newRow("free end of the wall down")
            << false << 1 << QPointF(300, 300) << QPointF(300, 400) << QLineF(0, 0, 300, 0) << QLineF(300, 0, 300, 400);
    }
    void trascinaEstremoMuro()
    {
        QFETCH(bool, orizzontale);
        QFETCH(int, indice);
        QFETCH(QPointF, da);
        QFETCH(QPointF, a);
        QFETCH(QLineF, asseOrizzontale);
        QFETCH(QLineF, asseVerticale);
        FinestraGrip win;
        QVERIFY(win.esposta);
        const QLineF primaOrizzontale(0, 0, 300, 0);
        const QLineF primaVerticale(300, 0, 300, 300);
        CTipoMurRec* h = muro(win, primaOrizzontale);
        muro(win, primaVerticale);
        // Joined as drawing them would join them.
        win.undoStack->beginMacro(QStringLiteral("prova"));
        CTipoMurRec::fondiMuro(h, win.piano->childItems());
        win.undoStack->endMacro();
        win.undoStack->clear();
        verificaAngoloChiuso(win.piano, primaOrizzontale, primaVerticale);
        if (QTest::currentTestFailed())
            return;

        CTipoMurRec* trascinato = muroConAsse(win.piano, orizzontale ? primaOrizzontale : primaVerticale);
        trascinato->setSelected(true);
        QVERIFY(grip(trascinato, indice));
        win.trascinaGrip(da, a);

        QCOMPARE(muriVisibili(win.piano).size(), 2);
        verificaAngoloChiuso(win.piano, asseOrizzontale, asseVerticale);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Muovi elementi"));
        QVERIFY(!win.scena()->getMurToDraw());
        // The wall left in the drawing shows its grips on its new ends.
        CTipoMurRec* nuovo = muroConAsse(win.piano, orizzontale ? asseOrizzontale : asseVerticale);
        QVERIFY(grip(nuovo, indice));
        QVERIFY(vicini(grip(nuovo, indice)->scenePos(), a));

        win.undoStack->undo();
        QCOMPARE(muriVisibili(win.piano).size(), 2);
        verificaAngoloChiuso(win.piano, primaOrizzontale, primaVerticale);
        if (QTest::currentTestFailed())
            return;
        win.undoStack->redo();
        QCOMPARE(muriVisibili(win.piano).size(), 2);
        verificaAngoloChiuso(win.piano, asseOrizzontale, asseVerticale);
    }

    // The join after a drag looks only at the walls near the dragged wall: with walls and
    // lines far off and between them in the floor's order, the end dragged onto another
    // wall's axis splits that wall, the other end keeps its corner, what lies far off stays.
    // A wall's measure label shows the length the drag gave it, not the one it had.
    void etichettaMuroDopoIlTrascinamento()
    {
        FinestraGrip win;
        QVERIFY(win.esposta);
        CTipoMurRec* m = muro(win, QLineF(0, 0, 300, 0));
        m->setSelected(true);
        m->addLabels();
        win.trascinaGripNellaVista(QPointF(300, 0), QPointF(300, 400));
        CTipoMurRec* trascinato = muroConAsse(win.piano, QLineF(0, 0, 300, 400));
        QVERIFY(trascinato);
        QVERIFY(trascinato->etichetta());
        const QString attesa = win.FormatLunghezza().formatReal(trascinato->getBackScene().length());
        QCOMPARE(trascinato->etichetta()->toPlainText(), attesa);
        QCOMPARE(attesa, win.FormatLunghezza().formatReal(500));
    }

    void estremoMuroTraMuriLontaniNellaVista()
    {
        FinestraGrip win;
        QVERIFY(win.esposta);
        const QLineF primaOrizzontale(0, 0, 300, 0);
        const QLineF primaVerticale(300, 0, 300, 300);
        const QLineF ospite(-100, -200, -100, 200);
        QList<CTipoMurRec*> lontani;
        lontani.append(muro(win, QLineF(3000, 3000, 3400, 3000)));
        CTipoMurRec* h = muro(win, primaOrizzontale);
        segmento(win, QLineF(2000, -500, 2400, -500));
        muro(win, primaVerticale);
        lontani.append(muro(win, QLineF(-3000, 2000, -3000, 2400)));
        muro(win, ospite);
        win.undoStack->beginMacro(QStringLiteral("prova"));
        CTipoMurRec::fondiMuro(h, win.piano->childItems());
        win.undoStack->endMacro();
        win.undoStack->clear();
        QList<QLineF> assiLontani;
        for (CTipoMurRec* m : std::as_const(lontani))
            assiLontani.append(m->getAxeScene());

        CTipoMurRec* trascinato = muroConAsse(win.piano, primaOrizzontale);
        QVERIFY(trascinato);
        trascinato->setSelected(true);
        win.trascinaGripNellaVista(QPointF(0, 0), QPointF(-100, 0));

        const QLineF dopo(-100, 0, 300, 0);
        verificaAngoloChiuso(win.piano, dopo, primaVerticale);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(muroConAsse(win.piano, QLineF(-100, -200, -100, 0)), "the wall met side-on, first piece");
        QVERIFY2(muroConAsse(win.piano, QLineF(-100, 0, -100, 200)), "the wall met side-on, second piece");
        QVERIFY(!muroConAsse(win.piano, ospite));
        for (int i = 0; i < lontani.size(); ++i) {
            QVERIFY(lontani.at(i)->isVisible() && !lontani.at(i)->deleted());
            QCOMPARE(lontani.at(i)->getAxeScene(), assiLontani.at(i));
        }
        QCOMPARE(muriVisibili(win.piano).size(), 6);

        win.undoStack->undo();
        QCOMPARE(muriVisibili(win.piano).size(), 5);
        QVERIFY(muroConAsse(win.piano, ospite));
        verificaAngoloChiuso(win.piano, primaOrizzontale, primaVerticale);
    }

    // An end dragged next to another wall's face snaps there.
    void estremoMuroAgganciato()
    {
        FinestraGrip win;
        win.gPOG.aggancioVertici = true;
        CTipoMurRec* m = muro(win, QLineF(0, 0, 300, 0));
        muro(win, QLineF(500, 100, 700, 100));
        m->setSelected(true);
        win.trascinaGrip(QPointF(300, 0), QPointF(502, 97));
        QVERIFY(muroConAsse(win.piano, QLineF(0, 0, 500, 100)));
    }

    // Corner grips: the dragged face goes to the pointer, the opposite face stays; a
    // corner past the opposite face is refused.
    void spigoloMuro_data()
    {
        QTest::addColumn<QPointF>("punto");
        QTest::addColumn<QLineF>("asse");
        QTest::addColumn<qreal>("mezzoSpessore");
        QTest::addColumn<QPointF>("spigolo");
        QTest::newRow("thicker, longer at end 1")
            << QPointF(-20, 30) << QLineF(-20, 10, 100, 10) << 20.0 << QPointF(-20, 30);
        QTest::newRow("past the back face") << QPointF(50, -15) << QLineF(0, 0, 100, 0) << kMezzoSpessore
                                            << QPointF(0, kMezzoSpessore);
    }
    void spigoloMuro()
    {
        QFETCH(QPointF, punto);
        QFETCH(QLineF, asse);
        QFETCH(qreal, mezzoSpessore);
        QFETCH(QPointF, spigolo);
        FinestraGrip win;
        CTipoMurRec* m = muro(win, QLineF(0, 0, 100, 0));
        const qreal back = m->getBackScene().p1().y();
        // Grip 3: the front corner at end 1.
        QPointF p = punto;
        m->aggiornaSpigolo(1, p);
        QVERIFY(vicini(m->getP1Scene(), asse.p1()));
        QVERIFY(vicini(m->getP2Scene(), asse.p2()));
        QCOMPARE(m->spessP(0), mezzoSpessore);
        QCOMPARE(m->spessP(1), mezzoSpessore);
        QVERIFY(vicini(p, spigolo));
        QCOMPARE(m->getBackScene().p1().y(), back);
    }

    // The same corner grip dragged with the mouse: the wall left in the drawing is
    // thicker and longer, or unchanged when the corner went past the back face.
    void spigoloMuroColMouse_data() { spigoloMuro_data(); }
    void spigoloMuroColMouse()
    {
        QFETCH(QPointF, punto);
        QFETCH(QLineF, asse);
        QFETCH(qreal, mezzoSpessore);
        FinestraGrip win;
        QVERIFY(win.esposta);
        CTipoMurRec* m = muro(win, QLineF(0, 0, 100, 0));
        const qreal back = m->getBackScene().p1().y();
        m->setSelected(true);
        QVERIFY(grip(m, 3));
        win.trascinaGrip(QPointF(0, kMezzoSpessore), punto);
        const QList<CTipoMurRec*> muri = muriVisibili(win.piano);
        QCOMPARE(muri.size(), 1);
        CTipoMurRec* dopo = muri.first();
        QVERIFY(vicini(dopo->getP1Scene(), asse.p1()));
        QVERIFY(vicini(dopo->getP2Scene(), asse.p2()));
        QCOMPARE(dopo->spessP(0), mezzoSpessore);
        QCOMPARE(dopo->spessP(1), mezzoSpessore);
        QCOMPARE(dopo->getBackScene().p1().y(), back);
    }

    // Wall pieces: where the piece lies by the tracing side, and how far its ends reach.
    void nuovoSpezzone_data()
    {
        QTest::addColumn<int>("lato");
        QTest::addColumn<bool>("precedente");
        QTest::addColumn<QLineF>("asse");
        QTest::addColumn<qreal>("aggancio1");
        QTest::addColumn<qreal>("aggancio2");
        // The default wall is 15 half thick; the first piece of a chain reaches 35.
        QTest::newRow("right, first piece") << 0 << false << QLineF(0, 15, 200, 15) << 35.0 << 35.0;
        QTest::newRow("centred, first piece") << 1 << false << QLineF(0, 0, 200, 0) << 35.0 << 35.0;
        QTest::newRow("left, first piece") << 2 << false << QLineF(200, -15, 0, -15) << 35.0 << 35.0;
        QTest::newRow("centred, chained") << 1 << true << QLineF(0, 0, 200, 0) << 1.0 << 1.0;
        QTest::newRow("right, chained") << 0 << true << QLineF(0, 15, 200, 15) << 16.0 << 16.0;
    }
    void nuovoSpezzone()
    {
        QFETCH(int, lato);
        QFETCH(bool, precedente);
        QFETCH(QLineF, asse);
        QFETCH(qreal, aggancio1);
        QFETCH(qreal, aggancio2);
        FinestraPiano win;
        win.creaElementiDefault();
        win.defaultWall()->setSpessP(kMezzoSpessoreDefault, kMezzoSpessoreDefault);
        win.defaultWall()->setDistMaxAggancio(0, kAggancioDefault);
        win.defaultWall()->setDistMaxAggancio(1, kAggancioDefault);
        scegliTracciamento(win, lato);
        // A previous piece elsewhere: only its edge matters.
        CTipoMurRec* altro = precedente ? muro(win, QLineF(1000, 1000, 1200, 1000)) : nullptr;
        win.muroPrecedente = altro;
        QLineF seguito = precedente ? QLineF(0, 0, 0, -300) : QLineF();
        win.NuovoSpezzone(QPointF(0, 0), QPointF(200, 0), seguito, false, 5, 7, false, false);

        CTipoMurRec* pezzo = win.muroPrecedente;
        QVERIFY(pezzo && pezzo != altro);
        QVERIFY(vicini(pezzo->getP1Scene(), asse.p1()));
        QVERIFY(vicini(pezzo->getP2Scene(), asse.p2()));
        QCOMPARE(pezzo->getDistMaxAggancio(0), aggancio1);
        QCOMPARE(pezzo->getDistMaxAggancio(1), aggancio2);
        QCOMPARE(pezzo->quotaP(0), 5.0);
        QCOMPARE(pezzo->quotaP(1), 7.0);
        pezzo->assicuraGrip();
        QVERIFY(grip(pezzo, 0));
        // The piece is recorded first; the join may record replacements after it.
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Aggiungi elemento"));
        win.undoStack->setIndex(0);
        QCOMPARE(muriVisibili(win.piano).size(), precedente ? 1 : 0);
    }

    // A segment lays its wall through the same piece maker, chained to the wall before.
    void muroLungoSegmento()
    {
        FinestraPiano win;
        win.creaElementiDefault();
        scegliTracciamento(win, 1);
        CTipoSegRec* seg = segmento(win, QLineF(0, 0, 200, 0));
        QVERIFY(seg->SubGeneraMuriSuSegmenti());
        CTipoMurRec* primo = win.muroPrecedente;
        QVERIFY(muroConAsse(win.piano, QLineF(0, 0, 200, 0)) == primo);
        CTipoSegRec* seguente = segmento(win, QLineF(200, 0, 200, 100));
        QVERIFY(seguente->SubGeneraMuriSuSegmenti());
        QVERIFY(win.muroPrecedente != primo);
        QCOMPARE(win.muroPrecedente->getDistMaxAggancio(0), 1.0);
    }

    // The ends of a chain reach as far as the default wall's; undo suspended records nothing.
    void nuovoSpezzoneEstremiCatena()
    {
        FinestraPiano win;
        win.creaElementiDefault();
        win.defaultWall()->setDistMaxAggancio(0, 50);
        win.defaultWall()->setDistMaxAggancio(1, 60);
        win.setSospendiUndoRedo(true);
        QLineF nessuno;
        win.NuovoSpezzone(QPointF(0, 0), QPointF(200, 0), nessuno, false, 0, 0, true, true);
        QVERIFY(win.muroPrecedente);
        QCOMPARE(win.muroPrecedente->getDistMaxAggancio(0), 50.0);
        QCOMPARE(win.muroPrecedente->getDistMaxAggancio(1), 60.0);
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(win.muroPrecedente->isVisible());
    }
};

TAVEM_TEST(TestGrips)

} // namespace
} // namespace tst_grips

#include "tst_grips.moc"
