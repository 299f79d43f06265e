// How large a picture the program makes of its own drawing may be, and what the user is
// told past that: a resolution typed by mistake must not take the machine's memory.
#ifndef LIMITEIMMAGINI_H
#define LIMITEIMMAGINI_H

#include <QCoreApplication>
#include <QString>

namespace limiteImmagini {

constexpr int kBytePerPixel = 4;
// The largest picture, in bytes: half a gibibyte.
constexpr qint64 kByteMassimi = qint64(1) << 29;
constexpr double kBytePerGibibyte = double(qint64(1) << 30);
// The background taken out of such a picture, per channel.
constexpr int kTolleranzaSfondo = 1;

// The gibibytes a picture of these pixels needs.
inline double gibibyte(qint64 larghezza, qint64 altezza)
{
    return double(larghezza) * double(altezza) * kBytePerPixel / kBytePerGibibyte;
}

// Compared in double: sides of any size cannot overflow the product.
inline bool troppoGrande(qint64 larghezza, qint64 altezza)
{
    return double(larghezza) * double(altezza) * kBytePerPixel > double(kByteMassimi);
}

inline QString messaggioTroppoGrande(double gibibyteRichiesti)
{
    return QCoreApplication::translate("utility", "Errore: L'immagine supererebbe il limite di %1 GB (ne servirebbero %2 GB).")
        .arg(kByteMassimi / kBytePerGibibyte)
        .arg(gibibyteRichiesti, 0, 'f', 2);
}

}

#endif // LIMITEIMMAGINI_H
