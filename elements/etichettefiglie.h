// The measure labels an element carries as child items, found and refreshed in one pass.
#ifndef ETICHETTEFIGLIE_H
#define ETICHETTEFIGLIE_H

#include <functional>

class LabelGraphics;
class QGraphicsItem;

// Hands each label among `item`'s children to `imposta`; false when it has none, so that
// the caller builds them.
bool impostaEtichetteFiglie(const QGraphicsItem* item, const std::function<void(LabelGraphics*)>& imposta);

#endif // ETICHETTEFIGLIE_H
