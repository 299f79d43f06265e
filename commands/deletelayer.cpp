#include "commands/deletelayer.h"

#include "app/mainwindow.h"
#include "commands/servizicomandi.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QObject>

DeleteLayer::DeleteLayer(CTipoLucRec* layer, QGraphicsScene* scene, int index, QUndoCommand* parent)
    : QUndoCommand(parent)
    , myLayer(layer)
    , m_guardiaPiano(layer)
    , myGraphicsScene(scene)
    , m_indice(index)
{
    setText(QObject::tr("Cancella piano"));
    if (MainWindow* win = finestra())
        win->setWindowModified(true);
}

DeleteLayer::~DeleteLayer()
{
    CTipoLucRec* floor = piano();
    if (!floor)
        return;
    qCDebug(logComandi) << "destroy layer!!" << floor->getNomeLuc() << floor->deleted();
    if (!floor->deleted())
        return;
    MainWindow* win = finestra();
    if (!win)
        return;
    if (myGraphicsScene && floor->scene() == myGraphicsScene)
        myGraphicsScene->removeItem(floor);
    win->aggiungiAlGarbage(floor);
}

MainWindow* DeleteLayer::finestra() const
{
    return serviziComandi::finestraDellaScena(myGraphicsScene);
}

CTipoLucRec* DeleteLayer::piano() const
{
    return m_guardiaPiano.get() ? myLayer : nullptr;
}

void DeleteLayer::redo()
{
    MainWindow* win = finestra();
    CTipoLucRec* floor = piano();
    if (!floor)
        return;
    floor->setVisibile(false);
    floor->setVisible(false);
    floor->setDeleted(true);
    floor->setEnabled(false);
    if (myGraphicsScene)
        myGraphicsScene->update();
    if (win) {
        // The floor is taken out where it stands; a list changed behind the command's
        // back must not lose another floor.
        if (m_indice >= 0 && m_indice < win->mainHdl.size() && win->mainHdl.at(m_indice) == floor)
            win->mainHdl.removeAt(m_indice);
        else if (win->mainHdl.removeOne(floor))
            qCWarning(logComandi) << "DeleteLayer: the floor was not at position" << m_indice << "of the floor list";
        win->setWindowModified(true);
    }
}

void DeleteLayer::undo()
{
    MainWindow* win = finestra();
    CTipoLucRec* floor = piano();
    if (!floor)
        return;
    floor->setVisibile(true);
    floor->setVisible(true);
    floor->setDeleted(false);
    floor->setEnabled(true);
    if (myGraphicsScene)
        myGraphicsScene->update();
    if (win) {
        if (!win->mainHdl.contains(floor))
            win->mainHdl.insert(qBound(0, m_indice, int(win->mainHdl.size())), floor);
        win->setWindowModified(true);
    }
}
