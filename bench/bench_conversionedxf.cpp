// The drawing import with the conversions that make plan elements: a DXF of 100,000
// entities (lines, arcs, circles, lightweight polylines, texts, hatches and 2,000
// references to a small block) read into the drawing database and turned into
// elements by the import walker, as the import command does after its options.
// Prints the times, the elements made and the peak memory of the process. Arguments:
// the number of entities, the number of block references.
#include "app/mainwindow.h"
#include "bench/dxfgenerato.h"
#include "bench/importabench.h"
#include "bench/misurebench.h"
#include "bench/vistabench.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "platform/system/paginegrandi.h"
#include "scene/scene.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsItem>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <ctime>

namespace {


// The peak resident memory of this process (VmHWM) in megabytes; -1 when unknown.
qint64 piccoMemoriaMb()
{
    QFile stato(QStringLiteral("/proc/self/status"));
    if (!stato.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("VmHWM:\\s*(\\d+) kB")).match(QString::fromLatin1(stato.readAll()));
    return m.hasMatch() ? m.captured(1).toLongLong() / 1024 : -1;
}

int elementiSotto(QGraphicsItem* item)
{
    int n = 0;
    for (QGraphicsItem* figlio : item->childItems())
        n += 1 + elementiSotto(figlio);
    return n;
}

} // namespace

int main(int argc, char** argv)
{
    // As the program does: the figures are the ones a user meets.
    pagineGrandi::riavviaSeUtile(argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler(silenzioso);
    const int entita = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const int riferimenti = argc > 2 ? QByteArray(argv[2]).toInt() : 2000;
    QTextStream out(stdout);
    PrompterMuto prompter;
    Prompter::install(&prompter);

    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("grande.dxf"));
    if (!scriviDisegnoBench(percorso, dxfGenerato(entita, 8, true, riferimenti), out))
        return 1;
    MainWindow win;
    mostraConVistaDesktop(win);
    pianoBench(win);
    prompter.avvisi.clear();
    const qint64 mbPrima = piccoMemoriaMb();

    const std::clock_t processoreInizio = std::clock();
    const TempiImportazione tempi = importaBench(win, percorso, false, true);
    // On a shared machine the processor time tells what the import costs alone (summed
    // over the threads that read the geometry).
    const qreal processore = qreal(std::clock() - processoreInizio) * 1000.0 / CLOCKS_PER_SEC;
    const qreal lettura = tempi.lettura;
    const qreal conversione = tempi.percorso;
    Prompter::install(nullptr);

    out << "Entities: " << entita << " (" << riferimenti << " block references)\n"
        << "Read into the database: " << ms(lettura) << "\n"
        << "Turned into plan elements: " << ms(conversione) << "\n"
        << "Read and converted: " << ms(lettura + conversione) << " (target under 1000 ms)\n"
        << "Processor time: " << ms(processore) << "\n"
        << "Items under the floor: " << elementiSotto(win.currentLayer()) << "\n"
        << "Peak memory (VmHWM): " << piccoMemoriaMb() << " MB, " << mbPrima
        << " MB before the read (target under 1024 MB)\n"
        << "Walker's message: " << prompter.avvisi.join(QStringLiteral(" | ")) << "\n";
    return 0;
}
