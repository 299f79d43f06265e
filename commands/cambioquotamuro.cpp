/*
 * Moves one end of the selected walls to a new elevation and back. The constructor keeps only the
 * walls of the list and stores each one's elevation at that end, with the default wall's beside
 * them. Redo and undo pass the new value or the stored ones through `applica`, then finish in
 * `chiudi`. Walls at 0 and 30 given 50 both become 50; undo returns them to 0 and 30.
 */
#include "commands/cambioquotamuro.h"

#include "app/mainwindow.h"
#include "commands/elaborateditems.h"
#include "core/avvisounico.h"
#include "core/categorielog.h"
#include "elements/ctipomurrec.h"

#include <QDebug>
#include <QGraphicsItem>

namespace {
// Accepts null, so a record whose wall has been freed goes through `applica` without effect.
bool eMuro(const QGraphicsItem* item)
{
    return item && item->type() == tipoItem(TYPE_WALL);
}
}

CambioQuotaMuro::CambioQuotaMuro(int estremo, const QList<QGraphicsItem*>& list, qreal value, MainWindow* finestra,
                                 QUndoCommand* parent)
    : QUndoCommand(parent)
    , win(finestra)
    , m_estremo(estremo)
    , myValue(value)
{
    // A selection without walls leaves `changedList` empty, and redo and undo then turn to the
    // default wall, just as with nothing selected.
    for (QGraphicsItem* item : list) {
        auto* muro = eMuro(item) ? dynamic_cast<CTipoMurRec*>(item) : nullptr;
        if (!muro)
            continue;
        auto* record = new ElaboratedItems;
        record->myItem = item;
        record->realValue = muro->quotaP(m_estremo);
        changedList.append(record);
    }
    // Read here because the first redo may overwrite the default wall's elevation.
    if (win && win->defaultWall())
        defaultValue = win->defaultWall()->quotaP(m_estremo);
}

CambioQuotaMuro::~CambioQuotaMuro()
{
    qDeleteAll(changedList);
}

void CambioQuotaMuro::applica(QGraphicsItem* item, qreal quota) const
{
    auto* muro = eMuro(item) ? dynamic_cast<CTipoMurRec*>(item) : nullptr;
    if (!muro)
        return;
    if (m_estremo == 0)
        muro->setQuotaP1(quota);
    else
        muro->setQuotaP2(quota);
    // Said once per run: every step would repeat it otherwise.
    if (!muro->getListOpening().isEmpty()) {
        AVVISO_UNA_VOLTA(logComandi, 0) << "CambioQuotaMuro: the frame objects of the wall's openings do not follow "
                                           "its elevation in this version";
    }
}

// Follows undo as well as redo, so undoing also marks the document modified.
void CambioQuotaMuro::chiudi() const
{
    if (!win)
        return;
    win->daAggiornare3D = true;
    AVVISO_UNA_VOLTA(logComandi, 0) << "CambioQuotaMuro: the wall page of the properties panel is not available yet";
    win->setWindowModified(true);
}

void CambioQuotaMuro::redo()
{
    if (changedList.isEmpty()) {
        if (win && win->defaultWall())
            applica(win->defaultWall(), myValue);
        else
            qCWarning(logComandi) << "CambioQuotaMuro: the window has no default wall to change";
    }
    // Empty whenever the branch above ran: the default wall and recorded walls are never changed
    // together.
    for (const ElaboratedItems* record : std::as_const(changedList))
        applica(record->myItem.get(), myValue);
    chiudi();
}

void CambioQuotaMuro::undo()
{
    if (changedList.isEmpty()) {
        if (win && win->defaultWall())
            applica(win->defaultWall(), defaultValue);
        else
            qCWarning(logComandi) << "CambioQuotaMuro: the window has no default wall to change";
    }
    for (const ElaboratedItems* record : std::as_const(changedList))
        applica(record->myItem.get(), record->realValue);
    chiudi();
}
