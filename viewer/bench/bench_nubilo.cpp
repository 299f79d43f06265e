// Frame time with 1,000,000 points at point size 1 while the view turns and once it stands
// still (the kept frame, and every point drawn again), and the time to load and show a
// 10,000,000-point binary PCD, with the process's peak memory. Run it on a display
// (xvfb-run -a env QT_QPA_PLATFORM=xcb bench_nubilo); prints its figures.
#include "glwidget.h"
#include "mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <pcl/io/pcd_io.h>
#include <pcl/point_cloud.h>
#include <pcl/point_types.h>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

QString scriviNuvola(const QString &cartella, int punti)
{
    pcl::PointCloud<pcl::PointXYZRGB> nuvola;
    nuvola.resize(std::size_t(punti));
    std::mt19937 caso(7);
    std::uniform_real_distribution<float> u(0.0f, 1000.0f);
    for (auto &p : nuvola) {
        p.x = u(caso);
        p.y = u(caso);
        p.z = u(caso) * 0.3f;
        p.r = std::uint8_t(p.x / 4);
        p.g = std::uint8_t(p.y / 4);
        p.b = 128;
    }
    const QString nome = cartella + QStringLiteral("/punti%1.pcd").arg(punti);
    pcl::io::savePCDFileBinary(QFile::encodeName(nome).toStdString(), nuvola);
    return nome;
}

long piccoMemoriaKb()
{
    QFile stato(QStringLiteral("/proc/self/status"));
    if (!stato.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &riga : stato.readAll().split('\n'))
        if (riga.startsWith("VmHWM:"))
            return riga.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Lets the event loop paint the view for the screen, as it does while the user drags,
// and waits for the GL to finish the frame.
double fotogrammaSchermo(GLWidget *vista)
{
    QElapsedTimer t;
    t.start();
    QSignalSpy mostrato(vista, &QOpenGLWidget::frameSwapped);
    vista->update();
    if (!mostrato.wait(10000))
        std::printf("  (a frame was not shown)\n");
    vista->makeCurrent();
    vista->context()->functions()->glFinish();
    vista->doneCurrent();
    return t.nsecsElapsed() / 1e6;
}

// Renders one frame into the view's framebuffer and reads it back, as a snapshot does, so
// the GL has finished it when the clock stops.
double fotogrammaLetto(GLWidget *vista)
{
    QElapsedTimer t;
    t.start();
    const QImage fotogramma = vista->grabFramebuffer();
    Q_UNUSED(fotogramma);
    return t.nsecsElapsed() / 1e6;
}

void mouse(GLWidget *vista, QEvent::Type tipo, QPoint dove, Qt::MouseButtons tasti)
{
    QMouseEvent evento(tipo, dove, tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, tasti,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(vista, &evento);
}

void stampa(const char *cosa, std::vector<double> tempi)
{
    std::sort(tempi.begin(), tempi.end());
    double somma = 0;
    for (double t : tempi)
        somma += t;
    std::printf("  %s: mean %.1f ms, median %.1f ms, worst %.1f ms a frame\n", cosa, somma / tempi.size(),
                tempi[tempi.size() / 2], tempi.back());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Norvelle_Clouds"));
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir cartella;

    MainWindow finestra;
    finestra.resize(1000, 700);
    finestra.show();
    if (!QTest::qWaitForWindowExposed(&finestra)) {
        std::printf("no display: run under xvfb-run with QT_QPA_PLATFORM=xcb\n");
        return 0;
    }
    GLWidget *vista = finestra.view();

    const QString milione = scriviNuvola(cartella.path(), 1000000);
    vista->loadClouds({milione}, nullptr, nullptr);
    fotogrammaLetto(vista);
    std::printf("1,000,000 points, point size 1, %dx%d view (target < 50 ms a frame while turning):\n",
                vista->width(), vista->height());
    // The left button dragged 8 pixels a frame turns the view by 4 degrees.
    QPoint dove(vista->width() / 4, vista->height() / 2);
    mouse(vista, QEvent::MouseButtonPress, dove, Qt::LeftButton);
    std::vector<double> girando;
    for (int i = 0; i < 40; ++i) {
        dove += QPoint(8, 0);
        mouse(vista, QEvent::MouseMove, dove, Qt::LeftButton);
        girando.push_back(fotogrammaSchermo(vista));
    }
    mouse(vista, QEvent::MouseButtonRelease, dove, Qt::NoButton);
    stampa("turning, painted for the screen", girando);
    QTest::qWait(500);
    std::vector<double> fermo, letto, ridisegnato, ridisegnatoLetto;
    for (int i = 0; i < 20; ++i) {
        fermo.push_back(fotogrammaSchermo(vista));
        letto.push_back(fotogrammaLetto(vista));
        // The same still view with every point drawn again, as each frame was before the
        // view kept its last one: both figures come from this one run.
        vista->dimenticaFotogramma();
        ridisegnato.push_back(fotogrammaSchermo(vista));
        vista->dimenticaFotogramma();
        ridisegnatoLetto.push_back(fotogrammaLetto(vista));
    }
    std::printf("still view (target < 30 ms a frame):\n");
    stampa("still, painted for the screen", fermo);
    stampa("still, rendered and read back (snapshot)", letto);
    stampa("still, every point drawn again, for the screen", ridisegnato);
    stampa("still, every point drawn again, read back", ridisegnatoLetto);

    const QString dieci = scriviNuvola(cartella.path(), 10000000);
    QFile::remove(milione);
    // The peak is the load's own, not that of writing the file: start counting afresh.
    QFile azzera(QStringLiteral("/proc/self/clear_refs"));
    if (azzera.open(QIODevice::WriteOnly))
        azzera.write("5");
    azzera.close();
    QElapsedTimer t;
    t.start();
    vista->loadClouds({dieci}, nullptr, nullptr);
    const double caricato = t.nsecsElapsed() / 1e9;
    fotogrammaLetto(vista);
    const double mostrato = t.nsecsElapsed() / 1e9;
    std::printf("10,000,000-point binary PCD: loaded in %.2f s, shown in %.2f s (target < 10 s); "
                "peak memory %.0f MB\n",
                caricato, mostrato, piccoMemoriaKb() / 1024.0);
    return 0;
}
