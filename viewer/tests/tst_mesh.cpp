// The surface: parameters as the library takes them, their checks, and the OBJ file.
#include "dialogparammesh.h"
#include "formmainwindow.h"
#include "glwidget.h"
#include "interazione.h"
#include "mainwindow.h"
#include "pcdprova.h"
#include "runner.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <pcl/point_types.h>
#include <pcl/surface/gp3.h>

#include <cmath>

// Follows the surface from the texts of the parameters dialog to the triangulation settings, and
// from a loaded sphere to the OBJ file on disk. The window tests replace the hooks of
// nubilo::interazione() (run a dialog, choose a file, show a warning) with lambdas, so a click on
// the mesh button runs with nobody at the screen. preparaSfera must come first in them, since it
// loads the cloud and sets the hook that accepts the dialog. The temporary folder is shared by all
// the tests of the class.
class TestMesh : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void parametriIniziali();
    void parametriControllati_data();
    void parametriControllati();
    void sferaInObjConCoordinateDellaSorgente();
    void salvataggioAnnullatoNonScriveNulla();
    void nessunTriangoloNonChiedeIlFile();

private:
    // Loads a sphere into a window and answers the parameters dialog with its initial texts.
    void preparaSfera(MainWindow &finestra);
    // Lives as long as the test object, so a file written by one test is still there for the next.
    QTemporaryDir cartella;
};

void TestMesh::cleanup()
{
    // QtTest calls this after every test and every data row. The lambdas hold references to locals
    // of the test that set them, so they must not outlive it.
    nubilo::ripristinaInterazione();
}

void TestMesh::parametriIniziali()
{
    DialogParamMesh dialogo;
    QCOMPARE(int(dialogo.getKSearch()), 20);
    pcl::GreedyProjectionTriangulation<pcl::PointNormal> gp3;
    impostaTriangolazione(gp3, dialogo.parametri());
    QCOMPARE(gp3.getSearchRadius(), 150.0);
    QCOMPARE(gp3.getMu(), 2.5);
    QCOMPARE(gp3.getMaximumNearestNeighbors(), 200);
    // The dialog takes degrees and the library radians: 45, 10 and 120 degrees become pi/4, pi/18
    // and 2pi/3.
    QVERIFY(std::abs(gp3.getMaximumSurfaceAngle() - 0.7853981633974483) < 1e-12);
    QVERIFY(std::abs(gp3.getMinimumAngle() - 0.17453292519943295) < 1e-12);
    QVERIFY(std::abs(gp3.getMaximumAngle() - 2.0943951023931953) < 1e-12);
    QVERIFY(!gp3.getNormalConsistency());
    QVERIFY(dialogo.parametri().errore().isEmpty());
    // The fraction is cut off, not rounded: 12.9 gives 12 neighbours.
    dialogo.findChild<QLineEdit *>("lineEdit_kSearch")->setText(QStringLiteral("12.9"));
    QCOMPARE(int(dialogo.parametri().kSearch), 12);
}

void TestMesh::parametriControllati_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("accettato");
    QTest::newRow("k 0") << "lineEdit_kSearch" << "0" << false;
    // With the row above, this fixes the lower limit: 1 is the smallest k accepted.
    QTest::newRow("k 1") << "lineEdit_kSearch" << "1" << true;
    QTest::newRow("edge in letters") << "lineEdit_maximum_edge" << "abc" << false;
    QTest::newRow("mu 0") << "lineEdit_multipler" << "0" << false;
    QTest::newRow("neighbours 0") << "lineEdit_max_nearest" << "0" << false;
    QTest::newRow("surface angle 181") << "lineEdit_max_surface" << "181" << false;
    QTest::newRow("minimum angle -1") << "lineEdit_min_angle" << "-1" << false;
    // The maximum angle starts at 120 degrees, so a minimum of 120 is refused: it must be strictly
    // smaller.
    QTest::newRow("minimum equal to maximum") << "lineEdit_min_angle" << "120" << false;
    QTest::newRow("maximum 180") << "lineEdit_max_angle" << "180" << true;
}

void TestMesh::parametriControllati()
{
    QFETCH(QString, campo);
    QFETCH(QString, testo);
    QFETCH(bool, accettato);
    DialogParamMesh dialogo;
    // Only one field changes. The others keep their initial texts, which pass the checks, so the
    // outcome depends on this field alone.
    dialogo.findChild<QLineEdit *>(campo)->setText(testo);
    QCOMPARE(dialogo.parametri().errore().isEmpty(), accettato);
}

void TestMesh::preparaSfera(MainWindow &finestra)
{
    const QString nome = cartella.filePath("sfera.pcd");
    // 3000 points at distance 100 from the centre (1000, 2000, 300), well away from the origin so
    // that a shifted export would show.
    QVERIFY(scriviPcd(nome, sfera(3000, 1000, 2000, 300, 100), true));
    finestra.view()->loadClouds({nome}, nullptr, nullptr);
    // Accepts without touching the dialog, so the initial texts become the parameters.
    nubilo::interazione().esegui = [](QDialog &) { return int(QDialog::Accepted); };
}

void TestMesh::sferaInObjConCoordinateDellaSorgente()
{
    MainWindow finestra;
    preparaSfera(finestra);
    const QString obj = cartella.filePath("sfera.obj");
    QString cartellaProposta;
    // Notes the folder proposed to the user and answers with the path in the temporary folder.
    nubilo::interazione().fileDaSalvare = [&](QWidget *, const QString &, const QString &dir, const QString &) {
        cartellaProposta = dir;
        return obj;
    };
    QStringList avvisi;
    nubilo::interazione().avviso = [&](const QString &t) { avvisi << t; };
    finestra.form()->pushButton_create_mesh->click();
    QVERIFY2(avvisi.isEmpty(), qPrintable(avvisi.join('\n')));
    QCOMPARE(cartellaProposta, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));

    QProcess assimp;
    assimp.start(QStringLiteral("assimp"), {QStringLiteral("info"), obj});
    // Without the assimp program the test ends here as skipped, and the count of vertices below
    // does not run either.
    if (!assimp.waitForStarted())
        QSKIP("assimp (assimp-utils) is not installed");
    QVERIFY(assimp.waitForFinished(60000));
    QCOMPARE(assimp.exitCode(), 0);
    const QString info = QString::fromLocal8Bit(assimp.readAllStandardOutput());
    QVERIFY2(info.contains(QStringLiteral("Faces")), qPrintable(info));

    QFile f(obj);
    QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
    int vertici = 0, facce = 0;
    while (!f.atEnd()) {
        // Splitting on single spaces works because simplified() has merged runs of blanks and
        // dropped the line end. The first word is compared whole, so "vn" lines are not taken for
        // vertices.
        const QList<QByteArray> parti = f.readLine().simplified().split(' ');
        if (parti.value(0) == "f")
            ++facce;
        if (parti.value(0) != "v")
            continue;
        ++vertici;
        // Measured from the source's centre: a vertex at (1100, 2000, 300) gives (100, 0, 0),
        // distance 100. Coordinates recentred on the origin would give more than 2000.
        const double dx = parti[1].toDouble() - 1000, dy = parti[2].toDouble() - 2000, dz = parti[3].toDouble() - 300;
        QVERIFY(std::abs(std::sqrt(dx * dx + dy * dy + dz * dz) - 100) < 0.5);
    }
    QCOMPARE(vertici, 3000);
    // A loose lower limit: a closed surface on 3000 vertices would have 2 * 3000 - 4 = 5996
    // triangles.
    QVERIFY(facce > 1000);
}

void TestMesh::salvataggioAnnullatoNonScriveNulla()
{
    // The folder is shared, and a file left by an earlier test would be counted at the end.
    QFile::remove(cartella.filePath("sfera.obj"));
    MainWindow finestra;
    preparaSfera(finestra);
    // A null name is what the program gets when the user cancels the choice of file.
    nubilo::interazione().fileDaSalvare = [](QWidget *, const QString &, const QString &, const QString &) {
        return QString();
    };
    finestra.form()->pushButton_create_mesh->click();
    QCOMPARE(finestra.statusBar()->currentMessage(), QStringLiteral("Superficie non salvata"));
    // Hidden files are listed too, so a leftover whose name starts with a dot would also fail the
    // test.
    QCOMPARE(QDir(cartella.path()).entryList({"*.obj"}, QDir::Files | QDir::Hidden).size(), 0);
}

void TestMesh::nessunTriangoloNonChiedeIlFile()
{
    MainWindow finestra;
    preparaSfera(finestra);
    // Set after preparaSfera, whose own hook would otherwise replace this one and accept the
    // initial edge length.
    nubilo::interazione().esegui = [](QDialog &d) {
        // 3000 points on a sphere of radius 100 lie about 6.5 apart on average, so no triangle has
        // edges this short.
        d.findChild<QLineEdit *>("lineEdit_maximum_edge")->setText(QStringLiteral("0.001"));
        return int(QDialog::Accepted);
    };
    bool chiesto = false;
    nubilo::interazione().fileDaSalvare = [&](QWidget *, const QString &, const QString &, const QString &) {
        chiesto = true;
        return QString();
    };
    QStringList avvisi;
    nubilo::interazione().avviso = [&](const QString &t) { avvisi << t; };
    finestra.form()->pushButton_create_mesh->click();
    // With nothing to save the user gets one warning and is not asked for a file name.
    QVERIFY(!chiesto);
    QCOMPARE(avvisi.size(), 1);
}

NUBILO_TEST(TestMesh)
#include "tst_mesh.moc"
