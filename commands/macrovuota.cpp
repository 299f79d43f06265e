#include "commands/macrovuota.h"

#include <QUndoCommand>
#include <QUndoStack>

void scartaMacroVuota(QUndoStack* pila)
{
    // Inside another macro (the stack cannot undo while one is open) the empty one stays
    // as a harmless child of it: the top-level entry before it is not ours to drop.
    if (!pila || !pila->canUndo())
        return;
    auto* macro = const_cast<QUndoCommand*>(pila->command(pila->index() - 1));
    if (!macro || macro->childCount() != 0)
        return;
    // An obsolete command leaves the stack when it is undone, and is not run.
    macro->setObsolete(true);
    pila->undo();
}
