// The IFC export of a large floor: 2,000 walls with 4,000 windows and 500 slabs
// (about 100,000 instances), written as IFC4 as the menu command writes it once the
// schema and the file are chosen. With "--grande PATH" it writes the import
// benchmark's building (about 28 MB) at PATH instead.
#include "bench/ifcbench.h"
#include "bench/misurebench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr int kMuri = 2000;
constexpr int kSolai = 500;
constexpr qreal kTraguardoMs = 3000;

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler(silenzioso);
    QTextStream out(stdout);
    PrompterMuto prompter;
    Prompter::install(&prompter);
    QString errore;

    const QStringList argomenti = app.arguments();
    if (argomenti.size() > 2 && argomenti.at(1) == QLatin1String("--grande")) {
        QElapsedTimer cronometro;
        cronometro.start();
        if (!ifcBench::scriviEdificioGrande(argomenti.at(2), &errore)) {
            out << "Not written: " << errore << "\n";
            return 1;
        }
        out << "Written: " << argomenti.at(2) << " (" << QFileInfo(argomenti.at(2)).size() / 1e6 << " MB) in "
            << ms(millisecondi(cronometro)) << "\n";
        return 0;
    }

    MainWindow win;
    QElapsedTimer cronometro;
    cronometro.start();
    ifcBench::costruisciEdificio(win, kMuri, kSolai);
    const qreal costruzione = millisecondi(cronometro);
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("edificio.ifc"));
    if (!ifcBench::scriviEdificio(win, percorso, &errore)) {
        out << "Not written: " << errore << "\n";
        return 1;
    }
    const qreal esportazione = millisecondi(cronometro);
    QFile file(percorso);
    qint64 istanze = 0;
    if (file.open(QIODevice::ReadOnly)) {
        while (!file.atEnd())
            istanze += file.readLine().startsWith('#') ? 1 : 0;
    }
    out << "Walls: " << kMuri << ", windows: " << 2 * kMuri << ", slabs: " << kSolai << "\n"
        << "Drawing built: " << ms(costruzione) << "\n"
        << "Instances written: " << istanze << " (" << QFileInfo(percorso).size() / 1e6 << " MB)\n"
        << "Exported: " << ms(esportazione) << " (target under " << ms(kTraguardoMs) << ")\n";
    return esportazione < kTraguardoMs ? 0 : 2;
}
