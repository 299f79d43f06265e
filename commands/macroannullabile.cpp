#include "commands/macroannullabile.h"

#include <QUndoCommand>
#include <QUndoStack>

MacroAnnullabile::MacroAnnullabile(QUndoStack* pila, const QString& testo)
    : m_pila(pila)
{
    if (m_pila)
        m_pila->beginMacro(testo);
}

MacroAnnullabile::~MacroAnnullabile()
{
    if (!m_pila)
        return;
    m_pila->endMacro();
    // Inside another macro (the stack cannot undo while one is open) the empty one stays
    // as a harmless child of it: the top-level entry before it is not ours to drop.
    if (!m_pila->canUndo())
        return;
    auto* macro = const_cast<QUndoCommand*>(m_pila->command(m_pila->index() - 1));
    if (macro && macro->childCount() == 0) {
        // An obsolete command leaves the stack when undone, and is not run.
        macro->setObsolete(true);
        m_pila->undo();
    }
}
