// Deleting the selection: which selected items may go (elements, and the grips of the
// vertices that can go on their own), one undo entry for all of them, and the walls
// around a deleted wall joined again. Nothing is freed here: the deletion
// command hides the items and keeps them for undo.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "commands/macroannullabile.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctipomurrec.h"
#include "elements/vicinatomuri.h"
#include "scene/myarcgraphicitem.h"

#include <QDebug>
#include <QSet>
#include <QUndoStack>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

bool parteCameraONearFar(const QGraphicsItem* item)
{
    return eDiTipo(item, TYPE_CAMERA) || eDiTipo(item->parentItem(), TYPE_CAMERA) || eDiTipo(item, TYPE_NEARFAR);
}

// A grip stands for a vertex that can be deleted on its own only on a polygon, a
// dimension (a polygon too) or a triangle mesh.
bool gripDiVertice(const QGraphicsItem* grip)
{
    const QGraphicsItem* padre = grip->parentItem();
    if (eDiTipo(padre, TYPE_POLYGON) || eDiTipo(padre, TYPE_DIMENSION))
        return true;
    const auto* mesh = eDiTipo(padre, TYPE_MESH) ? dynamic_cast<const CTipoMeshRec*>(padre) : nullptr;
    return mesh && mesh->m_tipoMesh != CTipoMeshRec::kGridMesh;
}

} // namespace

void Scene::deleteSelectedElements()
{
    const QList<QGraphicsItem*> selezionati = selectedItems();
    QList<QGraphicsItem*> daCancellare;
    daCancellare.reserve(selezionati.size());
    for (QGraphicsItem* item : selezionati) {
        // Floors are never selectable; a top-level item here belongs to no floor.
        if (!item->parentItem() || parteCameraONearFar(item))
            continue;
        // Grips and labels of a selected element go with it.
        if (item->parentItem()->isSelected() || eDiTipo(item, TYPE_LABEL))
            continue;
        // A grip stands for a vertex the deletion can take away only on a polygon, a
        // dimension or a triangle mesh; the grips of other elements stay.
        if (eDiTipo(item, TYPE_HANDLE) && !gripDiVertice(item))
            continue;
        daCancellare.append(item);
    }

    MainWindow* win = m_mainWin;
    if (!daCancellare.isEmpty() && win && win->undoStack) {
        QUndoStack* pila = win->undoStack;
        const MacroAnnullabile macro(pila, tr("Cancella"));
        pila->push(new DeleteCommand(daCancellare));
        // The walls that met a deleted wall are joined again without it, inside the same
        // entry, so that one undo brings the corner back as it was. The index of the floor's
        // walls finds each deleted wall's neighbours without walking the whole floor.
        std::optional<VicinatoMuri> vicinato;
        const bool conMuri = std::any_of(daCancellare.cbegin(), daCancellare.cend(),
                                         [](const QGraphicsItem* item) { return eDiTipo(item, TYPE_WALL); });
        if (conMuri && win->currentLayer())
            vicinato.emplace(win->currentLayer());
        for (QGraphicsItem* item : std::as_const(daCancellare)) {
            if (auto* muro = eDiTipo(item, TYPE_WALL) ? dynamic_cast<CTipoMurRec*>(item) : nullptr) {
                muro->CancellaMuro(-1);
                muro->removeFrom3D();
            }
        }
    } else if (!daCancellare.isEmpty()) {
        qCWarning(logScena) << "Scene::deleteSelectedElements: no window with an undo stack; nothing was deleted";
    }
    if (win) {
        // The deleted items left the selection: the status bar, the Edit menu and the
        // context menu must not go on offering commands for them.
        if (!daCancellare.isEmpty()) {
            win->m_list_currentSelection = listSelectedItem(true, false);
            win->verificaSelezione(false);
        }
        win->aggiornaMenuPiani();
        win->usaRenderOneFrame();
    }
}

namespace {

// Whether the entry, or a step of it when it is a macro, adds `item`.
bool aggiungeItem(const QUndoCommand* comando, const QGraphicsItem* item)
{
    if (const auto* aggiunta = dynamic_cast<const AddCommand*>(comando); aggiunta && aggiunta->item() == item)
        return true;
    for (int i = 0; i < comando->childCount(); ++i)
        if (aggiungeItem(comando->child(i), item))
            return true;
    return false;
}

} // namespace

bool Scene::ritiraAggiunta(QGraphicsItem* item)
{
    QUndoStack* pila = m_mainWin ? m_mainWin->undoStack : nullptr;
    if (!pila || !item || pila->index() == 0)
        return false;
    const auto* ultimo = dynamic_cast<const AddCommand*>(pila->command(pila->index() - 1));
    if (!ultimo || ultimo->item() != item)
        return false;
    // An obsolete command leaves the stack when it is undone: no entry refers to the
    // item any longer, so it may be freed.
    const_cast<AddCommand*>(ultimo)->setObsolete(true);
    pila->undo();
    return true;
}

void Scene::liberaInSospeso(QGraphicsItem* item)
{
    if (!item)
        return;
    if (!ritiraAggiunta(item)) {
        // An entry further down still refers to it: it stays, hidden, for that entry.
        if (QUndoStack* pila = m_mainWin ? m_mainWin->undoStack : nullptr) {
            for (int i = 0; i < pila->count(); ++i) {
                if (aggiungeItem(pila->command(i), item)) {
                    item->setVisible(false);
                    if (auto* elemento = dynamic_cast<CTipiElementi*>(item))
                        elemento->setDeletedFlag(true);
                    return;
                }
            }
        }
    }
    if (item->scene())
        removeItem(item);
    delete item;
}

void Scene::annullaElementiInSospeso()
{
    QGraphicsItem* quota = std::exchange(dimensionToDraw, nullptr);
    liberaInSospeso(quota);
    QGraphicsItem* arco = std::exchange(arcPathToDraw, nullptr);
    liberaInSospeso(arco);
    if (polyToDraw)
        scartaPoligono();
    QGraphicsItem* arcoItem = std::exchange(arcToDraw, nullptr);
    liberaInSospeso(arcoItem);
}
