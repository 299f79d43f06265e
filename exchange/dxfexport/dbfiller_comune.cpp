#include "exchange/dxfexport/dbfiller_comune.h"

#include "app/mainwindow.h"
#include "styles/cspessorelinee.h"

namespace dbfiller {

double fattoreDisegno(MainWindow* win)
{
    return win ? win->FormatLunghezza().fattoreConversione() : 1.0;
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
