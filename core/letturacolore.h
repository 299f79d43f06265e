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

// The same inside a chain of reads: `in >> a >> letturaColore::campo(colore) >> b`.
struct Campo
{
    QColor& colore;
};
inline Campo campo(QColor& colore)
{
    return Campo{colore};
}
inline QDataStream& operator>>(QDataStream& in, Campo campo)
{
    leggi(in, campo.colore);
    return in;
}

}

#endif // LETTURACOLORE_H
