#include "platform/system/memoriasistema.h"

#include <QFile>
#include <QList>

#include <limits>

namespace memoriasistema {
namespace {
constexpr qint64 kByteKilo = 1024;
// The proc files are small; a longer read means something else is there.
constexpr qint64 kLetturaMassima = 1 << 20;

// The value of the line "chiave:   123 kB" in bytes, or -1.
qint64 valoreKb(const QByteArray& testo, const QByteArray& chiave)
{
    const QList<QByteArray> righe = testo.split('\n');
    for (const QByteArray& riga : righe) {
        if (!riga.startsWith(chiave + ':'))
            continue;
        const QList<QByteArray> parti = riga.mid(chiave.size() + 1).simplified().split(' ');
        if (parti.isEmpty())
            return -1;
        bool ok = false;
        const qint64 kb = parti.first().toLongLong(&ok);
        if (!ok || kb < 0 || kb > std::numeric_limits<qint64>::max() / kByteKilo)
            return -1;
        // The kernel writes "kB" for every figure of these files; a unit it does not use
        // is not guessed at.
        if (parti.size() > 1 && parti.at(1) != "kB")
            return -1;
        return kb * kByteKilo;
    }
    return -1;
}

QByteArray leggi(const char* percorso)
{
    QFile file(QString::fromLatin1(percorso));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(kLetturaMassima);
}
}

bool interpretaStatoProcesso(const QByteArray& testo, MemoriaProcesso& memoria)
{
    const qint64 anonima = valoreKb(testo, "RssAnon");
    const qint64 scambiata = valoreKb(testo, "VmSwap");
    const qint64 residente = valoreKb(testo, "VmRSS");
    if (anonima < 0 || residente < 0)
        return false;
    memoria.privata = anonima + qMax<qint64>(scambiata, 0);
    memoria.residente = residente;
    return true;
}

bool interpretaMeminfo(const QByteArray& testo, MemoriaFisica& memoria)
{
    const qint64 totale = valoreKb(testo, "MemTotal");
    const qint64 disponibile = valoreKb(testo, "MemAvailable");
    if (totale < 0 || disponibile < 0)
        return false;
    memoria.totale = totale;
    memoria.disponibile = disponibile;
    return true;
}

bool memoriaProcesso(MemoriaProcesso& memoria)
{
    return interpretaStatoProcesso(leggi("/proc/self/status"), memoria);
}

bool memoriaFisica(MemoriaFisica& memoria)
{
    return interpretaMeminfo(leggi("/proc/meminfo"), memoria);
}

} // namespace memoriasistema
