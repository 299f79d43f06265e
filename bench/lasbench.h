// LAS 1.2 files of format-3 records (coordinates in metres, scale 0.001, each point with
// its own colour), written block by block: a grid at the size of a real survey for the
// point-cloud benchmarks, or any points a test lays out, with the header holding their
// true bounds.
#ifndef LASBENCH_H
#define LASBENCH_H

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace lasBench {

constexpr int kRecordFormato3 = 34;
constexpr int kIntestazione12 = 227;
constexpr int kPuntiPerBlocco = 1 << 16;
constexpr quint32 kPuntiPerRiga = 10000;
constexpr qint32 kPassoGriglia = 10;   // units of 0.001 m
constexpr quint32 kQuote = 997;
constexpr double kScala = 0.001;

// One record: x, y, z in thousandths of a metre, then red, green, blue.
struct PuntoLas {
    qint32 x = 0, y = 0, z = 0;
    quint16 rosso = 0, verde = 0, blu = 0;
};

template <typename T>
void metti(char* dati, T valore)
{
    const T le = qToLittleEndian(valore);
    std::memcpy(dati, &le, sizeof le);
}

// `n` records, the i-th given by `punto`; the header's bounds are `minimi` and `massimi`
// (metres, x y z).
inline bool scriviRecord(const QString& percorso, quint32 n, const double minimi[3], const double massimi[3],
                         const std::function<PuntoLas(quint32)>& punto)
{
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray h(kIntestazione12, '\0');
    char* d = h.data();
    std::memcpy(d, "LASF", 4);
    d[24] = 1;
    d[25] = 2;
    metti<quint16>(d + 94, kIntestazione12);
    metti<quint32>(d + 96, kIntestazione12);
    d[104] = 3;
    metti<quint16>(d + 105, kRecordFormato3);
    metti<quint32>(d + 107, n);
    for (int i = 0; i < 3; ++i)
        metti<double>(d + 131 + 8 * i, kScala);
    for (int i = 0; i < 3; ++i) {
        metti<double>(d + 179 + 16 * i, massimi[i]);
        metti<double>(d + 187 + 16 * i, minimi[i]);
    }
    if (file.write(h) != h.size())
        return false;
    QByteArray blocco;
    for (quint32 inizio = 0; inizio < n; inizio += kPuntiPerBlocco) {
        const quint32 quanti = std::min<quint32>(kPuntiPerBlocco, n - inizio);
        blocco.fill('\0', qsizetype(quanti) * kRecordFormato3);
        for (quint32 k = 0; k < quanti; ++k) {
            const PuntoLas p = punto(inizio + k);
            char* r = blocco.data() + qsizetype(k) * kRecordFormato3;
            metti<qint32>(r, p.x);
            metti<qint32>(r + 4, p.y);
            metti<qint32>(r + 8, p.z);
            metti<quint16>(r + 28, p.rosso);
            metti<quint16>(r + 30, p.verde);
            metti<quint16>(r + 32, p.blu);
        }
        if (file.write(blocco) != blocco.size())
            return false;
    }
    return true;
}

// The benchmarks' grid: `n` points 1 cm apart in rows of 10,000, heights cycling.
inline bool scrivi(const QString& percorso, quint32 n)
{
    // Maximum and minimum of x, y and z, as the grid spans them.
    const quint32 righe = n ? (n - 1) / kPuntiPerRiga : 0;
    const double minimi[3] = {0, 0, 0};
    const double massimi[3] = {double(std::min(n, kPuntiPerRiga) - (n ? 1 : 0)) * kPassoGriglia * kScala,
                               double(righe) * kPassoGriglia * kScala, double(kQuote - 1) * kScala};
    return scriviRecord(percorso, n, minimi, massimi, [](quint32 i) {
        PuntoLas p;
        p.x = qint32(i % kPuntiPerRiga) * kPassoGriglia;
        p.y = qint32(i / kPuntiPerRiga) * kPassoGriglia;
        p.z = qint32(i % kQuote);
        p.rosso = quint16(i);
        p.verde = quint16(i >> 3);
        p.blu = quint16(i >> 7);
        return p;
    });
}

// The given points, the header bounding them.
inline bool scriviPunti(const QString& percorso, const std::vector<PuntoLas>& punti)
{
    double minimi[3] = {0, 0, 0};
    double massimi[3] = {0, 0, 0};
    for (size_t i = 0; i < punti.size(); ++i) {
        const qint32 c[3] = {punti[i].x, punti[i].y, punti[i].z};
        for (int k = 0; k < 3; ++k) {
            const double v = c[k] * kScala;
            minimi[k] = i ? std::min(minimi[k], v) : v;
            massimi[k] = i ? std::max(massimi[k], v) : v;
        }
    }
    return scriviRecord(percorso, quint32(punti.size()), minimi, massimi,
                        [&punti](quint32 i) { return punti[i]; });
}

} // namespace lasBench

#endif // LASBENCH_H
