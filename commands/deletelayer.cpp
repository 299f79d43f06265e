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

namespace {

// The active floor index back inside the floor list after the list changed.
void pianoAttivoNellaLista(MainWindow* win)
{
    win->pnAtt = win->mainHdl.isEmpty() ? 0 : qBound(0, win->pnAtt, int(win->mainHdl.size()) - 1);
}

} // namespace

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
        int tolto = -1;
        if (m_indice >= 0 && m_indice < win->mainHdl.size() && win->mainHdl.at(m_indice) == floor)
            tolto = m_indice;
        else if ((tolto = int(win->mainHdl.indexOf(floor))) >= 0)
            qCWarning(logComandi) << "DeleteLayer: the floor was not at position" << m_indice << "of the floor list";
        if (tolto >= 0) {
            win->mainHdl.removeAt(tolto);
            // The active floor stays the same floor; when it is the one taken out, the
            // floor that takes its place (or the last one) becomes active.
            if (tolto < win->pnAtt)
                --win->pnAtt;
            pianoAttivoNellaLista(win);
        }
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
        if (!win->mainHdl.contains(floor)) {
            const int posto = qBound(0, m_indice, int(win->mainHdl.size()));
            const bool cerano = !win->mainHdl.isEmpty();
            win->mainHdl.insert(posto, floor);
            // The floor active before the undo stays active.
            if (cerano && posto <= win->pnAtt)
                ++win->pnAtt;
            pianoAttivoNellaLista(win);
        }
        win->setWindowModified(true);
    }
}
