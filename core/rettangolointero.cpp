#include "core/rettangolointero.h"

#include <QtNumeric>

namespace rettangoloIntero {
namespace {
constexpr qreal kLimite = 1 << 29;

bool entroIlLimite(const QRectF& area, QRectF& entro)
{
    static const QRectF kEntro(-kLimite, -kLimite, 2 * kLimite, 2 * kLimite);
    if (!qIsFinite(area.left()) || !qIsFinite(area.top()) || !qIsFinite(area.width()) || !qIsFinite(area.height()))
        return false;
    entro = area.normalized().intersected(kEntro);
    return true;
}
} // namespace

QRect arrotondato(const QRectF& area)
{
    QRectF entro;
    return entroIlLimite(area, entro) ? entro.toRect() : QRect();
}

QRect allineato(const QRectF& area)
{
    QRectF entro;
    return entroIlLimite(area, entro) ? entro.toAlignedRect() : QRect();
}

} // namespace rettangoloIntero
