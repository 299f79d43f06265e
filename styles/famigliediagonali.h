// The line families of a diagonal-lines fill as the style previews draw them: each family
// with its spacing, shift and dashes at a given number of pixels per centimetre, in the
// family's colour, clipped to a polygon. The previews differ only in their scales and in
// how wide they draw a family's pen.
#ifndef FAMIGLIEDIAGONALI_H
#define FAMIGLIEDIAGONALI_H

#include "core/globaliunit.h"

#include <QPolygonF>
#include <QVector>

class CTipoDiagonaleFill;
class MainWindow;
class QPainter;

namespace famiglieDiagonali {

// The scale of the previews that look the same on every screen: 110 dots per inch.
constexpr qreal kPuntiPerCmFissi = 110 / kCmPerPollice;

// How wide a family is drawn: its thickness index read as pixels (the small pickers), or
// the thickness table's width at the window's resolution (the editor's preview).
enum class Larghezza { Indice, Tabella };

struct Scale {
    qreal passo = 0;        // pixels per centimetre of the spacing and the shift
    qreal trattini = 0;     // pixels per centimetre of the dashes
    Larghezza larghezza = Larghezza::Indice;
};

// Draws every family of `fill` into `poligono`, starting from the painter's pen (caps,
// joins) and leaving the painter's pen as it found it. Line types and thicknesses are
// read from `win`; without one, or for an index past its tables, a family is drawn solid
// and, with table widths, one pixel wide.
void disegna(QPainter& painter, const QPolygonF& poligono, const CTipoDiagonaleFill& fill, const MainWindow* win,
             const Scale& scale);

// The corners of a rectangle in the order the hatching wants them: top-left, top-right,
// bottom-right, bottom-left.
QPolygonF angoli(const QRectF& rettangolo);

}

#endif // FAMIGLIEDIAGONALI_H
