/*
 * Copies an element by serializing it to memory and reading it back into another, while guards
 * hold the windows' format settings at the current series and plain indexes. The guards'
 * destructors put the settings back on every return path.
 */
#include "core/formatocopia.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"

#include <QBuffer>
#include <QDataStream>
#include <QDebug>

FormatoCopia::FormatoCopia(MainWindow* win)
    : m_win(win)
{
    // Without a window there is nothing to switch, and the destructor does nothing either.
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

bool copiaInMemoria(CTipiElementi* sorgente, CTipiElementi* destinazione, const char* chi,
                    const std::function<void()>& primaDellaLettura)
{
    QBuffer buffer;
    if (!buffer.open(QIODevice::ReadWrite)) {
        qCWarning(logCore).noquote() << QStringLiteral("%1: no memory buffer for the copy").arg(QLatin1String(chi));
        return false;
    }
    QDataStream flusso(&buffer);
    flusso.setVersion(_DataStream_);
    // Either window may be busy with another file: the source's writes, the target's reads.
    const FormatoCopia formatoSorgente(sorgente->myDocument());
    // When both elements share a window, this guard saves the values the first one set.
    // Destruction runs in reverse, so the first guard restores the original ones last.
    const FormatoCopia formato(destinazione->myDocument());
    sorgente->serialize(flusso);
    if (flusso.status() != QDataStream::Ok) {
        qCWarning(logCore).noquote() << QStringLiteral("%1: the source could not be written").arg(QLatin1String(chi));
        return false;
    }
    // The write left the shared position at the end; reading starts from the beginning.
    buffer.seek(0);
    if (primaDellaLettura)
        primaDellaLettura();
    destinazione->deserialize(flusso);
    if (flusso.status() != QDataStream::Ok) {
        qCWarning(logCore).noquote() << QStringLiteral("%1: the copy could not be read back").arg(QLatin1String(chi));
        return false;
    }
    return true;
}
