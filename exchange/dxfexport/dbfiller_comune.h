// What the filler's files share: the length factor, the colour rule, the pen thickness
// of a table index and the text handed to the drawing database.
#ifndef DBFILLER_COMUNE_H
#define DBFILLER_COMUNE_H

#include "platform/drawingdb/odcmcolor.h"
#include "platform/drawingdb/odstring.h"

#include <QColor>
#include <QString>

class MainWindow;

namespace dbfiller {

// Index 7 of the drawing's palette shows black on a light background and white on a
// dark one, so black pens go out as that index rather than as a true black.
constexpr int kIndiceNero = 7;
// The entry of the thickness table that stands in for an index outside it.
constexpr int kSpessoreRiserva = 1;

// Drawing units per scene centimetre: the length formatter's factor.
double fattoreDisegno(MainWindow* win);
// The code by which a drawing file names the unit `fattoreDisegno` writes in (4
// millimetres, 5 centimetres, 6 metres, 7 kilometres, 1 inches, 2 feet), 0 for the
// user's own unit, which no code names; and whether that unit is metric.
int codiceUnitaDisegno(MainWindow* win);
bool unitaDisegnoMetrica(MainWindow* win);
// Black (red, green and blue all 0) as index 7, any other colour as its true colour.
OdCmColor coloreDisegno(const QColor& colore);
// The pen thickness in millimetres of entry `indice` of the thickness table; an index
// outside it takes the fallback entry, a table without that entry its first one, an
// empty table 0.
double spessoreMm(MainWindow* win, int indice);
// The text as the drawing database stores it.
OdString testoDisegno(const QString& testo);

} // namespace dbfiller

#endif // DBFILLER_COMUNE_H
