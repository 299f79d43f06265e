// The point view without GL: loading and recentring, the box, presets and projection.
#include "clouddata.h"
#include "glwidget.h"
#include "mainwindow.h"
#include "pcdprova.h"
#include "runner.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <pcl/point_cloud.h>
#include <pcl/point_types.h>

// Checks the state the point view computes without ever showing a window or drawing a frame. Each
// test builds its own MainWindow, takes the GLWidget from it, drives it through loads, projections
// or presets and compares the resulting numbers, so no view state passes from one test to the
// next. The two _data slots supply the rows that the slots of the same name fetch. Only the
// temporary directory is shared, which is why the tests that write clouds use different file
// names.
class TestVista : public QObject
{
    Q_OBJECT

private slots:
    void vistaNuovaMostraIlBoxDiCostruzione();
    void caricamentoRicentraLaNuvola();
    void caricamentoSenzaPuntiTieneIlBoxDiCostruzione();
    void treFileTreBlocchi();
    void proiezioneAssonometrica_data();
    void proiezioneAssonometrica();
    void preset_data();
    void preset();

private:
    // Lives as long as the test object, and its files are removed with it. The name missing.pcd
    // must stay unwritten, since one test relies on that file being absent.
    QTemporaryDir cartella;
};

void TestVista::vistaNuovaMostraIlBoxDiCostruzione()
{
    MainWindow finestra;
    GLWidget *vista = finestra.view();
    QVector3D mn, mx;
    vista->boundingBox(mn, mx);
    QCOMPARE(mn, QVector3D(-5, -10, -2.5));
    QCOMPARE(mx, QVector3D(5, 10, 2.5));
    // The extent is the longest side of the box, here 10 - (-10) = 20. The field is one unit wider
    // and the eye stands ten units beyond it, giving 21 and 30; the loaded box below, 10 long,
    // gives 11 and 20.
    QCOMPARE(vista->getExtent(), 20.0f);
    QCOMPARE(vista->fieldWidth, 21.0f);
    QCOMPARE(QVector3D(vista->eye[0], vista->eye[1], vista->eye[2]), QVector3D(0, 0, 30));
    // Counted in floats: 12 edges of 2 ends with 3 coordinates make 72, and likewise 3 axes make
    // 18.
    QCOMPARE(vista->boxEdges().size(), 72);
    QCOMPARE(vista->axisSegments().size(), 18);
    QCOMPARE(vista->pointCount(), 0u);
}

void TestVista::caricamentoRicentraLaNuvola()
{
    // The centre of this box is (5, 2, 101), so recentring must leave half sides of 5, 2 and 1
    // around the origin.
    const float mn[3] = {0, 0, 100}, mx[3] = {10, 4, 102};
    const QString nome = cartella.filePath("box.pcd");
    QVERIFY(scriviPcd(nome, griglia(mn, mx, 4), true));
    MainWindow finestra;
    GLWidget *vista = finestra.view();
    QVERIFY(vista->loadClouds({nome}, nullptr, nullptr).isEmpty());
    QVector3D bMin, bMax;
    vista->boundingBox(bMin, bMax);
    QCOMPARE(bMin, QVector3D(-5, -2, -1));
    QCOMPARE(bMax, QVector3D(5, 2, 1));
    // The limits start far outside the cloud, so the first vertex replaces them all.
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    const CloudData *blocco = vista->cloudBlocks().first();
    // The count is in floats, not points: each vertex takes 7, with the position in the first 3.
    for (int i = 0; i < blocco->count; i += 7)
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], blocco->vertices[i + k]);
            hi[k] = std::max(hi[k], blocco->vertices[i + k]);
        }
    QCOMPARE(QVector3D(lo[0], lo[1], lo[2]), QVector3D(-5, -2, -1));
    QCOMPARE(QVector3D(hi[0], hi[1], hi[2]), QVector3D(5, 2, 1));
    QCOMPARE(vista->getExtent(), 10.0f);
    QCOMPARE(vista->fieldWidth, 11.0f);
    QCOMPARE(QVector3D(vista->eye[0], vista->eye[1], vista->eye[2]), QVector3D(0, 0, 20));
    // The main window keeps the source's coordinates for the mesh.
    QCOMPARE((*finestra.currentCloud())[0].z, 100.0f);
}

void TestVista::caricamentoSenzaPuntiTieneIlBoxDiCostruzione()
{
    MainWindow finestra;
    GLWidget *vista = finestra.view();
    // The returned list holds one entry for the file that failed; a successful load returns it
    // empty.
    QCOMPARE(vista->loadClouds({cartella.filePath("missing.pcd")}, nullptr, nullptr).size(), 1);
    QVector3D mn, mx;
    vista->boundingBox(mn, mx);
    QCOMPARE(mn, QVector3D(-5, -10, -2.5));
    QCOMPARE(mx, QVector3D(5, 10, 2.5));
    QCOMPARE(vista->fieldWidth, 21.0f);
    QCOMPARE(vista->pointCount(), 0u);
}

void TestVista::treFileTreBlocchi()
{
    QStringList nomi;
    for (int f = 0; f < 3; ++f) {
        std::vector<PuntoProva> punti;
        // File f gets f + 2 points starting at x = 10 * f: 0 to 1, 10 to 12 and 20 to 23.
        // Different sizes and ranges show which file a result came from.
        for (int i = 0; i <= f + 1; ++i)
            punti.push_back({float(10 * f + i), 0, 0});
        nomi << cartella.filePath(QStringLiteral("parte%1.pcd").arg(f));
        QVERIFY(scriviPcd(nomi.last(), punti, false));
    }
    MainWindow finestra;
    GLWidget *vista = finestra.view();
    vista->loadClouds(nomi, nullptr, nullptr);
    QCOMPARE(vista->cloudBlocks().size(), 3);
    QCOMPARE(vista->pointCount(), 2u + 3u + 4u);
    QVector3D mn, mx;
    vista->boundingBox(mn, mx);
    // The box spans all the blocks together, from x = 0 in the first file to 23 in the last.
    QCOMPARE(mx.x() - mn.x(), 23.0f);
    // The window's current cloud is the last file alone, still in its own coordinates.
    QCOMPARE(int(finestra.currentCloud()->size()), 4);
    QCOMPARE((*finestra.currentCloud())[0].x, 20.0f);
}

void TestVista::proiezioneAssonometrica_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<float>("visibileW");
    QTest::addColumn<float>("visibileH");
    // The shorter side shows the default field of 21 and the longer one grows with the aspect
    // ratio: 21 * 800 / 400 = 42.
    QTest::newRow("wide") << 800 << 400 << 42.0f << 21.0f;
    QTest::newRow("tall") << 400 << 800 << 21.0f << 42.0f;
    QTest::newRow("square") << 500 << 500 << 21.0f << 21.0f;
}

void TestVista::proiezioneAssonometrica()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(float, visibileW);
    QFETCH(float, visibileH);
    MainWindow finestra;
    GLWidget *vista = finestra.view();
    vista->setupProjection(w, h);
    QCOMPARE(vista->getVisibleWidth(), visibileW);
    QCOMPARE(vista->getVisibleHeight(), visibileH);
    // A perspective leaves the last axonometric sizes alone.
    vista->setPerspective(true);
    // As an axonometric size this would give 21 by 147, which matches no row, so an unwanted
    // update would be noticed.
    vista->setupProjection(100, 700);
    QCOMPARE(vista->getVisibleWidth(), visibileW);
    QCOMPARE(vista->getVisibleHeight(), visibileH);
}

void TestVista::preset_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("z");
    QTest::newRow("Fronte") << 0 << 4320 << 0;
    QTest::newRow("Sinistra") << 1 << 4320 << 1440;
    QTest::newRow("Destra") << 2 << 4320 << 4320;
    QTest::newRow("Dietro") << 3 << 4320 << 2880;
    QTest::newRow("Alto") << 4 << 0 << 0;
    QTest::newRow("Obliqua") << 5 << 4800 << 256;
}

void TestVista::preset()
{
    QFETCH(int, indice);
    QFETCH(int, x);
    QFETCH(int, z);
    MainWindow finestra;
    GLWidget *vista = finestra.view();
    // Everything is moved off its default first. The presets must keep the display settings, axes
    // and point size, but reset the camera: rotation, translation, zoom and eye.
    vista->setShowAxes(false);
    vista->setPointSize(4);
    vista->setTrasX(7);
    vista->setXRotation(100);
    vista->setYRotation(100);
    vista->eye[0] = 3;
    // Attached after the rotations above, so it counts only the signals the preset itself emits.
    QSignalSpy rotazioniX(vista, &GLWidget::xRotationChanged);
    switch (indice) {
    case 0: vista->viewFront(); break;
    case 1: vista->viewLeft(); break;
    case 2: vista->viewRight(); break;
    case 3: vista->viewBack(); break;
    case 4: vista->viewTop(); break;
    default: vista->viewOblique(); break;
    }
    QCOMPARE(vista->xRotation(), x);
    QCOMPARE(vista->yRotation(), 0);
    QCOMPARE(vista->zRotation(), z);
    // The top view keeps the zero its reset gave, and says nothing.
    QCOMPARE(rotazioniX.count(), x == 0 ? 0 : 1);
    QVERIFY(!vista->axesShown());
    QCOMPARE(vista->getPointSize(), 4);
    QCOMPARE(vista->translation(), QVector3D());
    QCOMPARE(vista->getZoom(), 1.0f);
    QCOMPARE(QVector3D(vista->eye[0], vista->eye[1], vista->eye[2]), QVector3D(0, 0, 30));
}

NUBILO_TEST(TestVista)
#include "tst_vista.moc"
