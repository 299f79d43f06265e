// Guarded reads of Qt drawing values inside stored records. Qt's own readers trust the
// counts they find: a pen's dash pattern and a gradient's stops reserve room for their count
// before reading them, a brush keeps a style byte that names no style,
// and a painter path appends one element per count even past the end of the data and
// asserts on unknown element kinds. These check the stored bytes first (without
// consuming them) and then let Qt read the value, so a value that passes is read exactly
// as Qt writes it. Damage is reported the one way letturaflusso.h does.
#ifndef LETTURAGRAFICA_H
#define LETTURAGRAFICA_H

#include <QBrush>
#include <QDataStream>
#include <QFont>
#include <QPainterPath>
#include <QPen>

#include "core/globaliunit.h"

namespace letturaGrafica {

// Reads a pen. Pens of this program carry a plain colour brush; a pen whose brush is a
// texture or a gradient, or whose dash count exceeds the bytes left, marks the stream
// damaged and leaves `penna` untouched.
bool leggiPenna(QDataStream& in, QPen& penna);

// A pen equal to `penna` that shares its data with an equal pen given lately: the elements
// of a drawing use a few pens, and each one read holds its own pen and brush data
// otherwise (about 200 bytes an element).
QPen pennaCondivisa(const QPen& penna);

// Reads a brush: a pattern, a gradient or a texture. A brush whose style byte names no
// style, or whose gradient announces more stops than the bytes left hold, marks the
// stream damaged and leaves `pennello` untouched (Qt's reader would keep the unknown
// style, or reserve room for every announced stop).
bool leggiPennello(QDataStream& in, QBrush& pennello);

// Reads a font whose names (family, style, the list of families) each fit in the
// bytes left; otherwise marks the stream damaged and leaves `carattere` untouched (Qt's
// reader makes room for a name's announced length before reading it).
bool leggiCarattere(QDataStream& in, QFont& carattere);

// Reads a painter path whose element count fits in the bytes left and whose elements
// form a valid path (a move first, each curve followed by its two control points, the
// current start inside the path, a known fill rule); otherwise marks the stream damaged
// and leaves `percorso` untouched.
bool leggiPercorso(QDataStream& in, QPainterPath& percorso);

}

#endif // LETTURAGRAFICA_H
