// Lists of texts read off a stream: Qt's own list reader takes the count and every
// text length at their word, so a damaged record could make it reserve gigabytes.
#ifndef LETTURATESTI_H
#define LETTURATESTI_H

#include <QDataStream>
#include <QList>
#include <QString>

#include "core/globaliunit.h"

namespace letturaTesti {

// Reads a list written as `out << lista`, checking the count against the bytes left and
// each text's length before it is read; `lista` is replaced only when all of it was read.
bool leggiLista(QDataStream& in, QList<QString>& lista, const char* cosa);

}

#endif // LETTURATESTI_H
