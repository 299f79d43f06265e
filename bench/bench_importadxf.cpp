// The drawing import of a plain drawing: a large R2000 DXF of lines, arcs, circles,
// light polylines and texts only, read into the drawing database, then walked by the
// import walker (layers as containers, every entity through its conversion, the final
// stage), as the import command does after its options. An argument sets the number
// of entities. bench_conversionedxf adds hatches and block references.
#include "app/mainwindow.h"
#include "bench/dxfgenerato.h"
#include "bench/importabench.h"
#include "bench/misurebench.h"
#include "bench/vistabench.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "scene/scene.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler(silenzioso);
    const int entita = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    QTextStream out(stdout);
    PrompterMuto prompter;
    Prompter::install(&prompter);

    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("grande.dxf"));
    if (!scriviDisegnoBench(percorso, dxfGenerato(entita), out))
        return 1;
    MainWindow win;
    mostraConVistaDesktop(win);
    pianoBench(win);
    // What the window said while starting is not the walk's.
    prompter.avvisi.clear();

    const TempiImportazione tempi = importaBench(win, percorso, true, false);
    const qreal lettura = tempi.lettura;
    const qreal percorsoWalker = tempi.percorso;
    Prompter::install(nullptr);

    out << "Entities: " << entita << "\n"
        << "Read into the database: " << ms(lettura) << "\n"
        << "Walked by the import walker: " << ms(percorsoWalker) << "\n"
        << "Read and walked: " << ms(lettura + percorsoWalker) << "\n"
        << "Walker's message: " << prompter.avvisi.join(QStringLiteral(" | ")) << "\n";
    return 0;
}
