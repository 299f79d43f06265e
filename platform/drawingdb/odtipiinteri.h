// The toolkit's integer types of a fixed width, for the values its calls take as such.
#ifndef ODTIPIINTERI_H
#define ODTIPIINTERI_H

#include <QtGlobal>

using OdUInt16 = quint16;

#endif // ODTIPIINTERI_H
