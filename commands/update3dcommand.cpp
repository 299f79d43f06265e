/*
 * Undo and redo both end in aggiorna(), which rebuilds the element only while the guard still
 * returns its graphics item.
 */
#include "commands/update3dcommand.h"

#include "core/ctipielementi.h"

#include <QObject>

Update3DCommand::Update3DCommand(CTipiElementi* e, QUndoCommand* parent)
    : QUndoCommand(parent)
    , elemento(e)
    , m_guardia(e ? e->graphicsItem() : nullptr)
{
    setText(QObject::tr("Aggiorna 3D"));
}

void Update3DCommand::aggiorna()
{
    if (elemento && m_guardia.get())
        elemento->update3D();
}
