// The measure labels an element carries as child items, found and refreshed in one pass.
#ifndef ETICHETTEFIGLIE_H
#define ETICHETTEFIGLIE_H

#include <QList>

#include <functional>

class LabelGraphics;
class QGraphicsItem;

// The labels among `item`'s children, in child order; none are made here (an element's
// own CTipiElementi::etichette() makes them when it has none yet).
QList<LabelGraphics*> etichetteFiglie(const QGraphicsItem* item);

// Hands each label among `item`'s children to `imposta`; false when it has none, so that
// the caller builds them.
bool impostaEtichetteFiglie(const QGraphicsItem* item, const std::function<void(LabelGraphics*)>& imposta);

#endif // ETICHETTEFIGLIE_H
