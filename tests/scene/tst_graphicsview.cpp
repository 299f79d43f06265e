// The plan view: zoom about the pointer, the scale label, scrolling and panning, the
// grip keys, the context menu and the scene's auto-scroll.
#include "core/globaliunit.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctiposegrec.h"
#include "scene/azionifinestra.h"
#include "scene/graphicsview.h"
#include "scene/itemsnelpunto.h"
#include "scene/mypuntographicitem.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "tests/core/elementoprova.h"
#include "tests/scene/scenaprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace tst_graphicsview {
namespace {

// Sends wheel, mouse and key events to a plan view and checks its scale, scroll bars, grips,
// context menu and the scene's lookups. Each test builds its own window, so no zoom or selection
// passes from one to the next. Tests that change the view's transform directly call updateScala
// before they read the results, while wheel zooms need no such call. Guards that hold added
// elements are declared after the window and are therefore destroyed before it. Expected values
// are derived from the zoom, where one screen pixel measures 1 / scale in scene units.
constexpr int kNotch = 120;
// Picks the scene shown in viewportLeftUnfilledShowsTheSame. The rows carry it as an int, so the
// enum needs no metatype.
enum ScenaVista { kScenaPianta, kScenaSemplice, kNessunaScena };

// Sends a wheel event to the viewport at `pos` (viewport pixels).
void ruota(GraphicsView* vista, QPoint pos, QPoint delta, Qt::KeyboardModifiers modificatori)
{
    // The null QPoint is the pixel delta, which leaves only the angle delta to act on. Qt counts
    // that in eighths of a degree, so 120 is a notch of 15 degrees.
    QWheelEvent evento(pos, vista->viewport()->mapToGlobal(pos), QPoint(), delta, Qt::NoButton, modificatori,
                       Qt::NoScrollPhase, false);
    // sendEvent delivers at once and does not take the event, so it can live on the stack and
    // callers can read the result on return.
    QApplication::sendEvent(vista->viewport(), &evento);
}

// Records the modifiers of the presses that reach the scene.
class OsservaPressioni : public QObject
{
public:
    // One entry for each press, in order of arrival, so the size also tells how many presses came
    // through.
    QList<Qt::KeyboardModifiers> modificatori;

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        // The cast below is valid only for this event type.
        if (evento->type() == QEvent::GraphicsSceneMousePress)
            modificatori.append(static_cast<QGraphicsSceneMouseEvent*>(evento)->modifiers());
        // False lets the event go on to the scene, so that watching does not change what a click
        // does.
        return false;
    }
};

// A roof: a polygon element with a 3D kind.
class FaldaProva : public ElementoProva
{
public:
    // Has the same type as the flat polygon in the context menu test, so only tipo3D tells the two
    // apart.
    FaldaProva() : ElementoProva(tipoItem(TYPE_POLYGON)) {}
    tipoSolido tipo3D() override { return solaio; }
};

// The selectable flag must be set before setSelected, which Qt ignores on an item that lacks it.
// addItem passes ownership to the scene, and the pointer returned is the one given.
ElementoProva* elementoSelezionato(Scene* s, ElementoProva* e)
{
    e->setRect(0, 0, 10, 10);
    e->setFlag(QGraphicsItem::ItemIsSelectable);
    s->addItem(e);
    e->setSelected(true);
    return e;
}

// QTest runs each slot once for every row that the slot of the same name ending in _data has
// filled in.
class TestGraphicsView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ctrlWheelZoomsAboutThePointer_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<QPoint>("puntatore");
        QTest::addColumn<qreal>("scala");
        QTest::newRow("one notch forward") << kNotch << QPoint(200, 150) << 1.125;
        // A notch back divides by 1.125, giving about 0.889, instead of taking an eighth away,
        // which would give 0.875. Only the division makes it the inverse of a notch forward.
        QTest::newRow("one notch back") << -kNotch << QPoint(600, 400) << 1 / 1.125;
        // Two notches in one event add two eighths, 1.25; two separate events would multiply,
        // 1.125 * 1.125 = 1.265625.
        QTest::newRow("two notches") << 2 * kNotch << QPoint(50, 500) << 1.25;
        QTest::newRow("no delta") << 0 << QPoint(300, 300) << 1.0;
    }
    void ctrlWheelZoomsAboutThePointer()
    {
        QFETCH(int, delta);
        QFETCH(QPoint, puntatore);
        QFETCH(qreal, scala);
        FinestraPianta win;
        QVERIFY(win.esposta);
        // Taken before the zoom: this scene point must still lie under the pointer afterwards.
        const QPointF sotto = win.vista->mapToScene(puntatore);
        ruota(win.vista, puntatore, QPoint(0, delta), Qt::ControlModifier);
        QCOMPARE(win.vista->scala(), scala);
        QCOMPARE(win.vista->transform().m11(), scala);
        QCOMPARE(win.vista->transform().m22(), scala);
        // Scroll bars hold whole pixels, so the point may come back up to one pixel off on each
        // axis.
        const QPointF ora = win.vista->mapFromScene(sotto);
        QVERIFY2(std::abs(ora.x() - puntatore.x()) <= 1 && std::abs(ora.y() - puntatore.y()) <= 1,
                 qPrintable(QStringLiteral("%1,%2").arg(ora.x()).arg(ora.y())));
        // The denominator falls as the zoom grows: at 1.125 it is kPixelCmProva / 1.125.
        QCOMPARE(win.scalaLabel->text(), QStringLiteral("Scala 1:%1").arg(FinestraPianta::kPixelCmProva / scala));
    }

    // The factors 1.125 and 1 / 1.125 cancel out, and QCOMPARE on doubles allows for the rounding.
    void notchBackUndoesNotchForward()
    {
        FinestraPianta win;
        ruota(win.vista, QPoint(100, 100), QPoint(0, kNotch), Qt::ControlModifier);
        ruota(win.vista, QPoint(100, 100), QPoint(0, -kNotch), Qt::ControlModifier);
        QCOMPARE(win.vista->scala(), 1.0);
    }

    void scaleLabelAndAxes_data()
    {
        QTest::addColumn<qreal>("m11");
        QTest::addColumn<QString>("testo");
        // The window is built with 40, and the label shows 40 / m11: 40 / 0.4 = 100, 40 / 0.3 =
        // 133.333 and 40 / 40 = 1.
        QTest::newRow("1:100") << 0.4 << "Scala 1:100";
        QTest::newRow("six significant digits") << 0.3 << "Scala 1:133.333";
        QTest::newRow("natural") << 40.0 << "Scala 1:1";
    }
    void scaleLabelAndAxes()
    {
        QFETCH(qreal, m11);
        QFETCH(QString, testo);
        FinestraPianta win(40);
        // The transform is set without a wheel event, so updateScala has to be called for the
        // label and the axes to follow.
        win.vista->setTransform(QTransform::fromScale(m11, m11));
        win.vista->updateScala();
        QCOMPARE(win.scalaLabel->text(), testo);
        QCOMPARE(win.vista->scala(), m11);
        QVERIFY(qFuzzyCompare(win.vista->scalaVideo(), 40 / m11));
        // Each axis spans the whole view in scene units, both ways from the pointer.
        const qreal x = win.vista->width() / m11;
        const qreal y = win.vista->height() / m11;
        // At m11 = 0.4 a view 800 pixels wide covers 800 / 0.4 = 2000 scene units, so this line
        // runs from -2000 to 2000.
        const QLineF asseX = win.scena()->getAxisMouseX()->line();
        const QLineF asseY = win.scena()->getAxisMouseY()->line();
        // The tolerance is one screen pixel in scene units, 2.5 at m11 = 0.4, plus a small margin
        // for rounding.
        QVERIFY2(std::abs(asseX.x2() - x) < 1 / m11 + kZeroExt6, qPrintable(QString::number(asseX.x2())));
        QVERIFY2(std::abs(asseY.y2() - y) < 1 / m11 + kZeroExt6, qPrintable(QString::number(asseY.y2())));
        QCOMPARE(asseX.x1(), -asseX.x2());
    }

    // At a zoom of 2 the label is scaled by 1 / 2, so the two factors cancel on screen.
    void measureLabelKeepsItsScreenSize()
    {
        FinestraPianta win;
        Scene* s = win.scena();
        // The label is put in the scene's own member because updateScala has to find it there;
        // adding it to the scene alone would not be enough to tell it from other items.
        s->m_label_Measure = new TextWithBackground;
        s->addItem(s->m_label_Measure);
        win.vista->scale(2, 2);
        win.vista->updateScala();
        QCOMPARE(s->m_label_Measure->scale(), 0.5);
    }

    // While a button is down neither the zoom nor the plain scroll may act. The wheel events
    // themselves carry Qt::NoButton, so the held button has to be known from the earlier press.
    void wheelWhileButtonHeldDoesNothing()
    {
        FinestraPianta win;
        const QPoint p(300, 200);
        QTest::mousePress(win.vista->viewport(), Qt::RightButton, Qt::NoModifier, p);
        const int h = win.vista->horizontalScrollBar()->value();
        const int v = win.vista->verticalScrollBar()->value();
        ruota(win.vista, p, QPoint(0, kNotch), Qt::ControlModifier);
        ruota(win.vista, p, QPoint(0, -kNotch), Qt::NoModifier);
        QCOMPARE(win.vista->scala(), 1.0);
        QCOMPARE(win.vista->horizontalScrollBar()->value(), h);
        QCOMPARE(win.vista->verticalScrollBar()->value(), v);
        QTest::mouseRelease(win.vista->viewport(), Qt::RightButton, Qt::NoModifier, p);
        // The same event works after the release, which shows that it was the held button that
        // stopped it.
        ruota(win.vista, p, QPoint(0, kNotch), Qt::ControlModifier);
        QCOMPARE(win.vista->scala(), 1.125);
    }

    void wheelScrollsWithoutControl_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modificatori");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<bool>("orizzontale");
        // The shift rows carry their delta on the x axis, and the plain one on the y axis.
        QTest::newRow("shift scrolls horizontally") << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(kNotch, 0) << true;
        QTest::newRow("shift, backwards") << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(-kNotch, 0) << true;
        QTest::newRow("plain wheel scrolls vertically") << Qt::KeyboardModifiers() << QPoint(0, -kNotch) << false;
    }
    void wheelScrollsWithoutControl()
    {
        QFETCH(Qt::KeyboardModifiers, modificatori);
        QFETCH(QPoint, delta);
        QFETCH(bool, orizzontale);
        FinestraPianta win;
        QScrollBar* h = win.vista->horizontalScrollBar();
        QScrollBar* v = win.vista->verticalScrollBar();
        const int h0 = h->value();
        const int v0 = v->value();
        ruota(win.vista, QPoint(400, 300), delta, modificatori);
        QCOMPARE(win.vista->scala(), 1.0);
        if (orizzontale) {
            // The bar moves by the delta itself: one notch takes it from h0 to h0 + 120, and a
            // notch backwards to h0 - 120.
            QCOMPARE(h->value(), h0 + delta.x());
            QCOMPARE(v->value(), v0);
        } else {
            QCOMPARE(h->value(), h0);
            // Only the direction is checked here, not the distance: a negative y delta scrolls
            // down, so the value grows.
            QVERIFY(v->value() > v0);
        }
    }

    void middleButtonPans_data()
    {
        QTest::addColumn<bool>("disegno");
        QTest::addColumn<QGraphicsView::DragMode>("dopo");
        QTest::addColumn<bool>("suUnSegmento");
        QTest::newRow("drawing mode") << true << QGraphicsView::NoDrag << false;
        QTest::newRow("selection mode") << false << QGraphicsView::RubberBandDrag << false;
        // A press over an element pans as well, and leaves the element as it was.
        QTest::newRow("drawing mode, over a segment") << true << QGraphicsView::NoDrag << true;
        QTest::newRow("selection mode, over a segment") << false << QGraphicsView::RubberBandDrag << true;
    }
    void middleButtonPans()
    {
        QFETCH(bool, disegno);
        QFETCH(QGraphicsView::DragMode, dopo);
        QFETCH(bool, suUnSegmento);
        FinestraPianta win;
        // Decides the drag mode that the release brings back: NoDrag while drawing, RubberBandDrag
        // while selecting.
        win.modoDisegno = disegno;
        QWidget* viewport = win.vista->viewport();
        const QPoint inizio(400, 300);
        const QPoint spostamento(50, 30);
        CTipoSegRec* segmento = nullptr;
        ItemInScena guardia;
        if (suUnSegmento) {
            // The segment is centred on the scene point under the press, five units to each side,
            // so the press lands on it.
            const QPointF qui = win.vista->mapToScene(inizio);
            segmento = new CTipoSegRec(QLineF(qui - QPointF(5, 0), qui + QPointF(5, 0)), nullptr, &win);
            segmento->setSelectableMovable();
            win.scena()->addItem(segmento);
            guardia.reset(segmento);
        }
        // Read once the segment is in place, so that a shift of the bars caused by adding it is
        // not taken for panning.
        const int h0 = win.vista->horizontalScrollBar()->value();
        const int v0 = win.vista->verticalScrollBar()->value();
        QTest::mousePress(viewport, Qt::MiddleButton, Qt::NoModifier, inizio);
        QVERIFY(win.scena()->m_MiddleButtonPressed);
        QCOMPARE(win.vista->dragMode(), QGraphicsView::ScrollHandDrag);
        // In a move event the held button belongs in the buttons argument, and the button argument
        // stays NoButton.
        QMouseEvent muovi(QEvent::MouseMove, inizio + spostamento, viewport->mapToGlobal(inizio + spostamento),
                          Qt::NoButton, Qt::MiddleButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &muovi);
        // The plan follows the pointer, so the bars go the other way: 50 pixels right and 30 down
        // lower them by 50 and 30.
        QCOMPARE(win.vista->horizontalScrollBar()->value(), h0 - spostamento.x());
        QCOMPARE(win.vista->verticalScrollBar()->value(), v0 - spostamento.y());
        QTest::mouseRelease(viewport, Qt::MiddleButton, Qt::NoModifier, inizio + spostamento);
        QVERIFY(!win.scena()->m_MiddleButtonPressed);
        QCOMPARE(win.vista->dragMode(), dopo);
        // A second release finds no press to free.
        QTest::mouseRelease(viewport, Qt::MiddleButton, Qt::NoModifier, inizio);
        QCOMPARE(win.vista->dragMode(), dopo);
        if (segmento) {
            QVERIFY(!segmento->isSelected());
            // Qt drags a movable item by changing its pos, so a pos still at the origin means that
            // the press did not take hold of the segment.
            QCOMPARE(segmento->pos(), QPointF());
        }
    }

    void shiftClickReachesSceneAsControl_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("premuti");
        QTest::addColumn<Qt::KeyboardModifiers>("allaScena");
        QTest::newRow("shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << Qt::KeyboardModifiers(Qt::ControlModifier);
        // Control replaces the whole set when Shift is held, so Alt is dropped here; without
        // Shift, as in the next row, Alt passes unchanged.
        QTest::newRow("shift and alt") << (Qt::ShiftModifier | Qt::AltModifier) << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("alt") << Qt::KeyboardModifiers(Qt::AltModifier) << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("none") << Qt::KeyboardModifiers() << Qt::KeyboardModifiers();
    }
    void shiftClickReachesSceneAsControl()
    {
        QFETCH(Qt::KeyboardModifiers, premuti);
        QFETCH(Qt::KeyboardModifiers, allaScena);
        FinestraPianta win;
        OsservaPressioni osserva;
        // The filter sits on the scene, not on the viewport, so it sees the modifiers after the
        // view has changed them.
        win.scena()->installEventFilter(&osserva);
        QTest::mouseClick(win.vista->viewport(), Qt::LeftButton, premuti, QPoint(100, 100));
        QCOMPARE(osserva.modificatori.size(), 1);
        QCOMPARE(osserva.modificatori.constFirst(), allaScena);
    }

    void gripKeysWalkAndNudge_data()
    {
        QTest::addColumn<int>("primo");
        QTest::addColumn<int>("tasto");
        QTest::addColumn<int>("selezionato");
        QTest::addColumn<QPointF>("spostamento");
        QTest::newRow("N") << 0 << int(Qt::Key_N) << 1 << QPointF();
        // The grips are numbered 0 to 2, so N from 2 goes round to 0 and P from 0 goes round to 2.
        QTest::newRow("N wraps") << 2 << int(Qt::Key_N) << 0 << QPointF();
        QTest::newRow("P wraps") << 0 << int(Qt::Key_P) << 2 << QPointF();
        QTest::newRow("P") << 2 << int(Qt::Key_P) << 1 << QPointF();
        // Scene y grows downwards, so up is -1. The arrows move the grip and leave it selected.
        QTest::newRow("up moves up on screen") << 1 << int(Qt::Key_Up) << 1 << QPointF(0, -1);
        QTest::newRow("down") << 1 << int(Qt::Key_Down) << 1 << QPointF(0, 1);
        QTest::newRow("left") << 1 << int(Qt::Key_Left) << 1 << QPointF(-1, 0);
        QTest::newRow("right") << 1 << int(Qt::Key_Right) << 1 << QPointF(1, 0);
    }
    void gripKeysWalkAndNudge()
    {
        QFETCH(int, primo);
        QFETCH(int, tasto);
        QFETCH(int, selezionato);
        QFETCH(QPointF, spostamento);
        FinestraPianta win;
        Scene* s = win.scena();
        auto* elemento = new ElementoProva(tipoItem(TYPE_POLYGON));
        // Matches the number of handles created below.
        elemento->m_grips = 3;
        s->addItem(elemento);
        ItemInScena guardia(elemento);
        const QPointF posizioni[] = {{0, 0}, {100, 0}, {100, 100}};
        QList<RectHandle*> grip;
        for (int i = 0; i < 3; ++i)
            grip.append(new RectHandle(i, posizioni[i], elemento));
        grip.at(primo)->setSelected(true);
        QVERIFY(grip.at(primo)->isSelected());

        // The step is asked of the scene for an equal key event instead of being written as a
        // number, so the expected position follows calculatePasso.
        QKeyEvent campione(QEvent::KeyPress, tasto, Qt::NoModifier);
        const qreal passo = s->calculatePasso(&campione);
        QTest::keyClick(win.vista, Qt::Key(tasto));

        for (int i = 0; i < 3; ++i)
            QCOMPARE(grip.at(i)->isSelected(), i == selezionato);
        // For N and P the shift is zero, so this also checks that walking does not move the grip
        // it leaves.
        QCOMPARE(grip.at(primo)->pos(), posizioni[primo] + spostamento * passo);
        // A walk records the grip left and the grip reached: N from 0 gives (0, 0) as the previous
        // point and (100, 0) as the origin.
        if (primo != selezionato) {
            QCOMPARE(s->previousPoint(), posizioni[primo]);
            QCOMPARE(s->origPoint(), posizioni[selezionato]);
        }
    }

    void gripKeysNeedOneSelectedGrip()
    {
        FinestraPianta win;
        Scene* s = win.scena();
        // Unlike in the test above, the element is selected along with grip a. With two items
        // selected, the arrow must move nothing and N must not pass on to b.
        auto* elemento = elementoSelezionato(s, new ElementoProva(tipoItem(TYPE_POLYGON)));
        ItemInScena guardia(elemento);
        elemento->m_grips = 2;
        auto* a = new RectHandle(0, QPointF(0, 0), elemento);
        auto* b = new RectHandle(1, QPointF(50, 0), elemento);
        a->setSelected(true);
        QTest::keyClick(win.vista, Qt::Key_Right);
        QTest::keyClick(win.vista, Qt::Key_N);
        QCOMPARE(a->pos(), QPointF(0, 0));
        QVERIFY(a->isSelected() && !b->isSelected());
    }

    void autoScrollNearTheBorder()
    {
        struct Passo {
            QPoint punto;
            Scene::ScrollDirection direzione;
        };
        // The steps run in order on one scene, and each starts from the direction the last one
        // left. That is why 780 first keeps the left scroll and gives the right one only after a
        // return to the middle.
        const Passo passi[] = {
            {{400, 300}, Scene::noScroll},    {{10, 300}, Scene::leftScroll},
            {{780, 300}, Scene::leftScroll}, // the direction holds while scrolling goes on
            {{400, 300}, Scene::noScroll},    {{780, 300}, Scene::rightScroll},
            {{400, 300}, Scene::noScroll},    {{400, 575}, Scene::bottomScroll},
            {{400, 300}, Scene::noScroll},    {{400, 5}, Scene::upScroll},
            {{400, 300}, Scene::noScroll},    {{769, 569}, Scene::noScroll}, // just inside
        };
        FinestraPianta win;
        // The points above are written for this size: 769 and 569 lie 31 pixels from the far edges
        // and do not scroll, while 780 and 575, at 20 and 25, do.
        QCOMPARE(win.vista->size(), QSize(800, 600));
        Scene* s = win.scena();
        for (const Passo& p : passi) {
            // No event loop runs between the steps, so the timer starts and stops without firing,
            // and the view stays where it is.
            s->checkScroll(win.vista->mapToScene(p.punto));
            QCOMPARE(s->isScrolling(), p.direzione);
            QCOMPARE(s->timer()->isActive(), p.direzione != Scene::noScroll);
        }
        QVERIFY(!s->timer()->isActive());
        // Starts a scroll again, since the last step stopped it, to read the interval in
        // milliseconds.
        s->checkScroll(win.vista->mapToScene(QPoint(10, 300)));
        QCOMPARE(s->timer()->interval(), 50);
    }

    // The viewport is not filled before a repaint: the view shows what the filled
    // viewport showed, whatever its scene covers.
    void viewportLeftUnfilledShowsTheSame_data()
    {
        QTest::addColumn<int>("scena");
        QTest::newRow("plan") << int(kScenaPianta);
        QTest::newRow("scene with no background") << int(kScenaSemplice);
        QTest::newRow("no scene") << int(kNessunaScena);
    }
    void viewportLeftUnfilledShowsTheSame()
    {
        QFETCH(int, scena);
        FinestraPianta win;
        GraphicsView* vista = win.vista;
        // Declared after the window and so destroyed before it, which is why the view must be
        // given its own scene again below.
        QGraphicsScene semplice;
        semplice.addRect(0, 0, 50, 50, QPen(Qt::blue));
        if (scena == kScenaSemplice)
            vista->setScene(&semplice);
        else if (scena == kNessunaScena)
            vista->setScene(nullptr);
        QWidget* viewport = vista->viewport();
        // With this attribute Qt does not fill the background before a paint, so the view has to
        // cover every pixel itself.
        QVERIFY(viewport->testAttribute(Qt::WA_OpaquePaintEvent));
        const QImage senzaRiempimento = viewport->grab().toImage();
        // Switching the attribute off makes Qt fill the background first, which gives the
        // reference picture.
        viewport->setAttribute(Qt::WA_OpaquePaintEvent, false);
        const QImage riempito = viewport->grab().toImage();
        // Done before the comparison, because a failing QCOMPARE returns at once and would leave
        // the view on the local scene.
        vista->setScene(win.getScene());
        QCOMPARE(senzaRiempimento, riempito);
    }

    void autoScrollStepMovesTheBars_data()
    {
        QTest::addColumn<QPoint>("punto");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::newRow("left") << QPoint(10, 300) << -10 << 0;
        QTest::newRow("up") << QPoint(400, 5) << 0 << -10;
        QTest::newRow("right") << QPoint(790, 300) << 10 << 0;
        QTest::newRow("bottom") << QPoint(400, 590) << 0 << 10;
    }
    void autoScrollStepMovesTheBars()
    {
        QFETCH(QPoint, punto);
        QFETCH(int, dx);
        QFETCH(int, dy);
        FinestraPianta win;
        const int h0 = win.vista->horizontalScrollBar()->value();
        const int v0 = win.vista->verticalScrollBar()->value();
        win.scena()->checkScroll(win.vista->mapToScene(punto));
        // The timer drives the step through the connection the window makes.
        QTRY_VERIFY(win.vista->horizontalScrollBar()->value() != h0 || win.vista->verticalScrollBar()->value() != v0);
        // Stops further steps by the timer, so that the call to upDateScroll below is the only one
        // measured.
        win.scena()->timer()->stop();
        const int h1 = win.vista->horizontalScrollBar()->value();
        const int v1 = win.vista->verticalScrollBar()->value();
        // The timer may have fired more than once before it was stopped, so only whole steps of 10
        // can be asked for: -30 passes, -25 does not.
        QCOMPARE((h1 - h0) % 10, 0);
        QCOMPARE((v1 - v0) % 10, 0);
        // Stopping the timer does not clear the direction, so one direct call still moves the bars
        // by exactly one step.
        win.vista->upDateScroll();
        QCOMPARE(win.vista->horizontalScrollBar()->value(), h1 + dx);
        QCOMPARE(win.vista->verticalScrollBar()->value(), v1 + dy);
    }

    // Grips and points are drawn at one screen size: after a zoom the scene finds
    // them over their new extent.
    void constantSizeItemsFollowTheZoom_data()
    {
        QTest::addColumn<bool>("punto");
        QTest::addColumn<bool>("conRotella");
        QTest::addColumn<QPointF>("centro");
        // Left of the index's split line x = 0 (the point is wider than the grip);
        // zoomed out, both reach across it.
        QTest::newRow("grip, zoom command") << false << false << QPointF(-6, -100);
        QTest::newRow("grip, wheel") << false << true << QPointF(-6, -100);
        QTest::newRow("point, zoom command") << true << false << QPointF(-10, -100);
        QTest::newRow("point, wheel") << true << true << QPointF(-10, -100);
    }
    void constantSizeItemsFollowTheZoom()
    {
        QFETCH(bool, punto);
        QFETCH(bool, conRotella);
        QFETCH(QPointF, centro);
        FinestraPianta win;
        Scene* s = win.scena();
        QGraphicsItem* item = nullptr;
        ItemInScena guardia;
        if (punto) {
            item = new MyPuntoGraphicItem(0, cerchio, centro, nullptr);
            s->addItem(item);
            guardia.reset(item);
        } else {
            // The element stays clear of the split line too: the scene finds a grip
            // through its element as well.
            auto* elemento = new ElementoProva(tipoItem(TYPE_POLYGON));
            elemento->setPos(-50, -50);
            s->addItem(elemento);
            guardia.reset(elemento);
            // The handle's position is in its element's coordinates: with the element at (-50,
            // -50), the scene point (-6, -100) becomes (44, -50).
            item = new RectHandle(0, elemento->mapFromScene(centro), elemento);
        }
        // On the other side of x = 0 at the same height: out of the item's reach at scale 1 and
        // within it once zoomed out.
        const QPointF oltre(8, -100);
        QVERIFY(s->items(centro).contains(item));
        QVERIFY(!s->items(oltre).contains(item));
        if (conRotella) {
            // Twelve notches back give 1 / 1.125^12, about 0.243, close to the 0.25 of the other
            // branch. An item of fixed screen size then covers about four times its former length
            // in the scene.
            for (int i = 0; i < 12; ++i)
                ruota(win.vista, QPoint(400, 300), QPoint(0, -kNotch), Qt::ControlModifier);
        } else {
            win.vista->scale(0.25, 0.25);
            win.vista->updateScala();
        }
        QVERIFY(win.vista->scala() < 0.3);
        QVERIFY(item->sceneBoundingRect().contains(oltre));
        // The bounds checked above can be right while the index still holds the old ones, so the
        // scene is asked as well, by point and by rectangle.
        QVERIFY(s->items(oltre).contains(item));
        QVERIFY(s->items(QRectF(oltre, QSizeF(1, 1))).contains(item));
        // And back: the old extent no longer answers.
        win.vista->setTransform(QTransform());
        win.vista->updateScala();
        QVERIFY(!s->items(oltre).contains(item));
        QVERIFY(s->items(centro).contains(item));
    }

    // A segment is picked within a band of screen pixels around it at any zoom: after
    // notches in and out, in either order, beyond where the bounds are made anew and far
    // out past the first zoom, the scene's lookup at a point (the press's, the snapping's)
    // finds it exactly where its pick outline reaches, the same screen distances away as
    // before.
    void segmentPickBandKeepsItsScreenWidth_data()
    {
        QTest::addColumn<QList<int>>("notches");
        // A positive count zooms in, a negative one out, and the runs follow each other: 40 and
        // then -45 pass through a scale of about 111 and end at 1.125^-5, about 0.55.
        QTest::newRow("in, then back out") << QList<int>{12, -12};
        QTest::newRow("out, then in past the start") << QList<int>{-12, 20};
        QTest::newRow("far in, then out") << QList<int>{40, -45};
        QTest::newRow("out, far in, out") << QList<int>{-5, 45, -30};
        QTest::newRow("far out") << QList<int>{-40};
    }
    void segmentPickBandKeepsItsScreenWidth()
    {
        QFETCH(QList<int>, notches);
        FinestraPianta win;
        Scene* s = win.scena();
        auto* segmento = new CTipoSegRec(QLineF(-30, 0, 30, 20), nullptr, &win);
        s->addItem(segmento);
        const ItemInScena guardia(segmento);
        const QPointF centro = segmento->line().center();
        // unitVector keeps the first point and makes the line one unit long, so the difference is
        // the direction, here about (0.95, 0.32). The normal is that vector turned by a right
        // angle.
        const QPointF lungo = segmento->line().unitVector().p2() - segmento->line().p1();
        const QPointF normale(-lungo.y(), lungo.x());
        // Screen distances across the middle and beyond the second end.
        const QList<qreal> distanze{0.5, 2, 4, 6, 9, 14, 25};
        // Gives two answers for each distance, across the middle and past the end, always in the
        // same order so that lists can be compared. If the lookup and the outline disagree it
        // returns an empty list, which fails every check made on the result.
        auto presi = [&] {
            QList<bool> esito;
            // One screen pixel in scene units, read at each call because the zoom changes between
            // calls: at a scale of 4, six pixels are 1.5 units.
            const qreal pixel = 1 / win.vista->scala();
            for (qreal d : distanze) {
                for (const QPointF& p : {centro + normale * d * pixel, segmento->line().p2() + lungo * d * pixel}) {
                    const bool trovato = itemsNelPunto(*s, p).contains(segmento);
                    // The index never hides what the outline reaches.
                    if (trovato != segmento->shape().contains(segmento->mapFromScene(p)))
                        return QList<bool>{};
                    esito << trovato;
                }
            }
            return esito;
        };
        const QList<bool> prima = presi();
        // The distances must fall on both sides of the band's edge; if all were picked or none,
        // the later comparisons would prove little.
        QVERIFY(prima.contains(true) && prima.contains(false));
        for (int n : notches) {
            for (int i = 0; i < std::abs(n); ++i)
                ruota(win.vista, QPoint(400, 300), QPoint(0, n > 0 ? kNotch : -kNotch), Qt::ControlModifier);
            // The wheel zooms about the pixel (400, 300), not about the segment, so its middle is
            // brought back to the centre after each run.
            win.vista->centerOn(centro);
            QCOMPARE(presi(), prima);
        }
    }

    // An arc's pick band (its shape, which the press and the snapping test the pointer
    // against) is kept between lookups: it must still follow the zoom, and an arc
    // reshaped is picked along its new outline, not its old one.
    void arcPickBandFollowsTheZoomAndTheOutline()
    {
        FinestraPianta win;
        Scene* s = win.scena();
        auto* arco = new CTipoArcoRec(nullptr, &win);
        arco->setCenter(QPointF(0, 0));
        arco->setRadius(20);
        arco->setAngoloIniziale(0);
        arco->setAngoloFinale(180);
        // The path is rebuilt after the centre, radius and angles are set, and again after the
        // radius changes below, before the shape is read.
        arco->ricostruisciPercorso();
        s->addItem(arco);
        const ItemInScena guardia(arco);
        // Screen distances outwards from the middle of the arc, at radius `raggio`.
        const QList<qreal> distanze{0.5, 2, 4, 6, 9, 14, 25};
        auto presi = [&](qreal raggio) {
            // The arc runs from 0 to 180 degrees and scene y grows downwards, so its middle is the
            // topmost point, (0, -20) at radius 20.
            const QPointF fuori(0, -1); // the arc's middle, from its centre
            const QPointF sullArco = fuori * raggio;
            QList<bool> esito;
            const qreal pixel = 1 / win.vista->scala();
            for (qreal d : distanze) {
                esito << arco->shape().contains(arco->mapFromScene(sullArco + fuori * d * pixel));
            }
            return esito;
        };
        const QList<bool> prima = presi(20);
        QVERIFY(prima.contains(true) && prima.contains(false));
        // The radius changes after the shape has been read and with the zoom unchanged, so a band
        // kept from the first reading would show up here.
        arco->setRadius(30);
        arco->ricostruisciPercorso();
        QCOMPARE(presi(30), prima);
        // The first point is now (0, -20.5), 9.5 units inside the new outline, so it must no
        // longer be picked.
        QVERIFY(!presi(20).constFirst());
        // Twelve notches in and then twenty out: the scale goes to about 4.1 and ends near 0.39,
        // eight notches below the start.
        for (int n : {12, -20}) {
            for (int i = 0; i < std::abs(n); ++i)
                ruota(win.vista, QPoint(400, 300), QPoint(0, n > 0 ? kNotch : -kNotch), Qt::ControlModifier);
            win.vista->centerOn(0, 0);
            QCOMPARE(presi(30), prima);
        }
    }

    void contextMenuFollowsTheSelection_data()
    {
        QTest::addColumn<TipoSelezioneMultipla>("stato");
        // Zero adds no elements, 1 adds a wall and a roof, 2 a wall and a flat polygon.
        QTest::addColumn<int>("falda");
        QTest::addColumn<QString>("mancante");
        QTest::addColumn<QString>("atteso");
        const QString comune = QStringLiteral("actionTrasla,actionRuota,actionInverti,actionDeforma,actionEsapndi_Riduci");
        QTest::newRow("nothing selected") << kNessuna << 0 << QString()
            << "actionAnnulla,actionRipristina,actionCopia,actionIncolla,-,actionCentra_qui,-," + comune + ",-";
        QTest::newRow("mixed") << kMista << 0 << QString()
            << "actionAnnulla,actionRipristina,actionCopia,actionIncolla,actionCancella,-,actionRaggruppa_in_oggetto,-,"
               "actionIncolla_propriet,-," + comune + ",-";
        QTest::newRow("object") << kOggetto << 0 << QString()
            << "actionAnnulla,actionRipristina,actionCopia,actionIncolla,actionCancella,-,actionRaggruppa_in_oggetto,"
               "actionSepara_oggetto,-,actionCopia_propriet,actionIncolla_propriet,-," + comune + ",-";
        QTest::newRow("segment") << kSegmento << 0 << QString()
            << "actionAnnulla,actionRipristina,actionCopia,actionIncolla,actionCancella,-,actionRaggruppa_in_oggetto,-,"
               "actionCopia_propriet,actionIncolla_propriet,-," + comune + ",actionAcquisisci_angolo,-";
        QTest::newRow("dimension") << kDimension << 0 << QString()
            << "actionAnnulla,actionRipristina,actionCopia,actionIncolla,actionCancella,-,actionRaggruppa_in_oggetto,-,"
               "actionCopia_propriet,actionIncolla_propriet,-," + comune + ",-,actionConverti_quote_in_testo";
        QTest::newRow("walls under a roof") << kMuro << 1 << QString()
            << "actionAnnulla,actionRipristina,actionCopia,actionIncolla,actionCancella,-,actionRaggruppa_in_oggetto,-,"
               "actionCopia_propriet,actionIncolla_propriet,-," + comune + ",actionAcquisisci_angolo,-,"
               "actionAdegua_muri_sotto_falda,actionAdegua_muri_sopra_falda";
        // A wall is selected here too, but the polygon is not a roof, so the two actions that fit
        // walls to a roof must be absent.
        QTest::newRow("walls and a flat polygon") << kSolspez << 2 << QString()
            << "actionAnnulla,actionRipristina,actionCopia,actionIncolla,actionCancella,-,actionRaggruppa_in_oggetto,-,"
               "actionCopia_propriet,actionIncolla_propriet,-," + comune + ",-";
        // A missing action takes only its own place: the separators around it stay, which leaves
        // two in a row.
        QTest::newRow("a missing action is left out") << kNessuna << 0 << QStringLiteral("actionCentra_qui")
            << "actionAnnulla,actionRipristina,actionCopia,actionIncolla,-,-," + comune + ",-";
    }
    void contextMenuFollowsTheSelection()
    {
        QFETCH(TipoSelezioneMultipla, stato);
        QFETCH(int, falda);
        QFETCH(QString, mancante);
        QFETCH(QString, atteso);
        FinestraPianta win;
        const char* const nomi[] = {
            "actionAnnulla", "actionRipristina", "actionCopia", "actionIncolla", "actionCancella",
            "actionRaggruppa_in_oggetto", "actionCentra_qui", "actionSepara_oggetto", "actionCopia_propriet",
            "actionIncolla_propriet", "actionTrasla", "actionRuota", "actionInverti", "actionDeforma",
            "actionEsapndi_Riduci", "actionAcquisisci_angolo", "actionAdegua_muri_sotto_falda",
            "actionAdegua_muri_sopra_falda", "actionTrasforma_in_poligono", "actionConverti_quote_in_testo",
            "actionConverti_mesh_in_trymesh", "actionConverti_Attributi_aperture_in_testi"};
        // The form may already hold these actions: take out the one the row leaves
        // missing and add only those the window lacks.
        for (const char* nome : nomi) {
            if (mancante == QLatin1String(nome)) {
                // findChildren returns a list of its own, so deleting the actions does not disturb
                // the loop. They are gone at once and cannot be found by name later.
                qDeleteAll(win.findChildren<QAction*>(QString::fromLatin1(nome)));
                continue;
            }
            // An action already in the window is kept, so that no name is given to two of them.
            QAction* esistente = azioniFinestra::azione(&win, QString::fromLatin1(nome));
            if (esistente)
                continue;
            // The window as parent owns the new action and lets it be found by its object name.
            auto* azione = new QAction(&win);
            azione->setObjectName(QString::fromLatin1(nome));
        }
        if (falda > 0) {
            elementoSelezionato(win.scena(), new ElementoProva(tipoItem(TYPE_WALL)));
            if (falda == 1)
                elementoSelezionato(win.scena(), new FaldaProva);
            else
                elementoSelezionato(win.scena(), new ElementoProva(tipoItem(TYPE_POLYGON)));
        }
        // Set after the elements are selected, so that the row's state stands whatever the
        // selection has done to it.
        win.m_statoSelezione = stato;
        QStringList nomiMenu;
        // A null entry in the list stands for a separator and is written as a dash.
        for (QAction* a : win.vista->azioniMenuContestuale())
            nomiMenu.append(a ? a->objectName() : QStringLiteral("-"));
        QCOMPARE(nomiMenu.join(QLatin1Char(',')), atteso);
    }

    void resizeKeepsScrollRangeAndAxes()
    {
        FinestraPianta win;
        win.vista->resize(600, 400);
        // The view starts 800 wide, so a viewport below 600 shows that the new size has reached
        // it; QTRY_VERIFY runs the event loop while it waits.
        QTRY_VERIFY(win.vista->viewport()->width() < 600);
        QCOMPARE(win.vista->horizontalScrollBar()->pageStep(), win.vista->viewport()->width());
        // At scale 1 the axes take the size of the view itself, 600 by 400, while the page step
        // above follows the smaller viewport.
        QCOMPARE(win.scena()->getAxisMouseX()->line().x2(), 600.0);
        QCOMPARE(win.scena()->getAxisMouseY()->line().y2(), 400.0);
        // A widget with no cursor of its own shows its parent's, so one set on the view could
        // otherwise appear over the bars.
        QCOMPARE(win.vista->horizontalScrollBar()->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(win.vista->verticalScrollBar()->cursor().shape(), Qt::ArrowCursor);
    }
};

TAVEM_TEST(TestGraphicsView)

} // namespace
} // namespace tst_graphicsview

#include "tst_graphicsview.moc"
