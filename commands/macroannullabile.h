// One undo entry for a command made of several steps: the macro opens with the guard and
// closes when the guard goes, early returns included. A command that found nothing to
// do leaves no entry behind, so Undo never offers a step that changes nothing.
#ifndef MACROANNULLABILE_H
#define MACROANNULLABILE_H

#include <QString>

class QUndoStack;

class MacroAnnullabile
{
public:
    // A null stack records nothing.
    MacroAnnullabile(QUndoStack* pila, const QString& testo);
    ~MacroAnnullabile();
    MacroAnnullabile(const MacroAnnullabile&) = delete;
    MacroAnnullabile& operator=(const MacroAnnullabile&) = delete;

private:
    QUndoStack* m_pila = nullptr;
};

#endif // MACROANNULLABILE_H
