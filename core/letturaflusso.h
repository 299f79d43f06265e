// Guards for readers of stored records: records carry no length, so a damaged count
// must be caught before it drives an allocation or desynchronises the stream.
#ifndef LETTURAFLUSSO_H
#define LETTURAFLUSSO_H

#include <QDataStream>
#include <QString>
#include <QTransform>

#include "core/globaliunit.h"

class QDebug;

namespace letturaFlusso {

// Where a reader stopped, for its damage line: written as "at byte N", the position in
// the stream's device ("at an unknown byte" for a stream without one).
struct Posizione
{
    qint64 byte = -1;
};
Posizione posizione(const QDataStream& stream);
QDebug operator<<(QDebug debug, Posizione posizione);

// Marks the stream as damaged and says why and where; the reader then stops.
void segnalaDanno(QDataStream& stream, const QString& motivo);

// Reads a transform of an element on the plan: one that is not affine (a perspective,
// which maps a rectangle to any number of points) or holds a non-number marks the
// stream as damaged; no command of the program makes either.
bool leggiTrasformazionePiana(QDataStream& stream, QTransform& trasformazione);

// Reads a QString whose stored length fits in what the stream still holds; a larger
// length marks the stream as damaged and leaves `testo` untouched.
bool leggiStringa(QDataStream& stream, QString& testo);

}

#endif // LETTURAFLUSSO_H
