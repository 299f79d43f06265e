// Every picture that becomes an image element of the plan (a paste, an opened file, a PDF
// page, a snapshot, a drop, a cut-out, a deformation, a cloud's picture, an import) is made
// here, so that each new image belongs to its document, can be picked and moved, and gets
// its scale, grips and measure labels the same way.
#ifndef NUOVAIMMAGINE_H
#define NUOVAIMMAGINE_H

#include <QtGlobal>

class CTipoPixmapRec;
class MainWindow;
class QGraphicsItem;
class QPixmap;

namespace nuovaImmagine {

// A new image of `immagine` on `piano` (a floor or a group), of `win`'s document, that can
// be picked and moved; the caller gives it its transform, and its grips and labels once it
// has its final size.
CTipoPixmapRec* crea(const QPixmap& immagine, QGraphicsItem* piano, MainWindow* win);

// Pictures shown at a size of their own are resampled smoothly.
enum class Campionamento { Rapido, Levigato };

// The same, drawn at `scala` scene centimetres a pixel along both sides (kept as its initial
// scale), with its grips and measure labels.
CTipoPixmapRec* creaInScala(const QPixmap& immagine, QGraphicsItem* piano, MainWindow* win, qreal scala,
                            Campionamento campionamento);

} // namespace nuovaImmagine

#endif // NUOVAIMMAGINE_H
