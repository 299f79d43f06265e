// Guarded read of a colour inside a stored record. Qt's reader takes the colour's kind
// byte as it comes, so a damaged byte becomes a kind that does not exist, which any later
// use of the colour reads as an invalid value. Here the kind is checked first.
#ifndef LETTURACOLORE_H
#define LETTURACOLORE_H

#include <QColor>
#include <QDataStream>

namespace letturaColore {

// Reads a colour written as `out << colour`. A kind byte Qt does not know, or a record
// cut short, marks the stream damaged and leaves `colore` untouched.
bool leggi(QDataStream& in, QColor& colore);

}

#endif // LETTURACOLORE_H
