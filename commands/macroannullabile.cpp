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
    if (!m_pila)
        return;
    m_pila->endMacro();
    scartaMacroVuota(m_pila);
}
