// A small LAS 1.2 file built byte by byte for the import's tests: point format 2 (colours
// at byte 20) or another of 26-byte records, scale 0.01 on every axis, offset 0, header
// bounds all 0 so that the box comes from the points.
#ifndef FILELASPROVA_H
#define FILELASPROVA_H

#include <QByteArray>
#include <QList>
#include <QtEndian>

#include <array>
#include <cstring>

namespace tavemtest {

template <typename T>
void mettiLe(QByteArray& dati, int posizione, T valore)
{
    const T le = qToLittleEndian(valore);
    std::memcpy(dati.data() + posizione, &le, sizeof le);
}

// Each point: x, y, z in hundredths, then red, green, blue.
inline QByteArray fileLasProva(const QList<std::array<qint32, 6>>& punti, quint8 formato = 2)
{
    constexpr int kIntestazione = 227;
    constexpr int kRecord = 26;
    QByteArray h(kIntestazione, '\0');
    std::memcpy(h.data(), "LASF", 4);
    h[24] = 1;
    h[25] = 2;
    mettiLe<quint16>(h, 94, kIntestazione);
    mettiLe<quint32>(h, 96, kIntestazione);
    h[104] = char(formato);
    mettiLe<quint16>(h, 105, kRecord);
    mettiLe<quint32>(h, 107, quint32(punti.size()));
    for (int i = 0; i < 3; ++i)
        mettiLe<double>(h, 131 + 8 * i, 0.01);
    for (const auto& p : punti) {
        QByteArray r(kRecord, '\0');
        for (int i = 0; i < 3; ++i)
            mettiLe<qint32>(r, 4 * i, p[size_t(i)]);
        for (int i = 0; i < 3; ++i)
            mettiLe<quint16>(r, 20 + 2 * i, quint16(p[size_t(3 + i)]));
        h += r;
    }
    return h;
}

} // namespace tavemtest

#endif // FILELASPROVA_H
