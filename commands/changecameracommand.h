// The one undoable edit of the plan's camera: the caller builds the command on the live
// camera, which makes an edited copy the window's camera; the caller changes the copy
// and pushes the command. Undo and redo swap the two cameras, each time under the floor
// the camera stood on; the one not in use is out of the scene, hidden and marked
// deleted, so that no writer stores it.
#ifndef CHANGECAMERACOMMAND_H
#define CHANGECAMERACOMMAND_H

#include <QCoreApplication>
#include <QUndoCommand>

#include "core/globaliunit.h"

class QGraphicsItem;
class MainWindow;
class cameraItem;

class ChangeCameraCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(ChangeCameraCommand)

public:
    ChangeCameraCommand(cameraItem* camera, MainWindow* mwin, QUndoCommand* parent = nullptr);
    ~ChangeCameraCommand() override;
    ChangeCameraCommand(const ChangeCameraCommand&) = delete;
    ChangeCameraCommand& operator=(const ChangeCameraCommand&) = delete;

    void undo() override;
    void redo() override;
    cameraItem* getMyNewCamera() const { return myNewCamera; }
    // A command that will never be pushed (a slider pressed again before its release):
    // the camera of before is the window's again and the copy goes with the command.
    void ripristina();

private:
    // `mostrata` becomes the window's shown camera under the floor, `nascosta` leaves.
    void scambia(cameraItem* mostrata, cameraItem* nascosta);

    cameraItem* myOldCamera = nullptr;
    cameraItem* myNewCamera = nullptr;
    MainWindow* win = nullptr;
    QGraphicsItem* m_piano = nullptr;
};

#endif // CHANGECAMERACOMMAND_H
