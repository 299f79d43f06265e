// How fast each file reader of the fuzzing harnesses goes through small inputs: the
// starting inputs the harnesses use (the program's own writers' files and the test
// fixtures), cut to at most 4 KB, and copies of them with a few bytes changed, as the
// fuzzer makes them. Prints the inputs per second of each reader, which must reach
// 2,000: a slower one points at work done for every byte (or every input) that a large
// file will feel. Built without the fuzzer's instrumentation, which costs a few times
// more under the sanitizers. An argument names the one reader to time.
#include "fuzz/ambientefuzz.h"
#include "fuzz/lettorifuzz.h"
#include "fuzz/semifuzz.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr qsizetype kMassimoIngresso = 4096;
constexpr int kVariantiPerSeme = 20;
constexpr int kByteCambiati = 4;
constexpr qint64 kDurataMs = 2000;
constexpr double kMinimoAlSecondo = 2000;

QList<QByteArray> semi(const QDir& cartella)
{
    QList<QByteArray> letti;
    QDirIterator it(cartella.absolutePath(), QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            letti << file.read(kMassimoIngresso);
    }
    return letti;
}

// The seeds and, for each, copies with a few bytes changed: most of a fuzzer's inputs
// are damaged near-copies of what a reader knows.
QList<QByteArray> ingressi(const QList<QByteArray>& semi)
{
    QRandomGenerator caso(42);
    QList<QByteArray> tutti = semi;
    for (const QByteArray& seme : semi) {
        if (seme.isEmpty())
            continue;
        for (int v = 0; v < kVariantiPerSeme; ++v) {
            QByteArray copia = seme;
            for (int b = 0; b < kByteCambiati; ++b)
                copia[caso.bounded(copia.size())] = char(caso.bounded(256));
            tutti << copia;
        }
    }
    return tutti;
}

} // namespace

int main(int argc, char** argv)
{
    ambienteFuzz::avvia(&argc, &argv);
    QTemporaryDir cartella;
    const QDir radice(cartella.path());
    if (!cartella.isValid() || !ambienteFuzz::scriviSemi(radice)) {
        std::fprintf(stderr, "the starting inputs could not be written\n");
        return 1;
    }
    const QDir fixture(QStringLiteral(TAVEM_FIXTURES_DIR));
    const QStringList argomenti = QCoreApplication::arguments();
    const QString solo = argomenti.size() > 1 ? argomenti.at(1) : QString();
    QTextStream out(stdout);
    bool tuttiVeloci = true;
    for (const lettoriFuzz::Lettore& lettore : lettoriFuzz::tutti()) {
        const QString nome = QString::fromLatin1(lettore.nome);
        if (!solo.isEmpty() && nome != solo)
            continue;
        const QDir sorgente = nome == QLatin1String("dxf") || nome == QLatin1String("ifc")
                                  ? QDir(fixture.filePath(nome))
                                  : QDir(radice.filePath(nome));
        const QList<QByteArray> lista = ingressi(semi(sorgente));
        if (lista.isEmpty()) {
            out << nome << ": no starting inputs\n";
            tuttiVeloci = false;
            continue;
        }
        QElapsedTimer cronometro;
        cronometro.start();
        qint64 letti = 0;
        while (cronometro.elapsed() < kDurataMs) {
            const QByteArray& ingresso = lista.at(int(letti % lista.size()));
            lettore.leggi(reinterpret_cast<const uint8_t*>(ingresso.constData()), size_t(ingresso.size()));
            ++letti;
        }
        const double alSecondo = letti * 1000.0 / double(cronometro.elapsed());
        const bool veloce = alSecondo >= kMinimoAlSecondo;
        tuttiVeloci = tuttiVeloci && veloce;
        out << qSetFieldWidth(14) << Qt::left << nome << qSetFieldWidth(0) << QString::number(alSecondo, 'f', 0)
            << " inputs/s over " << lista.size() << " inputs" << (veloce ? "" : "  (below 2,000)") << "\n";
        out.flush();
    }
    return tuttiVeloci ? 0 : 1;
}
