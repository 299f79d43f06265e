// One undo entry for a command made of several steps: the macro opens with the guard and
// closes when the guard goes, early returns included. A command that found nothing to
// do leaves no entry behind, so Undo never offers a step that changes nothing.
#ifndef MACROANNULLABILE_H
#define MACROANNULLABILE_H

#include <QPointer>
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

    // Closes the macro before the guard goes, for work that must follow outside it; once
    // closed, the guard does nothing more.
    void chiudi();

private:
    // The stack may go first (its window closing); a stack emptied meanwhile has no
    // macro left to close.
    QPointer<QUndoStack> m_pila;
};

// Whether a macro is open on `pila`: while one is, the stack offers neither undo nor redo
// though its macro stands past the index.
bool macroAperta(const QUndoStack* pila);

#endif // MACROANNULLABILE_H
