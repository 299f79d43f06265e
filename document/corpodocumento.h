// What the bodies of documents, floor files and library objects share: the stream
// check after each block, the material table's first stored entry, and the smallest
// style records, which bound the counts read.
#ifndef CORPODOCUMENTO_H
#define CORPODOCUMENTO_H

#include <QDataStream>

#include "core/streamcheck.h"

// Entry 0 of the material table is the no-material slot, never stored.
constexpr int kPrimoMateriale = 1;

constexpr qint64 kByteMinimiTipoLinea = streamcheck::kByteString + streamcheck::kByteInt32;
constexpr qint64 kByteMinimiMateriale = streamcheck::kByteInt32 + 3 * streamcheck::kByteColore
                                        + streamcheck::kByteString + 2 * streamcheck::kByteDouble
                                        + streamcheck::kByteBool;

inline bool ok(const QDataStream& s)
{
    return s.status() == QDataStream::Ok;
}

#endif // CORPODOCUMENTO_H
