// "Separa in segmenti": each selected element that can be traced by lines is replaced by
// plain segments, all in one undo entry.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/deletecommand.h"
#include "commands/macroannullabile.h"
#include "core/ctipolucrec.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"

#include <QUndoStack>

namespace {

bool siSeparaInSegmenti(const QGraphicsItem* item)
{
    static const int tipi[] = {TYPE_POLYGON, TYPE_CIRCLE, TYPE_RECT,  TYPE_WALL,      TYPE_OPENING,
                               TYPE_ARC,     TYPE_MESH,   TYPE_OGGETTI, TYPE_DIMENSION, TYPE_STAIRS};
    for (int tipo : tipi)
        if (item->type() == tipoItem(tipo))
            return true;
    return false;
}

} // namespace

void Scene::separaSelezioneInSegmenti()
{
    MainWindow* win = m_mainWin;
    if (!win || !win->undoStack)
        return;
    QList<CTipiElementi*> daSeparare;
    const auto selezionati = selectedItems();
    for (QGraphicsItem* item : selezionati) {
        auto* elemento = siSeparaInSegmenti(item) ? dynamic_cast<CTipiElementi*>(item) : nullptr;
        if (elemento && elemento->layer())
            daSeparare.append(elemento);
    }
    // Nothing to trace is no edit: no empty entry in the history.
    if (daSeparare.isEmpty())
        return;

    MacroAnnullabile macro(win->undoStack, tr("Separa in segmenti"));
    for (CTipiElementi* elemento : std::as_const(daSeparare)) {
        // The segments stay on the element's own floor, whichever floor is current.
        CTipoLucRec* piano = elemento->layer();
        const qsizetype prima = piano->childItems().size();
        elemento->separaInSegmenti(piano);
        // An element that gave no segment is kept: deleting it would lose it.
        if (piano->childItems().size() == prima) {
            qCWarning(logScena) << "Scene::separaSelezioneInSegmenti: an element of kind" << dynamic_cast<QGraphicsItem*>(elemento)->type()
                                << "gave no segment and is kept";
            continue;
        }
        win->undoStack->push(new DeleteCommand(dynamic_cast<QGraphicsItem*>(elemento)));
    }
    macro.chiudi();
    // The replaced elements left the selection: the status bar and the menus follow.
    win->m_list_currentSelection = listSelectedItem(true, false);
    win->verificaSelezione(false);
}
