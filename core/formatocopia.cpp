#include "core/formatocopia.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"

FormatoCopia::FormatoCopia(MainWindow* win)
    : m_win(win)
{
    if (!m_win)
        return;
    m_serie = m_win->fileVersion();
    m_salvaApriOggetto = m_win->salvaApriOggetto;
    m_win->setFileVersion(serieDocumento);
    m_win->salvaApriOggetto = false;
}

FormatoCopia::~FormatoCopia()
{
    if (!m_win)
        return;
    m_win->setFileVersion(m_serie);
    m_win->salvaApriOggetto = m_salvaApriOggetto;
}
