// The undo entry of the hole tool for one hole: the shape becomes a hole of the target
// polygon (its child, marked as a hole, the target no longer simple); undo puts the shape
// back where it stood, on its own, and the target as it was.
#ifndef ATTACCAFORO_H
#define ATTACCAFORO_H

#include <QPointF>
#include <QUndoCommand>

#include "commands/itemguardato.h"

class CTipoSolSpezRec;
class QGraphicsItem;

class AttaccaForoCommand : public QUndoCommand
{
public:
    AttaccaForoCommand(CTipoSolSpezRec* bersaglio, CTipoSolSpezRec* foro, QUndoCommand* parent = nullptr);

    void redo() override;
    void undo() override;

private:
    ItemGuardato m_bersaglio;
    ItemGuardato m_foro;
    QGraphicsItem* m_padrePrima = nullptr;
    QPointF m_posizioneScena;
    bool m_bersaglioChiuso = false;
    bool m_bersaglioSemplice = true;
    bool m_foroChiuso = false;
};

#endif // ATTACCAFORO_H
