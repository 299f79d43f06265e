// Turning, dragging, zooming and walking the camera, and the status line they give.
#include "glwidget.h"
#include "mainwindow.h"
#include "runner.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Sends mouse, wheel and key events to the view, then reads back its angles, shift, zoom, eye and
// observed point, and the text of the status bar. init makes a new window before each test and
// each data row, so all of them start from the same camera; cleanup deletes it. sendEvent returns
// once the event has been handled, so the checks follow without waiting. A drag is one press and
// one move, and its effect depends on the difference between the two positions.
void trascina(GLWidget *vista, QPoint da, QPoint a, Qt::MouseButton tasto)
{
    QMouseEvent premi(QEvent::MouseButtonPress, da, tasto, tasto, Qt::NoModifier);
    QCoreApplication::sendEvent(vista, &premi);
    QMouseEvent muovi(QEvent::MouseMove, a, Qt::NoButton, tasto, Qt::NoModifier);
    QCoreApplication::sendEvent(vista, &muovi);
}

void rotella(GLWidget *vista, int delta)
{
    // Only the vertical angle is filled in and the pixel delta stays null; 120 is one notch of a
    // common wheel.
    QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(vista, &e);
}

QVector3D occhio(const GLWidget *v) { return QVector3D(v->eye[0], v->eye[1], v->eye[2]); }
QVector3D osservato(const GLWidget *v) { return QVector3D(v->observed[0], v->observed[1], v->observed[2]); }

bool vicino(const QVector3D &a, const QVector3D &b)
{
    // The expected positions are written with at most four decimals, so an exact comparison would
    // fail on the rounding.
    return (a - b).length() < 1e-3f;
}

} // namespace

class TestNavigazione : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void angoliNormalizzati_data();
    void angoliNormalizzati();
    void stessoAngoloNotificaUnaVolta();
    void trascinamenti();
    void rotellaNonScendeSottoIlMinimo();
    void tasti_data();
    void tasti();
    void occhioSulPuntoNonSiMuove();
    void testoDiStatoInOrdineXZY();

private:
    MainWindow *finestra = nullptr;
    GLWidget *vista = nullptr;
};

void TestNavigazione::init()
{
    finestra = new MainWindow;
    vista = finestra->view();
}

void TestNavigazione::cleanup()
{
    delete finestra;
}

void TestNavigazione::angoliNormalizzati_data()
{
    QTest::addColumn<int>("dato");
    QTest::addColumn<int>("atteso");
    // A full turn is 5760 units, and a negative angle comes back from the top: -1 + 5760 = 5759.
    QTest::newRow("-1") << -1 << 5759;
    QTest::newRow("5760 stays") << 5760 << 5760;
    QTest::newRow("5761") << 5761 << 1;
    // Turns are taken off only while the angle is above 5760, so this stops at 5760 and does not
    // reach 0.
    QTest::newRow("11520") << 11520 << 5760;
    QTest::newRow("-5760") << -5760 << 0;
    QTest::newRow("-5761") << -5761 << 5759;
    // More than one turn may have to be added: -57601 + 11 * 5760 = 5759.
    QTest::newRow("far below") << -57601 << 5759;
}

void TestNavigazione::angoliNormalizzati()
{
    QFETCH(int, dato);
    QFETCH(int, atteso);
    vista->setXRotation(dato);
    vista->setYRotation(dato);
    vista->setZRotation(dato);
    QCOMPARE(vista->xRotation(), atteso);
    QCOMPARE(vista->yRotation(), atteso);
    QCOMPARE(vista->zRotation(), atteso);
}

void TestNavigazione::stessoAngoloNotificaUnaVolta()
{
    QSignalSpy y(vista, &GLWidget::yRotationChanged);
    vista->setYRotation(300);
    // The same value again changes nothing and must not emit the signal a second time.
    vista->setYRotation(300);
    QCOMPARE(y.count(), 1);
    QCOMPARE(y[0][0].toInt(), 300);
}

void TestNavigazione::trascinamenti()
{
    vista->setXRotation(4320);
    vista->setYRotation(0);
    // A move of (10, 4) at 8 units a pixel: the vertical part turns X, 4320 + 32 = 4352, and the
    // horizontal part turns Y, 80.
    trascina(vista, QPoint(100, 100), QPoint(110, 104), Qt::LeftButton);
    QCOMPARE(vista->xRotation(), 4352);
    QCOMPARE(vista->yRotation(), 80);

    vista->setXRotation(0);
    // With the right button the horizontal part turns Z instead of Y: 5 * 8 = 40, and X gets 2 * 8
    // = 16.
    trascina(vista, QPoint(100, 100), QPoint(105, 102), Qt::RightButton);
    QCOMPARE(vista->xRotation(), 16);
    QCOMPARE(vista->zRotation(), 40);

    QSignalSpy tx(vista, &GLWidget::xtrasChanged);
    QSignalSpy ty(vista, &GLWidget::ytrasChanged);
    trascina(vista, QPoint(100, 100), QPoint(103, 102), Qt::MiddleButton);
    // Mouse positions grow downwards and the shift grows upwards, so 2 pixels down give -2. It is
    // one unit a pixel, unlike the turns.
    QCOMPARE(vista->translation(), QVector3D(3, -2, 0));
    QCOMPARE(tx.count(), 1);
    QCOMPARE(tx[0][0].toInt(), 3);
    QCOMPARE(ty[0][0].toInt(), -2);
}

void TestNavigazione::rotellaNonScendeSottoIlMinimo()
{
    rotella(vista, 120);
    QCOMPARE(vista->getZoom(), 1.01f);
    // At 0.01 a notch, 100 steps bring 1.01 down to 0.01; the other 200 must leave it there, or
    // the zoom would reach zero and turn negative.
    for (int i = 0; i < 300; ++i)
        rotella(vista, -120);
    QCOMPARE(vista->getZoom(), 0.01f);
}

void TestNavigazione::tasti_data()
{
    QTest::addColumn<int>("tasto");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QVector3D>("occhioAtteso");
    QTest::addColumn<QVector3D>("osservatoAtteso");
    // A step is a hundredth of the distance from eye to observed point, 30 * 0.01 = 0.3. Both
    // points move by it, so the distance stays 30.
    QTest::newRow("Up") << int(Qt::Key_Up) << false << QVector3D(0, 0, 29.7f) << QVector3D(0, 0, -0.3f);
    QTest::newRow("Down") << int(Qt::Key_Down) << false << QVector3D(0, 0, 30.3f) << QVector3D(0, 0, 0.3f);
    QTest::newRow("Left") << int(Qt::Key_Left) << false << QVector3D(-0.3f, 0, 30) << QVector3D(-0.3f, 0, 0);
    QTest::newRow("Right") << int(Qt::Key_Right) << false << QVector3D(0.3f, 0, 30) << QVector3D(0.3f, 0, 0);
    // Ctrl turns the eye around the observed point, which stays put: 3 degrees at radius 30 give
    // 30 sin 3 = 1.5701 and 30 cos 3 = 29.9589.
    QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << true << QVector3D(1.5701f, 0, 29.9589f) << QVector3D();
    QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << true << QVector3D(-1.5701f, 0, 29.9589f) << QVector3D();
}

void TestNavigazione::tasti()
{
    QFETCH(int, tasto);
    QFETCH(bool, ctrl);
    QFETCH(QVector3D, occhioAtteso);
    QFETCH(QVector3D, osservatoAtteso);
    // The expected positions in the table hold only from this starting eye.
    QCOMPARE(occhio(vista), QVector3D(0, 0, 30));
    QTest::keyClick(vista, Qt::Key(tasto), ctrl ? Qt::ControlModifier : Qt::NoModifier);
    QVERIFY2(vicino(occhio(vista), occhioAtteso), qPrintable(finestra->statusBar()->currentMessage()));
    QVERIFY(vicino(osservato(vista), osservatoAtteso));
}

void TestNavigazione::occhioSulPuntoNonSiMuove()
{
    // The eye now lies on the observed point, so the line of sight has no length or direction to
    // step along. Dividing by that length would give NaN, which fails the comparisons below
    // because it equals nothing.
    vista->eye[2] = 0;
    for (int tasto : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})
        QTest::keyClick(vista, Qt::Key(tasto));
    // The step methods are also called directly, without going through the key events.
    vista->stepForward();
    vista->stepBackward();
    vista->stepLeft();
    vista->stepRight();
    QCOMPARE(occhio(vista), QVector3D());
    QCOMPARE(osservato(vista), QVector3D());
}

void TestNavigazione::testoDiStatoInOrdineXZY()
{
    // Six different values, so that a swapped axis or a mix-up of the two points shows in the
    // text.
    const float e[3] = {1, 2, 3}, o[3] = {4, 5, 6};
    std::copy(e, e + 3, vista->eye);
    std::copy(o, o + 3, vista->observed);
    QSignalSpy stato(vista, &GLWidget::aggiornastatus);
    // A key that does not move the camera still sends the status line, once, with the coordinates
    // unchanged.
    QTest::keyClick(vista, Qt::Key_A);
    QCOMPARE(stato.count(), 1);
    const QString atteso = QStringLiteral("Camera:(1,3,2) Punto Osservato:(4,6,5)");
    QCOMPARE(stato[0][0].toString(), atteso);
    QCOMPARE(finestra->statusBar()->currentMessage(), atteso);
    // The arrow buttons show the same line, without trailing zeros.
    finestra->findChild<QPushButton *>(QStringLiteral("pushButton_up"))->click();
    // A hundredth of the way from eye to observed point is (4 - 1) * 0.01 = 0.03 on each axis,
    // added to both points.
    QCOMPARE(finestra->statusBar()->currentMessage(), QStringLiteral("Camera:(1.03,3.03,2.03) Punto Osservato:(4.03,6.03,5.03)"));
}

NUBILO_TEST(TestNavigazione)
#include "tst_navigazione.moc"
