// Stepping over this entry, either way, rebuilds one element's 3D form: a 3D object
// pushes it when its materials change.
#ifndef UPDATE3DCOMMAND_H
#define UPDATE3DCOMMAND_H

#include <QUndoCommand>

#include "commands/itemguardato.h"
#include "core/globaliunit.h"

class CTipiElementi;

class Update3DCommand : public QUndoCommand
{
public:
    explicit Update3DCommand(CTipiElementi* elemento, QUndoCommand* parent = nullptr);

    void undo() override { aggiorna(); }
    void redo() override { aggiorna(); }

private:
    void aggiorna();

    CTipiElementi* elemento = nullptr;
    ItemGuardato m_guardia;
};

#endif // UPDATE3DCOMMAND_H
