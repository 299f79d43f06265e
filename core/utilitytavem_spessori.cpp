// The toolbox's lookups in the line-thickness table.
#include "core/utilitytavem.h"

#include "core/globaliunit.h"
#include "styles/cspessorelinee.h"

#include <QPen>
#include <QtMath>

namespace {
// Pen widths this close to 0 are taken as 0.
constexpr qreal kLarghezzaNulla = 1e-12;

// The first entry whose width lies within eps of `larghezza`, else the nearest one (the
// first of equally near ones); -1 for a null or empty table. Null entries are skipped.
template <typename Larghezza>
int indiceSpessore(qreal larghezza, QVector<CSpessoreLinee*>* list, qreal eps, Larghezza larghezzaVoce)
{
    if (!list || list->isEmpty())
        return -1;
    if (qAbs(larghezza) <= kLarghezzaNulla)
        larghezza = 0;
    int migliore = -1;
    qreal distanzaMigliore = 0;
    for (int i = 0; i < list->size(); ++i) {
        const CSpessoreLinee* spessore = list->at(i);
        if (!spessore)
            continue;
        const qreal distanza = qAbs(larghezza - larghezzaVoce(*spessore));
        if (distanza <= eps)
            return i;
        if (migliore < 0 || distanza < distanzaMigliore) {
            migliore = i;
            distanzaMigliore = distanza;
        }
    }
    return migliore;
}
}

int utility::indexFromPen(const QPen& pen, QVector<CSpessoreLinee*>* list, qreal k, qreal eps)
{
    return indiceSpessore(pen.widthF(), list, eps, [k](const CSpessoreLinee& s) { return s.spessorePixel() * k; });
}

int utility::indexFromMM(qreal spmm, QVector<CSpessoreLinee*>* listSpessorePenne, qreal eps)
{
    return indiceSpessore(spmm, listSpessorePenne, eps, [](const CSpessoreLinee& s) { return s.HPGL2Spess(); });
}
