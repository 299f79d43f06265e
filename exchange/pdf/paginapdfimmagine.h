// A page of a PDF placed on the current floor as a picture at its real size for the
// reference scale of the drawing on the page, as one undoable addition. The drop on the
// plan and the command that opens a PDF as a picture both place it this way.
#ifndef PAGINAPDFIMMAGINE_H
#define PAGINAPDFIMMAGINE_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odtipiinteri.h"

#include <QPointF>
#include <QString>

#include <optional>

class CTipoPixmapRec;
class MainWindow;

// What the PDF options ask of a page placed as a picture.
struct OpzioniPaginaPdf {
    int pagina = 1;
    OdUInt16 dpi = 150;
    // The drawing on the page is at 1 to this.
    double scalaRiferimento = 100;
    // The white of the page stays opaque; otherwise it becomes transparent.
    bool sfondoOpaco = false;
};

// The options dialog, opened on resolution 150, scale 100, page 1; nothing when cancelled.
std::optional<OpzioniPaginaPdf> chiediOpzioniPaginaPdf(MainWindow* win);

// The page rendered and placed with its top-left corner at `puntoScena`, selected, and
// pushed as "Aggiungi"; `deseleziona` is the addition's clearing of the selection. Null
// when nothing could be placed: the user has been told why.
CTipoPixmapRec* posaPaginaPdf(MainWindow* win, const QString& percorso, const OpzioniPaginaPdf& opzioni,
                              QPointF puntoScena, bool deseleziona);

// The options asked, then the page placed; null when cancelled or nothing was placed.
CTipoPixmapRec* inserisciPaginaPdf(MainWindow* win, const QString& percorso, QPointF puntoScena,
                                   bool deseleziona);

#endif // PAGINAPDFIMMAGINE_H
