// The measure texts that the window's command writes beside the elements: a text copied
// from the window's default text, holding one quantity and its unit, centred on a point.
#ifndef TESTOMISURE_H
#define TESTOMISURE_H

#include <QPointF>
#include <QString>

class QGraphicsItem;
class CTipiElementi;
class CTipoTxtRec;
class MainWindow;
class MyFormatter;

namespace testoMisure {

// The quantity a measure text shows and how it is written.
enum class Grandezza { lunghezza, area, volume };

// "value unit" in the window's formatter of that quantity.
QString testo(const MyFormatter& formato, Grandezza grandezza, qreal valore);

// The window whose formatters write the take-off text of `elemento`, of take-off kind
// `tipo`; null for an element counted by number (it gets no text) and, with a warning
// naming `chi`, for an element of no window.
MainWindow* finestraDelComputo(CTipiElementi& elemento, int tipo, const char* chi);

// What a shape that may stand for a solid measures, in scene units, for its take-off
// text, in this order: the length, the perimeter and area of its base, its top, its
// sides, its volume.
struct MisureSolido {
    qreal lunghezza = 0, perimetro = 0, area = 0, superiore = 0, laterale = 0, volume = 0;
};

// The text of take-off kind `tipo` (a kind that measures) in the formatters of `win`:
// both surfaces and the total are the sides and the base, the kinds not named the base.
QString testoComputo(MainWindow& win, int tipo, const MisureSolido& misure);

// A new text under `padre`, copied from the window's default text, with `testo`, at the
// size measure texts have on screen, centred on the scene point `centro`; selectable and
// movable, not editable in place. Null, with a warning naming `chi`, when the element has
// no window, the window no default text or no screen resolution. No undo entry: the
// window's command deals with the new texts.
CTipoTxtRec* crea(CTipiElementi* elemento, QGraphicsItem* padre, const QString& testo, QPointF centro,
                  const char* chi);

} // namespace testoMisure

#endif // TESTOMISURE_H
