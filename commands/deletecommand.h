// The undo entry of a deletion. Deleting never frees anything: redo marks the elements
// deleted and hides them, undo brings them back. When the stack drops the command while
// its elements are still deleted, they are handed to the main window's garbage set,
// which the next save empties. What depends on a deleted element follows it both ways: the
// wall of an opening, the frame of an object, the whole 3D model for a point cloud; a wall
// that comes back places its openings again. Deleting single vertices (the grips of a polygon, a
// dimension or a triangle mesh) never edits the element: a copy without those vertices
// takes its place, and undo and redo swap the two.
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
    // The copy that stands for `elemento` after its vertices went; null when none does.
    QGraphicsItem* copiaDi(const QGraphicsItem* elemento) const;

private:
    struct Sostituzione {
        ItemGuardato vecchio;
        ItemGuardato copia;
    };

    MainWindow* finestra() const;
    // Notes the grip's vertex on the copy of its element (made the first time); false
    // for a grip whose vertex cannot go on its own.
    bool annotaVertice(QGraphicsItem* grip);
    void scambia(bool cancella);

    // Guarded: an item freed by other means is never touched again.
    QList<ItemGuardato> list;
    QList<Sostituzione> m_sostituzioni;
    // Guarded: the stack may outlive the scene while the window is torn down.
    QPointer<QGraphicsScene> myGraphicsScene;
};

#endif // DELETECOMMAND_H
