// The undo entry of a floor deletion. The floor is hidden, disabled, marked deleted and
// taken out of the window's floor list; its elements go with it and keep their own
// marks. Undo puts it back at the same position. When the stack drops the command
// while the floor is still deleted, the floor leaves the scene for the garbage set.
#ifndef DELETELAYER_H
#define DELETELAYER_H

#include <QPointer>
#include <QUndoCommand>

#include "commands/itemguardato.h"
#include "core/globaliunit.h"

class QGraphicsScene;
class CTipoLucRec;
class MainWindow;

class DeleteLayer : public QUndoCommand
{
public:
    DeleteLayer(CTipoLucRec* layer, QGraphicsScene* scene, int index, QUndoCommand* parent = nullptr);
    ~DeleteLayer() override;

    void undo() override;
    void redo() override;

    int indice() const { return m_indice; }

private:
    MainWindow* finestra() const;
    // The floor while it is alive, else null.
    CTipoLucRec* piano() const;

    CTipoLucRec* myLayer = nullptr;
    ItemGuardato m_guardiaPiano;
    // Guarded: the stack may outlive the scene while the window is torn down.
    QPointer<QGraphicsScene> myGraphicsScene;
    int m_indice = 0;
};

#endif // DELETELAYER_H
