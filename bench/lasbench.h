// A LAS file at the size of a real survey for the point-cloud benchmarks: a 1.2 header
// with the points' true bounds and `n` format-3 records on a grid 1 cm apart (coordinates
// in metres, scale 0.001), each with its own colour, written block by block.
#ifndef LASBENCH_H
#define LASBENCH_H

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace lasBench {

constexpr int kRecordFormato3 = 34;
constexpr int kIntestazione12 = 227;
constexpr int kPuntiPerBlocco = 1 << 16;
constexpr quint32 kPuntiPerRiga = 10000;
constexpr qint32 kPassoGriglia = 10;   // units of 0.001 m
constexpr quint32 kQuote = 997;
constexpr double kScala = 0.001;

template <typename T>
void metti(char* dati, T valore)
{
    const T le = qToLittleEndian(valore);
    std::memcpy(dati, &le, sizeof le);
}

inline bool scrivi(const QString& percorso, quint32 n)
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
    // Maximum and minimum of x, y and z, as the grid spans them.
    const quint32 righe = n ? (n - 1) / kPuntiPerRiga : 0;
    const double massimi[3] = {double(std::min(n, kPuntiPerRiga) - (n ? 1 : 0)) * kPassoGriglia * kScala,
                               double(righe) * kPassoGriglia * kScala, double(kQuote - 1) * kScala};
    for (int i = 0; i < 3; ++i)
        metti<double>(d + 179 + 16 * i, massimi[i]);
    if (file.write(h) != h.size())
        return false;
    QByteArray blocco;
    for (quint32 inizio = 0; inizio < n; inizio += kPuntiPerBlocco) {
        const quint32 quanti = std::min<quint32>(kPuntiPerBlocco, n - inizio);
        blocco.fill('\0', qsizetype(quanti) * kRecordFormato3);
        for (quint32 k = 0; k < quanti; ++k) {
            const quint32 i = inizio + k;
            char* r = blocco.data() + qsizetype(k) * kRecordFormato3;
            metti<qint32>(r, qint32(i % kPuntiPerRiga) * kPassoGriglia);
            metti<qint32>(r + 4, qint32(i / kPuntiPerRiga) * kPassoGriglia);
            metti<qint32>(r + 8, qint32(i % kQuote));
            metti<quint16>(r + 28, quint16(i));
            metti<quint16>(r + 30, quint16(i >> 3));
            metti<quint16>(r + 32, quint16(i >> 7));
        }
        if (file.write(blocco) != blocco.size())
            return false;
    }
    return true;
}

} // namespace lasBench

#endif // LASBENCH_H
