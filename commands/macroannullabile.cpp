#include "commands/macroannullabile.h"

#include "commands/macrovuota.h"

#include <QUndoStack>

MacroAnnullabile::MacroAnnullabile(QUndoStack* pila, const QString& testo)
    : m_pila(pila)
{
    if (m_pila)
        m_pila->beginMacro(testo);
}

MacroAnnullabile::~MacroAnnullabile()
{
    chiudi();
}

void MacroAnnullabile::chiudi()
{
    QUndoStack* pila = m_pila;
    m_pila = nullptr;
    // Emptied meanwhile (a new document), the stack holds no macro of ours: ending one
    // then would be an error, and the entry on top is not ours to drop.
    if (!macroAperta(pila))
        return;
    pila->endMacro();
    scartaMacroVuota(pila);
}

bool macroAperta(const QUndoStack* pila)
{
    return pila && pila->count() > pila->index() && !pila->canRedo();
}
