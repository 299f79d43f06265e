// The undo entry of swapping the sides of walls. The swap is its own inverse: undo and
// redo both swap the walls again.
#ifndef INVERTIMURI_H
#define INVERTIMURI_H

#include <QList>
#include <QUndoCommand>

#include "commands/elencoelementi.h"

class CTipoMurRec;
class CTipiElementi;

class InvertiMuri : public QUndoCommand
{
public:
    explicit InvertiMuri(const QList<CTipiElementi*>& muri, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

    // Reverses the wall's axis, exchanges its front and back faces and its two end lines,
    // and places its openings again from the new first end, where they stood.
    static void invertiLati(CTipoMurRec* muro);

private:
    void inverti();

    ElencoElementi m_muri;
};

#endif // INVERTIMURI_H
