#include "core/nonstampato.h"

#include "core/globaliunit.h"

#include <QPainter>
#include <QPen>
#include <QRectF>

namespace nonStampato {

void disegnaCornice(QPainter* painter, const QRectF& riquadro)
{
    QPen cornice(coloreNonInStampa, spessoreNonInSTampa, stileNonInStampa);
    cornice.setCosmetic(true);
    painter->setPen(cornice);
    painter->setBrush(Qt::NoBrush);
    painter->setOpacity(1);
    painter->drawRect(riquadro);
}

}
