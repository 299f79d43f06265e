// Guards for readers of stored records: records carry no length, so a damaged count
// must be caught before it drives an allocation or desynchronises the stream.
#ifndef LETTURAFLUSSO_H
#define LETTURAFLUSSO_H

#include <QDataStream>
#include <QString>

#include "core/globaliunit.h"

namespace letturaFlusso {

// Marks the stream as damaged and says why; the reader then stops.
void segnalaDanno(QDataStream& stream, const QString& motivo);

// Reads a QString whose stored length fits in what the stream still holds; a larger
// length marks the stream as damaged and leaves `testo` untouched.
bool leggiStringa(QDataStream& stream, QString& testo);

}

#endif // LETTURAFLUSSO_H
