// The cloud group file ".cldc": little-endian, no padding, no trailer.
//   magic (u32), version (i16), from version 2: name length (i16), name (UTF-8),
//   visible switch (u8); then the count N (u64), N points of three floats and N colour
//   words (bytes red, green, blue, alpha).
#include "pointcloud/ovisepointcloud.h"

#include "core/utilitytavem.h"
#include "pointcloud/lognuvole.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

constexpr qint64 kByteMagic = 4;
constexpr qint64 kByteVersione = 2;
constexpr qint64 kByteLunghezzaNome = 2;
constexpr qint64 kByteVisibile = 1;
constexpr qint64 kByteConteggio = 8;
constexpr qint64 kBytePerPunto = 3 * sizeof(float) + sizeof(quint32);
// The first version with the name block.
constexpr qint16 kVersioneConNome = 2;
// Colour words written at a time for a group without colours.
constexpr size_t kParoleNeutrePerVolta = size_t(1) << 16;

struct TestiCldc {
    Q_DECLARE_TR_FUNCTIONS(OViSEPointcloud)
};

template <typename T>
void aggiungi(QByteArray& dati, T valore)
{
    const T le = qToLittleEndian(valore);
    dati.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// Writes n values in the file's byte order.
template <typename T>
bool scriviValori(QSaveFile& file, const T* valori, size_t n)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    const qint64 byte = qint64(n * sizeof(T));
    return file.write(reinterpret_cast<const char*>(valori), byte) == byte;
#else
    std::vector<T> blocco;
    for (size_t inizio = 0; inizio < n; inizio += kParoleNeutrePerVolta) {
        const size_t quanti = std::min(kParoleNeutrePerVolta, n - inizio);
        blocco.resize(quanti);
        for (size_t i = 0; i < quanti; ++i)
            blocco[i] = qToLittleEndian(valori[inizio + i]);
        const qint64 byte = qint64(quanti * sizeof(T));
        if (file.write(reinterpret_cast<const char*>(blocco.data()), byte) != byte)
            return false;
    }
    return true;
#endif
}

// Reads n values in the file's byte order; false when the file ends first.
template <typename T>
bool leggiValori(QFile& file, T* valori, size_t n)
{
    const qint64 byte = qint64(n * sizeof(T));
    if (file.read(reinterpret_cast<char*>(valori), byte) != byte)
        return false;
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
    for (size_t i = 0; i < n; ++i)
        valori[i] = qFromLittleEndian(valori[i]);
#endif
    return true;
}

// Asks the system for the pages of a new array before the file is read into it: on a
// virtual machine the page faults of a first touch cost more than the read itself.
// Only the whole pages inside the array are asked for; nothing changes where the call
// is not known.
void preparaPagine(void* inizio, size_t byte)
{
#ifdef Q_OS_LINUX
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif
    const uintptr_t pagina = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t da = (uintptr_t(inizio) + pagina - 1) & ~(pagina - 1);
    const uintptr_t a = (uintptr_t(inizio) + byte) & ~(pagina - 1);
    if (a > da)
        madvise(reinterpret_cast<void*>(da), a - da, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(inizio);
    Q_UNUSED(byte);
#endif
}

template <typename T>
bool leggiValore(QFile& file, T& valore)
{
    return leggiValori(file, &valore, 1);
}

// The name's UTF-8 bytes, cut at a character boundary to what the length field holds.
QByteArray nomeUtf8(const QString& nome)
{
    QByteArray byte = nome.toUtf8();
    if (byte.size() > OViSEPointcloud::kMassimoNome) {
        qsizetype taglio = OViSEPointcloud::kMassimoNome;
        while (taglio > 0 && (quint8(byte[taglio]) & 0xC0) == 0x80)
            --taglio;
        byte.truncate(taglio);
    }
    return byte;
}

} // namespace

bool OViSEPointcloud::saveCloudFile(const QString& fileName, QString* errore) const
{
    // Through a temporary file: the group's previous file stays until the new one is
    // complete.
    QSaveFile file(fileName);
    auto fallito = [&]() {
        std::fputs("Errore nell'apertura del file per la scrittura.\n", stderr);
        if (errore)
            *errore = file.errorString();
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fallito();

    const QByteArray nome = nomeUtf8(m_name);
    QByteArray testa;
    aggiungi<quint32>(testa, kMagicCldc);
    aggiungi<qint16>(testa, kVersioneCldc);
    aggiungi<qint16>(testa, qint16(nome.size()));
    testa.append(nome);
    testa.append(char(m_visibile ? 1 : 0));
    aggiungi<quint64>(testa, m_pointCount);
    bool ok = file.write(testa) == testa.size();
    const size_t n = size_t(m_pointCount);
    if (ok && n > 0)
        ok = scriviValori(file, m_points, n * 3);
    if (ok && m_colours) {
        ok = scriviValori(file, m_colours, n);
    } else if (ok) {
        // A group without colours still writes its N words: one neutral colour.
        const std::vector<quint32> neutri(std::min(n, kParoleNeutrePerVolta), kColoreNeutro);
        for (size_t scritti = 0; ok && scritti < n; scritti += neutri.size())
            ok = scriviValori(file, neutri.data(), std::min(neutri.size(), n - scritti));
    }
    if (!ok || !file.commit())
        return fallito();
    std::fputs("Point Cloud scritto con successo.\n", stdout);
    std::fflush(stdout);
    return true;
}

bool OViSEPointcloud::loadCloudFile(const QString& fileName, MainWindow* win)
{
    m_window = win;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qCDebug(logNuvole) << "Error: " << file.errorString();
        utility::alertMessage(TestiCldc::tr("Error to read file:%1").arg(fileName));
        return false;
    }
    auto danneggiato = [&]() {
        qCWarning(logNuvole) << "file di gruppo danneggiato" << fileName << "all'offset" << file.pos();
        utility::alertMessage(TestiCldc::tr("Il file di punti %1 è incompleto o danneggiato.").arg(fileName));
        return false;
    };

    quint32 magic = 0;
    if (!leggiValore(file, magic))
        return danneggiato();
    qCDebug(logNuvole) << "magic number" << kMagicCldc << magic;
    if (magic != kMagicCldc)
        return false;
    qint16 versione = 0;
    if (!leggiValore(file, versione))
        return danneggiato();
    QString nome = m_name;
    bool visibile = m_visibile;
    if (versione >= kVersioneConNome) {
        qint16 lunghezza = 0;
        if (!leggiValore(file, lunghezza) || lunghezza < 0)
            return danneggiato();
        const QByteArray byte = file.read(lunghezza);
        quint8 interruttore = 0;
        if (byte.size() != lunghezza || !leggiValore(file, interruttore))
            return danneggiato();
        nome = QString::fromUtf8(byte);
        visibile = interruttore != 0;
    }
    quint64 n = 0;
    if (!leggiValore(file, n))
        return danneggiato();
    // The count may claim no more points than the bytes left hold.
    const quint64 disponibili = quint64(std::max<qint64>(0, file.size() - file.pos())) / kBytePerPunto;
    if (n > disponibili || n > kMassimoPunti)
        return danneggiato();

    std::unique_ptr<float[]> punti(n ? new float[n * 3] : nullptr);
    std::unique_ptr<quint32[]> colori(n ? new quint32[n] : nullptr);
    preparaPagine(punti.get(), size_t(n) * 3 * sizeof(float));
    preparaPagine(colori.get(), size_t(n) * sizeof(quint32));
    if (n && (!leggiValori(file, punti.get(), size_t(n) * 3) || !leggiValori(file, colori.get(), size_t(n))))
        return danneggiato();
    // Written from a group without colours: it reads back as one.
    if (n && std::all_of(colori.get(), colori.get() + n, [](quint32 c) { return c == kColoreNeutro; }))
        colori.reset();

    liberaArray();
    m_points = punti.release();
    m_colours = colori.release();
    m_pointCount = m_displayCount = n;
    m_flags = BitArray(qint32(n));
    m_name = nome;
    m_visibile = visibile;
    return true;
}
