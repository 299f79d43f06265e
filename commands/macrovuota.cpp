#include "commands/macrovuota.h"

#include <QUndoCommand>
#include <QUndoStack>

#include <typeinfo>

namespace {

// A macro is a bare QUndoCommand, which redoes and undoes its children and nothing else:
// one whose children are all such empty macros changes nothing either (a command that
// found nothing to do inside another one that did the same).
bool nonFaNulla(const QUndoCommand* comando)
{
    if (typeid(*comando) != typeid(QUndoCommand))
        return false;
    for (int i = 0; i < comando->childCount(); ++i) {
        if (!nonFaNulla(comando->child(i)))
            return false;
    }
    return true;
}

} // namespace

void scartaMacroVuota(QUndoStack* pila)
{
    // Inside another macro (the stack cannot undo while one is open) the empty one stays
    // as a harmless child of it: the top-level entry before it is not ours to drop.
    if (!pila || !pila->canUndo())
        return;
    auto* macro = const_cast<QUndoCommand*>(pila->command(pila->index() - 1));
    if (!macro || !nonFaNulla(macro))
        return;
    // An obsolete command leaves the stack when it is undone, and is not run.
    macro->setObsolete(true);
    pila->undo();
}
