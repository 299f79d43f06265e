// Integer rectangles of areas that may reach past the int range: an arc through three
// nearly aligned points has a radius of millions of kilometres, and its bounds, or the
// change region it reports, mapped to pixels, do not fit an int. They are kept to a range
// that still holds any view and leaves room for the margins added after; an area that is
// not finite gives an empty rectangle.
#ifndef RETTANGOLOINTERO_H
#define RETTANGOLOINTERO_H

#include <QRect>
#include <QRectF>

namespace rettangoloIntero {

// As QRectF::toRect() and QRectF::toAlignedRect(), of the part within the range.
QRect arrotondato(const QRectF& area);
QRect allineato(const QRectF& area);

} // namespace rettangoloIntero

#endif
