// The toolbox's lookups in the line-thickness table.
#include "core/utilitytavem.h"

#include "core/globaliunit.h"
#include "styles/cspessorelinee.h"

#include <QPen>
#include <QtMath>

namespace {
// Pen widths this close to 0 are taken as 0.
constexpr qreal kLarghezzaNulla = 1e-12;
}

int utility::indexFromPen(const QPen& pen, QVector<CSpessoreLinee*>* list, qreal k, qreal eps)
{
    if (!list || list->isEmpty())
        return -1;
    qreal larghezza = pen.widthF();
    if (qAbs(larghezza) <= kLarghezzaNulla)
        larghezza = 0;
    int migliore = -1;
    qreal distanzaMigliore = 0;
    for (int i = 0; i < list->size(); ++i) {
        const CSpessoreLinee* spessore = list->at(i);
        if (!spessore)
            continue;
        const qreal distanza = qAbs(larghezza - spessore->spessorePixel() * k);
        if (distanza <= eps)
            return i;
        if (migliore < 0 || distanza < distanzaMigliore) {
            migliore = i;
            distanzaMigliore = distanza;
        }
    }
    return migliore;
}
