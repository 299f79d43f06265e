// The measure texts that the window's command writes beside the elements: a text copied
// from the window's default text, holding one quantity and its unit, centred on a point.
#ifndef TESTOMISURE_H
#define TESTOMISURE_H

#include <QPointF>
#include <QString>

class QGraphicsItem;
class CTipiElementi;
class CTipoTxtRec;
class MyFormatter;

namespace testoMisure {

// The quantity a measure text shows and how it is written.
enum class Grandezza { lunghezza, area, volume };

// "value unit" in the window's formatter of that quantity.
QString testo(const MyFormatter& formato, Grandezza grandezza, qreal valore);

// A new text under `padre`, copied from the window's default text, with `testo`, at the
// size measure texts have on screen, centred on the scene point `centro`; selectable and
// movable, not editable in place. Null, with a warning naming `chi`, when the element has
// no window, the window no default text or no screen resolution. No undo entry: the
// window's command deals with the new texts.
CTipoTxtRec* crea(CTipiElementi* elemento, QGraphicsItem* padre, const QString& testo, QPointF centro,
                  const char* chi);

} // namespace testoMisure

#endif // TESTOMISURE_H
