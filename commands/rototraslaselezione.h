// The undo entry of a combined rotation, translation and uniform scale of a list of
// elements. `centerPoint` is the centre of rotation already shifted by `traslaPoint`.
// A scale that cannot be taken back (0, not finite) makes a command that changes nothing.
#ifndef ROTOTRASLASELEZIONE_H
#define ROTOTRASLASELEZIONE_H

#include <QList>
#include <QPointF>
#include <QUndoCommand>

#include "commands/elencoelementi.h"

class CTipiElementi;

class RototraslaSelezione : public QUndoCommand
{
public:
    RototraslaSelezione(QList<CTipiElementi*> itemList, QPointF centerPoint, QPointF traslaPoint, qreal angle,
                        qreal scale, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
    bool applicabile() const { return fattoreScalaValido(scale); }

private:
    ElencoElementi listItems;
    qreal angle;
    qreal scale;
    QPointF centerPoint;
    QPointF traslaPoint;
};

#endif // ROTOTRASLASELEZIONE_H
