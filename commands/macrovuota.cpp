#include "commands/macrovuota.h"

#include <QUndoCommand>
#include <QUndoStack>

void scartaMacroVuota(QUndoStack* pila)
{
    if (!pila || pila->index() <= 0)
        return;
    auto* macro = const_cast<QUndoCommand*>(pila->command(pila->index() - 1));
    if (!macro || macro->childCount() != 0)
        return;
    // An obsolete command is dropped from the stack when it is undone.
    macro->setObsolete(true);
    pila->undo();
}
