/*
 * Clears the text; a parent given here owns the command.
 */
#include "commands/nullcommand.h"

NullCommand::NullCommand(QUndoCommand* parent)
    : QUndoCommand(parent)
{
    setText(QString());
}
