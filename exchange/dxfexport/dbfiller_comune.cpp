/*
 * Turns the window's settings into the values a drawing needs: length factor and unit code from
 * its length formatter, pen thickness from its thickness table. Colour and text conversion need no
 * window. Nothing is kept between calls, and the functions that take a window accept a null one.
 */
#include "exchange/dxfexport/dbfiller_comune.h"

#include "app/mainwindow.h"
#include "platform/drawingdb/oddb.h"
#include "styles/cspessorelinee.h"

namespace dbfiller {

double fattoreDisegno(MainWindow* win)
{
    return win ? win->FormatLunghezza().fattoreConversione() : 1.0;
}

int codiceUnitaDisegno(MainWindow* win)
{
    if (!win)
        return OdDb::kUnitsCentimeters;
    switch (win->FormatLunghezza().unitaDiMisura()) {
    case MyFormatter::kmillimetri: return OdDb::kUnitsMillimeters;
    case MyFormatter::kcentimetri: return OdDb::kUnitsCentimeters;
    case MyFormatter::kmetri: return OdDb::kUnitsMeters;
    case MyFormatter::kchilometri: return OdDb::kUnitsKilometers;
    case MyFormatter::kpollici: return OdDb::kUnitsInches;
    case MyFormatter::kpiedi:
    case MyFormatter::kpiediFraz: return OdDb::kUnitsFeet;
    default: return OdDb::kUnitsUndefined;
    }
}

bool unitaDisegnoMetrica(MainWindow* win)
{
    const int codice = codiceUnitaDisegno(win);
    // Any code but inches and feet counts as metric, the undefined one included.
    return codice != OdDb::kUnitsInches && codice != OdDb::kUnitsFeet;
}

OdCmColor coloreDisegno(const QColor& colore)
{
    OdCmColor risultato;
    if (colore.red() == 0 && colore.green() == 0 && colore.blue() == 0)
        risultato.setColorIndex(kIndiceNero);
    else
        risultato.setRGB(uint8_t(colore.red()), uint8_t(colore.green()), uint8_t(colore.blue()));
    return risultato;
}

double spessoreMm(MainWindow* win, int indice)
{
    if (!win)
        return 0;
    const QVector<CSpessoreLinee*>& tabella = win->m_listSpessorePenne;
    if (indice < 0 || indice >= tabella.size())
        indice = kSpessoreRiserva;
    // With a single entry in the table, index 5 first becomes 1, still outside, and then 0. An
    // empty table or a null entry ends at the 0 below.
    if (indice >= tabella.size())
        indice = 0;
    if (indice >= tabella.size() || !tabella.at(indice))
        return 0;
    return tabella.at(indice)->HPGL2Spess();
}

OdString testoDisegno(const QString& testo)
{
    return OdString(testo.toStdWString());
}

} // namespace dbfiller
