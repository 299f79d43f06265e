// The empty command: the scene pushes it over an edit it has just undone and found
// void, so that the void edit is dropped from the stack. It stays as the next redo
// entry, with an empty text, and does nothing either way.
#ifndef NULLCOMMAND_H
#define NULLCOMMAND_H

#include <QUndoCommand>

#include "core/globaliunit.h"

class NullCommand : public QUndoCommand
{
public:
    explicit NullCommand(QUndoCommand* parent = nullptr);

    void undo() override {}
    void redo() override {}
};

#endif // NULLCOMMAND_H
