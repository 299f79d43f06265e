// Frames read back from the view on a real GL context: points where they project, the
// blue box, the background, the point size, the snapshot file, and the kept frame of a
// still view never showing what an input changed since.
#include "formmainwindow.h"
#include "glwidget.h"
#include "interazione.h"
#include "istantanea.h"
#include "mainwindow.h"
#include "pcdprova.h"
#include "runner.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

int conta(const QImage &img, const std::function<bool(QColor)> &condizione)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (condizione(img.pixelColor(x, y)))
                ++n;
    return n;
}

bool rosso(QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
bool blu(QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }

} // namespace

class TestVistaGL : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void puntiBoxESfondo();
    void coloriEsattiDelFile();
    void istantaneaJpegDellaVista();
    void fotogrammaTenutoSoloSeNullaCambia();

private:
    // Loads the points from a PCD file and shows them alone from above; null if the file
    // could not be written.
    GLWidget *puntiDallAlto(const std::vector<PuntoProva> &punti, const char *file);

    MainWindow *finestra = nullptr;
    QTemporaryDir cartella;
};

void TestVistaGL::init()
{
    finestra = new MainWindow;
    finestra->resize(900, 650);
    finestra->show();
    QVERIFY(QTest::qWaitForWindowExposed(finestra));
}

void TestVistaGL::cleanup()
{
    delete finestra;
    nubilo::ripristinaInterazione();
}

GLWidget *TestVistaGL::puntiDallAlto(const std::vector<PuntoProva> &punti, const char *file)
{
    const QString nome = cartella.filePath(QString::fromLatin1(file));
    if (!scriviPcd(nome, punti, true))
        return nullptr;
    GLWidget *vista = finestra->view();
    vista->loadClouds({nome}, nullptr, nullptr);
    finestra->form()->comboBox_view->setCurrentIndex(4);
    vista->setShowBoundingBox(false);
    vista->setShowAxes(false);
    return vista;
}

void TestVistaGL::puntiBoxESfondo()
{
    // A flat red grid with a green column in its left part, seen from above.
    std::vector<PuntoProva> punti;
    for (int i = 0; i <= 40; ++i)
        for (int j = 0; j <= 40; ++j) {
            PuntoProva p{float(i) / 4, float(j) / 4, 0, 255, 0, 0};
            if (i < 4) {
                p.r = 0;
                p.g = 255;
            }
            punti.push_back(p);
        }
    GLWidget *vista = puntiDallAlto(punti, "piano.pcd");
    QVERIFY(vista);

    const QImage piccoli = vista->grabFramebuffer();
    const int rossiPiccoli = conta(piccoli, rosso);
    QVERIFY2(rossiPiccoli > 100, qPrintable(QString::number(rossiPiccoli)));
    // The points project where the camera puts them: the centre of the view is on the
    // grid, the corners are not.
    const QPoint centro(piccoli.width() / 2, piccoli.height() / 2);
    int rossiAlCentro = 0;
    for (int dy = -8; dy <= 8; ++dy)
        for (int dx = -8; dx <= 8; ++dx)
            rossiAlCentro += rosso(piccoli.pixelColor(centro + QPoint(dx, dy)));
    QVERIFY(rossiAlCentro > 0);
    QVERIFY(!rosso(piccoli.pixelColor(2, 2)));
    // Green points stay on the left of the picture (X grows to the right from above).
    int verdiSinistra = 0, verdiDestra = 0;
    for (int y = 0; y < piccoli.height(); ++y)
        for (int x = 0; x < piccoli.width(); ++x) {
            const QColor c = piccoli.pixelColor(x, y);
            if (c.green() > 200 && c.red() < 60)
                (x < piccoli.width() / 2 ? verdiSinistra : verdiDestra)++;
        }
    QVERIFY(verdiSinistra > 0);
    QCOMPARE(verdiDestra, 0);

    finestra->form()->horizontalSlider_Size->setValue(5);
    const int rossiGrandi = conta(vista->grabFramebuffer(), rosso);
    QVERIFY2(rossiGrandi > 3 * rossiPiccoli, qPrintable(QStringLiteral("%1 %2").arg(rossiPiccoli).arg(rossiGrandi)));

    // The box edges are drawn blue; the background is the one chosen in the camera dialog.
    vista->setShowBoundingBox(true);
    nubilo::interazione().colore = [](const QColor &, QWidget *) { return QColor(255, 255, 0); };
    nubilo::interazione().esegui = [](QDialog &d) {
        d.findChild<QPushButton *>("pushButtonBackGroundColor")->click();
        return int(QDialog::Accepted);
    };
    finestra->form()->pushButton->click();
    const QImage conBox = vista->grabFramebuffer();
    QVERIFY(conta(conBox, blu) > 50);
    QCOMPARE(conBox.pixelColor(2, 2), QColor(255, 255, 0));
}

void TestVistaGL::coloriEsattiDelFile()
{
    // A dense patch of one colour seen from above fills the middle of the frame: the
    // channels are the stored fractions (byte / 256) written to 8 bits.
    std::vector<PuntoProva> punti;
    for (int i = 0; i <= 200; ++i)
        for (int j = 0; j <= 200; ++j)
            punti.push_back({float(i) / 20, float(j) / 20, 0, 255, 64, 200});
    GLWidget *vista = puntiDallAlto(punti, "colore.pcd");
    QVERIFY(vista);
    finestra->form()->horizontalSlider_Size->setValue(3);
    const QImage img = vista->grabFramebuffer();
    QCOMPARE(img.pixelColor(img.width() / 2, img.height() / 2), QColor(254, 64, 199));
}

void TestVistaGL::istantaneaJpegDellaVista()
{
    const QString cartellaImmagini = cartellaIstantanee();
    QDir(cartellaImmagini).removeRecursively();
    GLWidget *vista = finestra->view();
    vista->setFixedSize(513, 581);
    vista->setPerspective(true);
    QTest::qWait(50);
    QCOMPARE(vista->size(), QSize(513, 581));
    QStringList avvisi;
    nubilo::interazione().avviso = [&](const QString &t) { avvisi << t; };
    finestra->form()->pushButton_image->click();
    QCOMPARE(avvisi, QStringList(QStringLiteral("L'immagine è stata salvata correttamente")));
    const QString file = cartellaImmagini + QStringLiteral("/5.13x5.81_img0.jpg");
    QVERIFY(QFile::exists(file));

    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import sys; from PIL import Image; im = Image.open(sys.argv[1]);"
                                                       " print(im.format, im.size[0], im.size[1])"),
                  file});
    if (!python.waitForStarted())
        QSKIP("python3 is not installed");
    QVERIFY(python.waitForFinished(30000));
    const QString esito = QString::fromLocal8Bit(python.readAllStandardOutput()).trimmed();
    if (esito.isEmpty() && python.readAllStandardError().contains("PIL"))
        QSKIP("python3-pil is not installed");
    QCOMPARE(esito, QStringLiteral("JPEG 513 581"));

    finestra->form()->pushButton_image->click();
    QVERIFY(QFile::exists(cartellaImmagini + QStringLiteral("/5.13x5.81_img1.jpg")));
    QDir(cartellaImmagini).removeRecursively();
}

void TestVistaGL::fotogrammaTenutoSoloSeNullaCambia()
{
    std::vector<PuntoProva> punti;
    for (int i = 0; i <= 30; ++i)
        for (int j = 0; j <= 30; ++j)
            punti.push_back({float(i) / 3, float(j) / 5, float(i % 4), 255, std::uint8_t(8 * j), 0});
    GLWidget *vista = puntiDallAlto(punti, "tenuto.pcd");
    QVERIFY(vista);
    const QString altra = cartella.filePath(QStringLiteral("altra.pcd"));
    QVERIFY(scriviPcd(altra, {{0, 0, 0, 0, 0, 255}, {1, 2, 0, 0, 0, 255}}, true));

    // Each change is made the way the window makes it, none of them asking for a repaint:
    // the next frame must show it, exactly as a frame drawn from scratch does.
    const QList<QPair<const char *, std::function<void()>>> cambi = {
        {"point size", [&] { vista->setPointSize(4); }},
        {"background", [&] { vista->setBackgroundColor(QColor(10, 200, 30)); }},
        {"axes", [&] { vista->setShowAxes(true); }},
        {"box", [&] { vista->setShowBoundingBox(true); }},
        {"rotation", [&] { vista->setZRotation(vista->zRotation() + 160); }},
        {"camera field", [&] { vista->eye[0] += 0.5f; }},
        {"projection", [&] {
             vista->setPerspective(!vista->isPerspective());
             vista->setupProjection(vista->width(), vista->height());
         }},
        {"size", [&] { vista->setFixedSize(vista->width() - 40, vista->height() - 30); }},
        {"cloud loaded", [&] { vista->loadClouds({altra}, nullptr, nullptr); }},
    };
    for (const auto &cambio : cambi) {
        const QImage prima = vista->grabFramebuffer();
        QCOMPARE(vista->grabFramebuffer(), prima);
        cambio.second();
        QTest::qWait(20);
        const QImage tenuto = vista->grabFramebuffer();
        vista->dimenticaFotogramma();
        const QImage ridisegnato = vista->grabFramebuffer();
        QVERIFY2(tenuto == ridisegnato, cambio.first);
        QVERIFY2(tenuto != prima, cambio.first);
    }
}

NUBILO_TEST_GL(TestVistaGL)
#include "tst_vista_gl.moc"
