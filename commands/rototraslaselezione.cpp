/*
 * Applies one combined turn, shift and scale to a list of elements, and undoes it by calling the
 * same operation with inverted arguments. No earlier geometry is stored, so the undo rests on the
 * scale having a usable inverse.
 */
#include "commands/rototraslaselezione.h"

#include "core/categorielog.h"
#include "core/ctipielementi.h"

#include <QObject>

RototraslaSelezione::RototraslaSelezione(QList<CTipiElementi*> itemList, QPointF centerPoint, QPointF traslaPoint,
                                         qreal angle, qreal scale, QUndoCommand* parent)
    : QUndoCommand(parent)
    , listItems(itemList)
    , angle(angle)
    , scale(scale)
    , centerPoint(centerPoint)
    , traslaPoint(traslaPoint)
{
    setText(QObject::tr("Roto-trasla"));
    // This only warns. The command can still be pushed, so redo and undo repeat the test.
    if (!applicabile())
        qCWarning(logComandi) << "RototraslaSelezione: scale" << scale
                              << "cannot be undone; the elements are left as they are";
}

void RototraslaSelezione::redo()
{
    if (!applicabile())
        return;
    listItems.perOgni([&](CTipiElementi* elemento) {
        elemento->rototrasla(centerPoint, traslaPoint, -angle, scale);
        elemento->updateHandles();
    });
}

void RototraslaSelezione::undo()
{
    if (!applicabile())
        return;
    // The centre goes back by the shift, the shift is reversed, the turn and the scale
    // inverted.
    listItems.perOgni([&](CTipiElementi* elemento) {
        // With centre (110, 50), shift (10, 0) and scale 2, this passes centre (100, 50), shift
        // (-10, 0) and scale 0.5.
        elemento->rototrasla(centerPoint - traslaPoint, -traslaPoint, angle, 1 / scale);
        elemento->updateHandles();
    });
}
