// The scene's own state: what a scratch scene has at construction and the accessors
// the tools and the main window rely on.
#include "scene/scene.h"
#include "tests/testrunner.h"

#include <QGraphicsLineItem>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace tst_scene {
namespace {

// Builds scratch scenes without a window and checks state read back through their accessors. The
// first slot holds its scene by pointer so that it can delete it and look at what goes with it;
// the others use a scene on the stack. No slot shares state with another, so their order does not
// matter.
class TestScene : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void scratchSceneIsComplete()
    {
        auto* scena = new Scene;
        QVERIFY(!scena->mainWin());
        QCOMPARE(scena->sceneMode, kDrawLine);
        QCOMPARE(scena->previousMode, kNoMode);
        QCOMPARE(scena->type(), kDrawing);
        QCOMPARE(scena->isScrolling(), Scene::noScroll);
        QVERIFY(scena->timer() && !scena->timer()->isActive());
        QGraphicsLineItem* x = scena->getAxisMouseX();
        QGraphicsLineItem* y = scena->getAxisMouseY();
        QCOMPARE(x->data(0).toString(), QStringLiteral("axisX"));
        QCOMPARE(y->data(0).toString(), QStringLiteral("axisY"));
        QVERIFY(!x->isVisible() && !y->isVisible());
        QVERIFY(!(x->flags() & QGraphicsItem::ItemIsSelectable));
        QCOMPARE(x->acceptedMouseButtons(), Qt::NoButton);
        // QPointer turns null when its object is destroyed, so after the delete it shows that the
        // timer went with the scene.
        QPointer<QTimer> timer = scena->timer();
        delete scena;
        QVERIFY(timer.isNull());
    }

    void axesSpanTheGivenLengths()
    {
        Scene scena;
        // The lengths are half-lengths: 300 gives an X axis from -300 to 300, 600 units long.
        scena.setAxesXY(300, 200);
        QCOMPARE(scena.getAxisMouseX()->line(), QLineF(-300, 0, 300, 0));
        QCOMPARE(scena.getAxisMouseY()->line(), QLineF(0, -200, 0, 200));
        scena.setAngleMouseAxes(30);
        QCOMPARE(scena.getAxisMouseX()->rotation(), 30.0);
    }

    void measureScaleWaitsForTheLabel()
    {
        Scene scena;
        scena.setMeasureScale(2);
        QVERIFY(!scena.label_Measure());
    }

    void firstElementGetsTheFirstStep()
    {
        Scene scena;
        QCOMPARE(scena.zValueMassimo(), 0.0);
        // The next stacking value lies one step of 0.1 above the highest one, which is 0 in an
        // empty scene.
        QCOMPARE(scena.prossimoZValue(), 0.1);
    }
};

TAVEM_TEST(TestScene)

} // namespace
} // namespace tst_scene

#include "tst_scene.moc"
