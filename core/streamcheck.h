// Count guards for record readers: a count read off a stream is checked against the
// bytes the stream still holds before anything is allocated or looped over, so a
// damaged record fails with a clear message instead of a crash or a giant allocation.
// Damage is reported the one way letturaflusso.h does.
#ifndef STREAMCHECK_H
#define STREAMCHECK_H

#include <QDataStream>
#include <QList>

#include "core/globaliunit.h"

namespace streamcheck {

// Smallest stream size of the values the records list (stream version 19).
constexpr qint64 kByteBool = 1;
constexpr qint64 kByteInt16 = 2;
constexpr qint64 kByteInt32 = 4;
constexpr qint64 kByteDouble = 8;
constexpr qint64 kByteString = 4;  // a null or empty string is its length alone
constexpr qint64 kByteColore = 11; // colour kind byte, alpha and four components
constexpr qint64 kBytePunto = 2 * kByteDouble; // a QPointF

// True when `count` items of at least `byteMinimi` bytes each can still follow;
// otherwise marks the stream damaged with a message naming `cosa`.
bool conteggioPlausibile(QDataStream& in, qint64 count, qint64 byteMinimi, const char* cosa);

// Reads a qint32 count and checks it as above.
bool leggiConteggio(QDataStream& in, qint64 byteMinimi, int& count, const char* cosa);

// Reads a list written as `out << list` (a 32-bit count, then the items), checking the
// count before reading; `lista` is replaced only when the whole list was read.
template <typename T>
bool leggiLista(QDataStream& in, QList<T>& lista, qint64 byteMinimi, const char* cosa)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || !conteggioPlausibile(in, count, byteMinimi, cosa))
        return false;
    QList<T> letta;
    letta.reserve(qsizetype(count));
    for (quint32 i = 0; i < count; ++i) {
        T valore;
        in >> valore;
        if (in.status() != QDataStream::Ok)
            return false;
        letta.append(valore);
    }
    lista = letta;
    return true;
}

}

#endif // STREAMCHECK_H
