// Frames painted for the screen while the view moves draw an even subset of the cloud;
// still frames, snapshots and frames read back hold every point.
#include "formmainwindow.h"
#include "glwidget.h"
#include "mainwindow.h"
#include "pcdprova.h"
#include "runner.h"

#include <QComboBox>
#include <QImage>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

namespace {

// A grid of lato x lato red points a unit apart: seen from above each one lights a
// pixel of its own, so the red pixels count the points drawn.
constexpr int lato = 60;
constexpr int tuttiIPunti = lato * lato;
// Stands for the arrow keys in the table of motions.
constexpr int kTastiera = -1;

int rossi(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            n += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    return n;
}

// Lets the event loop paint the view as it does for the screen, then reads the frame
// from the view's framebuffer (grabFramebuffer would render a frame of its own).
QImage fotogrammaSchermo(GLWidget *vista)
{
    QSignalSpy mostrato(vista, &QOpenGLWidget::frameSwapped);
    vista->update();
    if (!mostrato.wait(5000))
        return QImage();
    vista->makeCurrent();
    const qreal scala = vista->devicePixelRatioF();
    QImage img(int(vista->width() * scala), int(vista->height() * scala), QImage::Format_RGBA8888);
    vista->context()->functions()->glReadPixels(0, 0, img.width(), img.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                                                img.bits());
    vista->doneCurrent();
    return img;
}

void mouse(GLWidget *vista, QEvent::Type tipo, QPoint dove, Qt::MouseButton tasto)
{
    const Qt::MouseButtons premuti = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(tasto);
    QMouseEvent e(tipo, dove, tipo == QEvent::MouseMove ? Qt::NoButton : tasto, premuti, Qt::NoModifier);
    QCoreApplication::sendEvent(vista, &e);
}

} // namespace

class TestMovimentoGL : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void muovendoUnCampioneFermoTutti_data();
    void muovendoUnCampioneFermoTutti();

private:
    MainWindow *finestra = nullptr;
    QTemporaryDir cartella;
};

void TestMovimentoGL::init()
{
    finestra = new MainWindow;
    finestra->resize(900, 650);
    finestra->show();
    QVERIFY(QTest::qWaitForWindowExposed(finestra));
}

void TestMovimentoGL::cleanup()
{
    delete finestra;
}

void TestMovimentoGL::muovendoUnCampioneFermoTutti_data()
{
    QTest::addColumn<int>("budget");
    QTest::addColumn<int>("blocchi");
    // Left or middle button dragged, (no button) one wheel step back, or (kTastiera) one
    // step back with the arrow key.
    QTest::addColumn<int>("tasto");
    // Whether the button is let go; else the view stays still until the pause ends.
    QTest::addColumn<bool>("rilascia");
    QTest::addColumn<int>("puntiInMovimento");

    // 3600 points over a budget of 500: every 8th point, 450 of them.
    QTest::newRow("girando, rilasciato") << 500 << 1 << int(Qt::LeftButton) << true << 450;
    QTest::newRow("girando, fermo col tasto premuto") << 500 << 1 << int(Qt::LeftButton) << false << 450;
    QTest::newRow("spostando") << 500 << 1 << int(Qt::MiddleButton) << true << 450;
    QTest::newRow("rotella") << 500 << 1 << int(Qt::NoButton) << false << 450;
    QTest::newRow("freccia") << 500 << 1 << kTastiera << false << 450;
    // The step counts the points of every block together: 225 of each half.
    QTest::newRow("due blocchi") << 500 << 2 << int(Qt::LeftButton) << true << 450;
    QTest::newRow("entro il budget") << tuttiIPunti << 1 << int(Qt::LeftButton) << true << tuttiIPunti;
}

void TestMovimentoGL::muovendoUnCampioneFermoTutti()
{
    QFETCH(int, budget);
    QFETCH(int, blocchi);
    QFETCH(int, tasto);
    QFETCH(bool, rilascia);
    QFETCH(int, puntiInMovimento);

    QStringList file;
    for (int b = 0; b < blocchi; ++b) {
        std::vector<PuntoProva> punti;
        for (int i = b * lato / blocchi; i < (b + 1) * lato / blocchi; ++i)
            for (int j = 0; j < lato; ++j)
                punti.push_back({float(i), float(j), 0, 255, 0, 0});
        file << cartella.filePath(QStringLiteral("griglia%1.pcd").arg(b));
        QVERIFY(scriviPcd(file.back(), punti, true));
    }
    GLWidget *vista = finestra->view();
    vista->setMotionPointBudget(budget);
    vista->loadClouds(file, nullptr, nullptr);
    finestra->form()->comboBox_view->setCurrentIndex(4);
    vista->setShowBoundingBox(false);
    vista->setShowAxes(false);

    QCOMPARE(rossi(fotogrammaSchermo(vista)), tuttiIPunti);

    const QPoint da(200, 200);
    if (tasto == kTastiera) {
        QTest::keyClick(vista, Qt::Key_Down);
    } else if (tasto == Qt::NoButton) {
        const QPointF qui(da);
        QWheelEvent e(qui, qui, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(vista, &e);
    } else {
        mouse(vista, QEvent::MouseButtonPress, da, Qt::MouseButton(tasto));
        mouse(vista, QEvent::MouseMove, da + QPoint(2, 0), Qt::MouseButton(tasto));
    }
    QCOMPARE(rossi(fotogrammaSchermo(vista)), puntiInMovimento);
    // A snapshot taken meanwhile holds the whole cloud.
    QCOMPARE(rossi(vista->grabFramebuffer()), tuttiIPunti);

    if (rilascia) {
        mouse(vista, QEvent::MouseButtonRelease, da + QPoint(2, 0), Qt::MouseButton(tasto));
        QCOMPARE(rossi(fotogrammaSchermo(vista)), tuttiIPunti);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(rossi(fotogrammaSchermo(vista)), tuttiIPunti, 3000);
    }
}

NUBILO_TEST_GL(TestMovimentoGL)
#include "tst_movimento_gl.moc"
