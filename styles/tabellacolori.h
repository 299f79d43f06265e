// The colour table file: a count, then each entry's name and colour. The same body is the
// user's default table read at start, the one the colour dialog saves, and the exchange
// files the dialog exports and imports.
#ifndef TABELLACOLORI_H
#define TABELLACOLORI_H

#include <QColor>
#include <QString>
#include <QVector>

#include "core/globaliunit.h"

class QDataStream;

namespace tabellaColori {

// Reads a table into `colori` and `nomi`, which are replaced only when every entry was
// read. A count that is not positive or more than the bytes left can hold, a short entry
// or a colour of unknown kind marks the stream damaged and changes nothing: a table is
// never empty.
bool leggi(QDataStream& in, QVector<QColor>& colori, QVector<QString>& nomi);

// Writes the entries in order; `colori` and `nomi` have the same length.
void scrivi(QDataStream& out, const QVector<QColor>& colori, const QVector<QString>& nomi);

}

#endif // TABELLACOLORI_H
