// The elevation of an element at one grip, set by a typed z, as an undo entry. The grip
// is found again by its number under its element at each step: the element may rebuild
// its grips between steps.
#ifndef QUOTAGRIPCOMMAND_H
#define QUOTAGRIPCOMMAND_H

#include "commands/itemguardato.h"

#include <QUndoCommand>

class RectHandle;

class QuotaGripCommand : public QUndoCommand
{
public:
    // Records the grip's present elevation; the first redo sets `quota`.
    QuotaGripCommand(RectHandle* grip, qreal quota, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void imposta(qreal quota);

    ItemGuardato m_elemento;
    int m_indice = 0;
    qreal m_prima = 0;
    qreal m_dopo = 0;
};

#endif // QUOTAGRIPCOMMAND_H
