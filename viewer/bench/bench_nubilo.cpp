// Frame time with 1,000,000 points at point size 1 while the view turns, and the time to
// load and show a 10,000,000-point binary PCD, with the process's peak memory. Run it on
// a display (xvfb-run -a env QT_QPA_PLATFORM=xcb bench_nubilo); prints its figures.
#include "glwidget.h"
#include "mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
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

// Draws one frame synchronously and waits for the GL to finish it.
double fotogramma(GLWidget *vista)
{
    QElapsedTimer t;
    t.start();
    // Renders the frame into the view's framebuffer and reads it back, so the GL has
    // finished it when the clock stops.
    const QImage fotogramma = vista->grabFramebuffer();
    Q_UNUSED(fotogramma);
    return t.nsecsElapsed() / 1e6;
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
    fotogramma(vista);
    std::vector<double> tempi;
    for (int i = 0; i < 40; ++i) {
        vista->setYRotation(vista->yRotation() + 64);
        tempi.push_back(fotogramma(vista));
    }
    std::sort(tempi.begin(), tempi.end());
    double somma = 0;
    for (double t : tempi)
        somma += t;
    std::printf("1,000,000 points, point size 1, %dx%d view, turning: mean %.1f ms, median %.1f ms, worst %.1f ms "
                "a frame (target < 50 ms)\n",
                vista->width(), vista->height(), somma / tempi.size(), tempi[tempi.size() / 2], tempi.back());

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
    fotogramma(vista);
    const double mostrato = t.nsecsElapsed() / 1e9;
    std::printf("10,000,000-point binary PCD: loaded in %.2f s, shown in %.2f s (target < 10 s); "
                "peak memory %.0f MB\n",
                caricato, mostrato, piccoMemoriaKb() / 1024.0);
    return 0;
}
