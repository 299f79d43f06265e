// The data of a PLY file checked before the model library reads them. The library makes
// room for each list by the count it reads in front of it, before it reads an item: a
// damaged count (a wrong byte, a line cut short) would have it reserve gigabytes. Every
// list's count is checked here against what the file holds, along the layout the
// library itself follows.
#ifndef CORPOPLY_H
#define CORPOPLY_H

#include "exchange/modelli3d/intestazioneply.h"

#include <QByteArray>
#include <QString>

// Empty when every list in `file` (the whole file, whose sound header is `intestazione`)
// holds the items its count declares; otherwise why the file is refused.
QString difettoDatiPly(const IntestazionePly& intestazione, const QByteArray& file);

#endif // CORPOPLY_H
