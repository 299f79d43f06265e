/*
 * Collects the locked, undeleted elements of a scene at construction, then unlocks them on redo
 * and locks them on undo. Elements locked after that are not touched.
 */
#include "commands/sbloccacommand.h"

#include "core/ctipielementi.h"
#include "core/utilitytavem.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QObject>

SbloccaCommand::SbloccaCommand(QGraphicsScene* scene, QUndoCommand* parent)
    : QUndoCommand(nullptr)
{
    Q_UNUSED(parent);
    if (scene) {
        const auto items = scene->items();
        for (QGraphicsItem* item : items) {
            auto* elemento = dynamic_cast<CTipiElementi*>(item);
            if (!elemento || !elemento->bloccato() || elemento->deleted())
                continue;
            // Both lists grow together, which keeps index i of one matched to index i of the
            // other.
            listItems.append(elemento);
            m_guardie.append(ItemGuardato(item));
        }
    }
    setText(QObject::tr("Sblocca tutto"));
}

void SbloccaCommand::blocca(bool bloccato)
{
    for (int i = 0; i < listItems.size(); ++i) {
        // The guard is asked first, because the raw pointer may belong to an item that no longer
        // exists.
        if (m_guardie.at(i).get())
            listItems.at(i)->setBloccato(bloccato);
    }
}

void SbloccaCommand::redo()
{
    // With nothing recorded, redo only tells the user, and undo loops over no elements.
    if (listItems.isEmpty()) {
        utility::alertMessage(QObject::tr("Non ci sono elementi bloccati"));
        return;
    }
    blocca(false);
}

void SbloccaCommand::undo()
{
    blocca(true);
}
