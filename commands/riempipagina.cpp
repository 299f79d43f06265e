/*
 * Reselects a list of elements and then calls a page-filling function, on undo or on redo
 * according to the side chosen at construction. Qt undoes a macro's children in reverse order, so
 * a command pushed first runs last on undo.
 */
#include "commands/riempipagina.h"

#include "app/mainwindow.h"
#include "core/ctipielementi.h"

#include <QGraphicsItem>
#include <QScopedValueRollback>

RiempiPaginaCommand::RiempiPaginaCommand(MainWindow* win, Riempi riempi, Lato lato,
                                         const QList<QGraphicsItem*>& elementi, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_win(win)
    , m_riempi(riempi)
    , m_lato(lato)
{
    for (QGraphicsItem* item : elementi)
        m_elementi.append(ItemGuardato(item));
}

void RiempiPaginaCommand::undo()
{
    if (m_lato == kDopoAnnulla)
        chiudi();
}

void RiempiPaginaCommand::redo()
{
    if (m_lato == kDopoRipeti)
        chiudi();
}

void RiempiPaginaCommand::chiudi()
{
    if (!m_win)
        return;
    {
        // They were selected when the edit was made, whatever kind the palette arms now.
        const QScopedValueRollback<bool> tutti(m_win->selezionaTutto, true);
        for (const ItemGuardato& guardato : std::as_const(m_elementi)) {
            // A null item makes the cast null too, so the test below skips elements that are gone,
            // deleted or hidden.
            QGraphicsItem* item = guardato.get();
            auto* elemento = dynamic_cast<CTipiElementi*>(item);
            if (elemento && !elemento->deleted() && item->isVisible())
                elemento->selectItem();
        }
    }
    // Called after the block above has ended, so selezionaTutto has its earlier value again.
    if (m_riempi)
        m_riempi(m_win);
}
