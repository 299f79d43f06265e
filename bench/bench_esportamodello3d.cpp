// The 3D-model export to OBJ of the benchmarks' floor of 2,000 walls with 4,000
// openings: the scene built from the floor, then the file written by the library.
// Prints the build, the write, the total against the target and the model's size, in
// elapsed time and in the process's own processor time (on a shared, busy machine the
// second is the figure that compares).
#include "app/mainwindow.h"
#include "bench/misurebench.h"
#include "bench/modellomuri.h"
#include "exchange/modelli3d/cexportassimp3d.h"

#include <assimp/scene.h>

#include <QApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <ctime>

namespace {
constexpr qreal kTargetTotaleMs = 2000;

// The processor time this process has used, in milliseconds.
qreal tempoProcessoreMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    qInstallMessageHandler(modelloMuri::senzaTracce);
    PrompterMuto prompter;
    Prompter::install(&prompter);
    QTextStream out(stdout);
    MainWindow win;
    CTipoLucRec* piano = nullptr;
    modelloMuri::costruisci(win, piano);

    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("muri.obj"));
    QElapsedTimer cronometro;
    cronometro.start();
    const qreal cpuInizio = tempoProcessoreMs();
    CExportAssimp3D esportatore(&win);
    esportatore.setExportPath(percorso);
    esportatore.buildScene();
    const qreal costruzione = millisecondi(cronometro);
    const qreal cpuCostruzione = tempoProcessoreMs() - cpuInizio;
    const bool scritto = esportatore.saveScene("obj");
    const qreal scrittura = millisecondi(cronometro);
    const qreal cpuScrittura = tempoProcessoreMs() - cpuInizio - cpuCostruzione;
    if (!scritto) {
        out << "not written: " << prompter.avvisi.join(QLatin1Char('\n')) << "\n";
        return 1;
    }

    const aiScene* scena = esportatore.scene();
    qint64 vertici = 0;
    qint64 facce = 0;
    for (unsigned m = 0; m < scena->mNumMeshes; ++m) {
        vertici += scena->mMeshes[m]->mNumVertices;
        facce += scena->mMeshes[m]->mNumFaces;
    }
    out << "Walls: " << modelloMuri::kColonne * modelloMuri::kRighe << ", openings: "
        << modelloMuri::kColonne * modelloMuri::kRighe * int(modelloMuri::kVaniPerMuro) << "\n"
        << "Scene built: " << ms(costruzione) << ", processor " << ms(cpuCostruzione) << " (" << scena->mNumMeshes << " meshes, " << vertici
        << " vertices, " << facce << " triangles)\n"
        << "Written: " << ms(scrittura) << ", processor " << ms(cpuScrittura) << " (" << QFileInfo(percorso).size() / (1024 * 1024) << " MB)\n"
        << "Total: " << ms(costruzione + scrittura) << ", processor " << ms(cpuCostruzione + cpuScrittura)
        << " (target " << ms(kTargetTotaleMs) << ")\n";

    Prompter::install(nullptr);
    win.mainHdl.clear();
    win.getScene()->removeItem(piano);
    delete piano;
    return 0;
}
