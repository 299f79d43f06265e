// The undo entry of a new element: the caller has already put the element under its
// floor, so pushing the command only confirms it. Undo hides, disables and marks the
// element deleted; redo brings the same object back. What depends on the element follows
// it: an opening's wall is cut anew (and redo selects the opening), a frame's object
// goes from its frame and comes back to it. The element is never owned here.
#ifndef ADDCOMMAND_H
#define ADDCOMMAND_H

#include <QPointer>
#include <QUndoCommand>

#include "commands/itemguardato.h"
#include "core/globaliunit.h"

class QGraphicsItem;
class QGraphicsScene;
class MainWindow;

class AddCommand : public QUndoCommand
{
public:
    // `parentItem` (the floor or element that holds the item) is accepted and not kept.
    AddCommand(QGraphicsItem* item, QGraphicsScene* scene, QGraphicsItem* parentItem, bool clearSelection = true,
               QUndoCommand* parent = nullptr);
    ~AddCommand() override;

    void undo() override;
    void redo() override;

    QGraphicsItem* item() const { return myCustomItem.indirizzo(); }
    bool clearSelection() const { return m_clearSelection; }

private:
    // The window that owns the scene, null once the scene is gone.
    MainWindow* finestra() const;

    // Guarded: undo after the item was freed must touch nothing.
    ItemGuardato myCustomItem;
    // Guarded: the stack may outlive the scene while the window is torn down.
    QPointer<QGraphicsScene> myGraphicsScene;
    bool m_clearSelection = true;
};

#endif // ADDCOMMAND_H
