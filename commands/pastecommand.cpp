#include "commands/pastecommand.h"

#include "app/mainwindow.h"
#include "commands/indicesospeso.h"
#include "core/selezioneaccantonata.h"
#include "scene/scene.h"

#include <QObject>

#include <utility>

PasteCommand::PasteCommand(MainWindow* win, QUndoCommand* parent) : QUndoCommand(parent), m_win(win)
{
    setText(QObject::tr("Incolla"));
}

// Each pasted element leaves or joins Qt's index with its grips and labels when it is
// marked deleted or back: a large paste drops the index and builds it once instead.
void PasteCommand::undo()
{
    const SelezioneOrdinataAccantonata selezione(m_win.data());
    const IndiceSospeso indice(m_win ? m_win->getScene() : nullptr, childCount());
    QUndoCommand::undo();
}

void PasteCommand::redo()
{
    const SelezioneOrdinataAccantonata selezione(m_win.data());
    const bool giaIncollato = std::exchange(m_incollato, true);
    const IndiceSospeso indice(m_win && giaIncollato ? m_win->getScene() : nullptr, childCount());
    QUndoCommand::redo();
}
