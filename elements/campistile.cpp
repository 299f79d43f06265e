/*
 * Writes an element's line, thickness and fill choices into its record, passing each index through
 * a mapping for the window first.
 */
#include "elements/campistile.h"

#include "app/mainwindow.h"
#include "core/indicistile.h"
#include "styles/ctipofill.h"

#include <QDataStream>

int CampiStile::tipoFill() const
{
    return m_fill ? m_fill->tipo() : undefined;
}

void CampiStile::scriviIndiciStile(QDataStream& out, const MainWindow* win) const
{
    out << qint32(indicistile::daScrivere(win, &MainWindow::indiceTipiLinea, m_tipoLineaIndex));
    out << qint32(indicistile::daScrivere(win, &MainWindow::indiceSpessori, m_spessore));
}

void CampiStile::scriviFill(QDataStream& out, const MainWindow* win) const
{
    // Without a fill the pair is index 0 and `undefined`, so both integers are there.
    out << qint32(m_fill ? indicistile::fillDaScrivere(win, m_fill->tipo(), m_indexFill) : 0) << qint32(tipoFill());
}
