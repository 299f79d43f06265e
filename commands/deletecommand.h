// The undo entry of a deletion. Deleting never frees anything: redo marks the elements
// deleted and hides them, undo brings them back. When the stack drops the command while
// its elements are still deleted, they are handed to the main window's garbage set,
// which the next save empties.
#ifndef DELETECOMMAND_H
#define DELETECOMMAND_H

#include <QList>
#include <QPointer>
#include <QUndoCommand>

#include "commands/itemguardato.h"
#include "core/globaliunit.h"

class QGraphicsItem;
class QGraphicsScene;
class MainWindow;

class DeleteCommand : public QUndoCommand
{
public:
    explicit DeleteCommand(QGraphicsItem* item, QUndoCommand* parent = nullptr);
    // The first item gives the scene. Markers, labels and items whose parent is selected
    // go with their parent and are not recorded on their own.
    explicit DeleteCommand(QList<QGraphicsItem*> itemList, QUndoCommand* parent = nullptr);
    ~DeleteCommand() override;

    void undo() override;
    void redo() override;

    // The items deleted whole.
    QList<QGraphicsItem*> items() const;

private:
    MainWindow* finestra() const;

    // Guarded: an item freed by other means is never touched again.
    QList<ItemGuardato> list;
    // Guarded: the stack may outlive the scene while the window is torn down.
    QPointer<QGraphicsScene> myGraphicsScene;
};

#endif // DELETECOMMAND_H
