// The undo entry of a change of one segment's line (both ends, one end moved to a scene
// point, a parallel offset, a division into parts). The segment keeps its position;
// the line is in the segment's own coordinates.
#ifndef MODIFICALINEA_H
#define MODIFICALINEA_H

#include <QLineF>
#include <QPointF>
#include <QUndoCommand>

#include "commands/itemguardato.h"
#include "core/globaliunit.h"

class CTipoSegRec;

class ModificaLinea : public QUndoCommand
{
public:
    ModificaLinea(CTipoSegRec* lineaItem, const QLineF newLine, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

    QLineF nuova() const { return nuovaLinea; }
    QLineF vecchia() const { return vecchiaLinea; }

private:
    // Puts the segment at `pos` with `linea`, then moves its grips and label.
    void applica(QPointF pos, const QLineF& linea);

    QLineF nuovaLinea;
    QLineF vecchiaLinea;
    QPointF nuovoPos;
    QPointF vecchioPos;
    CTipoSegRec* item = nullptr;
    // Tells whether `item` is still alive, and keeps it out of the garbage meanwhile.
    ItemGuardato m_guardia;
};

#endif // MODIFICALINEA_H
