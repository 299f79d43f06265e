#include "commands/pastecommand.h"

#include "app/mainwindow.h"
#include "core/selezioneaccantonata.h"

#include <QObject>

PasteCommand::PasteCommand(MainWindow* win, QUndoCommand* parent) : QUndoCommand(parent), m_win(win)
{
    setText(QObject::tr("Incolla"));
}

void PasteCommand::undo()
{
    const SelezioneOrdinataAccantonata selezione(m_win.data());
    QUndoCommand::undo();
}

void PasteCommand::redo()
{
    const SelezioneOrdinataAccantonata selezione(m_win.data());
    QUndoCommand::redo();
}
