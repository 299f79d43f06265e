/*
 * Sets the elevation of one grip and refreshes the element's 3D form, with undo and redo differing
 * only in the value they pass. The grip pointer is read in the constructor and not kept.
 */
#include "commands/quotagripcommand.h"

#include "core/ctipielementi.h"
#include "scene/recthandle.h"

#include <QGraphicsItem>
#include <QObject>

QuotaGripCommand::QuotaGripCommand(RectHandle* grip, qreal quota, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_elemento(grip->parentItem())
    , m_indice(grip->index())
    , m_prima(grip->getZParent())
    , m_dopo(quota)
{
    setText(QObject::tr("Quota vertice"));
}

void QuotaGripCommand::undo()
{
    imposta(m_prima);
}

void QuotaGripCommand::redo()
{
    imposta(m_dopo);
}

void QuotaGripCommand::imposta(qreal quota)
{
    QGraphicsItem* padre = m_elemento.get();
    if (!padre)
        return;
    // The first grip with the number that is not set apart by daParte takes the value, and the
    // search stops there.
    const auto figli = padre->childItems();
    for (QGraphicsItem* figlio : figli) {
        auto* grip = figlio->type() == tipoItem(TYPE_HANDLE) ? dynamic_cast<RectHandle*>(figlio) : nullptr;
        if (grip && !grip->daParte() && grip->index() == m_indice) {
            grip->setZParent(quota);
            break;
        }
    }
    // Runs even when no grip matched.
    if (auto* elemento = dynamic_cast<CTipiElementi*>(padre))
        elemento->update3D();
}
