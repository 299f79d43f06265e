// How fast each file reader of the fuzzing harnesses goes through small inputs: the
// starting inputs the harnesses use (the program's own writers' files and the test
// fixtures), cut to at most 4 KB, and copies of them with a few bytes changed, as the
// fuzzer makes them. Prints the inputs per second of each reader, which must reach
// 2,000: a slower one points at work done for every byte (or every input) that a large
// file will feel. Built without the fuzzer's instrumentation, which costs a few times
// more under the sanitizers. For a reader below the mark, the rate of each starting input
// with its variants shows which kind of file is slow. An argument names the one reader to
// time.
#include "fuzz/ambientefuzz.h"
#include "fuzz/lettorifuzz.h"
#include "fuzz/semifuzz.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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

struct Seme {
    QString nome;
    QByteArray byte;
};

QList<Seme> semi(const QDir& cartella)
{
    QList<Seme> letti;
    QDirIterator it(cartella.absolutePath(), QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            letti.append({QFileInfo(file).fileName(), file.read(kMassimoIngresso)});
    }
    return letti;
}

// The seed and copies of it with a few bytes changed: most of a fuzzer's inputs are
// damaged near-copies of what a reader knows.
QList<QByteArray> varianti(const QByteArray& seme, QRandomGenerator& caso)
{
    QList<QByteArray> tutti{seme};
    if (seme.isEmpty())
        return tutti;
    for (int v = 0; v < kVariantiPerSeme; ++v) {
        QByteArray copia = seme;
        for (int b = 0; b < kByteCambiati; ++b)
            copia[caso.bounded(copia.size())] = char(caso.bounded(256));
        tutti << copia;
    }
    return tutti;
}

// Inputs a second, reading the list round and round for a while.
double alSecondo(const lettoriFuzz::Lettore& lettore, const QList<QByteArray>& lista, qint64 durataMs)
{
    QElapsedTimer cronometro;
    cronometro.start();
    qint64 letti = 0;
    while (cronometro.elapsed() < durataMs) {
        const QByteArray& ingresso = lista.at(int(letti % lista.size()));
        lettore.leggi(reinterpret_cast<const uint8_t*>(ingresso.constData()), size_t(ingresso.size()));
        ++letti;
    }
    return letti * 1000.0 / double(cronometro.elapsed());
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
        QRandomGenerator caso(42);
        QList<QPair<QString, QList<QByteArray>>> famiglie;
        QList<QByteArray> lista;
        for (const Seme& seme : semi(sorgente)) {
            famiglie.append({seme.nome, varianti(seme.byte, caso)});
            lista += famiglie.constLast().second;
        }
        if (lista.isEmpty()) {
            out << nome << ": no starting inputs\n";
            tuttiVeloci = false;
            continue;
        }
        const double velocita = alSecondo(lettore, lista, kDurataMs);
        const bool veloce = velocita >= kMinimoAlSecondo;
        tuttiVeloci = tuttiVeloci && veloce;
        out << qSetFieldWidth(14) << Qt::left << nome << qSetFieldWidth(0) << QString::number(velocita, 'f', 0)
            << " inputs/s over " << lista.size() << " inputs" << (veloce ? "" : "  (below 2,000)") << "\n";
        out.flush();
        if (veloce)
            continue;
        for (const auto& [seme, suoi] : std::as_const(famiglie)) {
            out << "    " << qSetFieldWidth(24) << Qt::left << seme << qSetFieldWidth(0)
                << QString::number(alSecondo(lettore, suoi, kDurataMs / 2), 'f', 0) << " inputs/s with its "
                << suoi.size() - 1 << " variants\n";
            out.flush();
        }
    }
    return tuttiVeloci ? 0 : 1;
}
