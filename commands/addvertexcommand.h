// The undo entry of a vertex added to a polygon or a dimension after the vertex of one
// of its selected grips, in the middle of the side that starts there. Redo is the
// scene's insertion; undo takes the inserted vertex away again.
#ifndef ADDVERTEXCOMMAND_H
#define ADDVERTEXCOMMAND_H

#include <QPointer>
#include <QUndoCommand>
#include <QVector>

#include "commands/itemguardato.h"
#include "core/globaliunit.h"

class QGraphicsItem;
class QGraphicsScene;
class Scene;

class AddVertexCommand : public QUndoCommand
{
public:
    // `item` is the grip; created without a parent command.
    AddVertexCommand(QGraphicsItem* item, Scene* graphicsScene);

    void undo() override;
    void redo() override;

    // The polygon's contour starts before the insertion; empty for a simple polygon.
    const QVector<int>& contorniPrecedenti() const { return tCompl; }

private:
    Scene* scena() const;

    // Guarded: undo after the grip was freed must touch nothing.
    ItemGuardato myCustomItem;
    QPointer<QGraphicsScene> myGraphicsScene;
    QVector<int> tCompl;
};

#endif // ADDVERTEXCOMMAND_H
