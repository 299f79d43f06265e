// The undo entry of a vertex added to a polygon or a dimension at a clicked point of one
// of its sides. Redo is the scene's insertion; undo takes the inserted vertex away again.
#ifndef ADDVERTEXELEMENTCOMMAND_H
#define ADDVERTEXELEMENTCOMMAND_H

#include <QPointF>
#include <QPointer>
#include <QVector>
#include <QUndoCommand>

#include "commands/itemguardato.h"
#include "core/globaliunit.h"

class QGraphicsItem;
class QGraphicsScene;
class Scene;

class AddVertexElementCommand : public QUndoCommand
{
public:
    // `index` is the vertex the clicked side starts from, `point` the scene point;
    // created without a parent command.
    AddVertexElementCommand(QGraphicsItem* item, int index, QPointF point, Scene* graphicsScene);

    void undo() override;
    void redo() override;

private:
    ItemGuardato myCustomItem;
    QPointF myPoint;
    int myIndex = 0;
    // A polygon's contour list before the insertion, given back by undo; empty when it
    // has one contour.
    QVector<int> m_contorni;
    QPointer<QGraphicsScene> myGraphicsScene;
};

#endif // ADDVERTEXELEMENTCOMMAND_H
