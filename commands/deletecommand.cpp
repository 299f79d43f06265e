#include "commands/deletecommand.h"

#include "app/mainwindow.h"
#include "commands/servizicomandi.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QObject>

namespace {
bool padreSelezionato(const QGraphicsItem* item)
{
    return item->parentItem() && item->parentItem()->isSelected();
}

// The grips of polygons, dimensions and triangle meshes stand for vertices, which the
// deletion removes from a copy of their element; that copy needs the element classes.
bool gripDiVertice(const QGraphicsItem* item)
{
    const QGraphicsItem* padre = item->parentItem();
    return eDiTipo(item, TYPE_HANDLE)
           && (eDiTipo(padre, TYPE_POLYGON) || eDiTipo(padre, TYPE_DIMENSION) || eDiTipo(padre, TYPE_MESH));
}

// Library objects, openings and point clouds also update their frame, wall or 3D model
// when they are deleted.
const std::initializer_list<int> kTipiCollegatiCancellazione = {tipoItem(TYPE_OGGETTI), tipoItem(TYPE_OPENING),
                                                                tipoItem(TYPE_CLOUD)};

QString testoComando()
{
    return QObject::tr("Cancella elementi");
}
}

DeleteCommand::DeleteCommand(QGraphicsItem* item, QUndoCommand* parent)
    : QUndoCommand(parent)
    , myGraphicsScene(item ? item->scene() : nullptr)
{
    if (item)
        list.append(ItemGuardato(item));
    setText(testoComando());
    if (MainWindow* win = finestra())
        win->setWindowModified(true);
}

DeleteCommand::DeleteCommand(QList<QGraphicsItem*> itemList, QUndoCommand* parent)
    : QUndoCommand(parent)
{
    if (itemList.isEmpty() || !itemList.first())
        qCWarning(logComandi) << "DeleteCommand: an empty list deletes nothing";
    else
        myGraphicsScene = itemList.first()->scene();
    for (QGraphicsItem* item : std::as_const(itemList)) {
        if (!item)
            continue;
        // Markers and labels, and anything whose parent is selected, go with the parent.
        if (eDiTipo(item, TYPE_MARKER) || eDiTipo(item, TYPE_LABEL) || padreSelezionato(item))
            continue;
        if (gripDiVertice(item)) {
            qCWarning(logComandi) << "DeleteCommand: deleting single vertices of a polygon, dimension or mesh is not"
                                     " available in this version; the grip is left as it is";
            continue;
        }
        list.append(ItemGuardato(item));
    }
    setText(testoComando());
    if (MainWindow* win = finestra())
        win->setWindowModified(true);
}

DeleteCommand::~DeleteCommand()
{
    MainWindow* win = finestra();
    if (!win)
        return;
    for (const ItemGuardato& guardia : std::as_const(list)) {
        // An item freed meanwhile is not touched.
        QGraphicsItem* item = guardia.get();
        auto* elemento = dynamic_cast<CTipiElementi*>(item);
        if (!elemento || !elemento->deleted())
            continue;
        win->aggiungiAlGarbage(item);
        // Freeing its floor later must not free it a second time.
        item->setParentItem(nullptr);
    }
}

QList<QGraphicsItem*> DeleteCommand::items() const
{
    QList<QGraphicsItem*> elenco;
    elenco.reserve(list.size());
    for (const ItemGuardato& guardia : list)
        elenco.append(guardia.indirizzo());
    return elenco;
}

MainWindow* DeleteCommand::finestra() const
{
    return serviziComandi::finestraDellaScena(myGraphicsScene);
}

void DeleteCommand::redo()
{
    for (const ItemGuardato& guardia : std::as_const(list)) {
        QGraphicsItem* item = guardia.get();
        if (!item)
            continue;
        item->setVisible(false);
        item->setSelected(false);
        item->setEnabled(false);
        auto* elemento = dynamic_cast<CTipiElementi*>(item);
        // Marking it deleted also removes its 3D entity.
        if (elemento)
            elemento->setDeleted(true);
        if (eDiTipo(item, TYPE_HANDLE))
            qCWarning(logComandi)
                << "DeleteCommand: removing the vertex of a deleted grip is not available in this version";
        serviziComandi::avvisaSeNonDisponibile(item, "DeleteCommand::redo", kTipiCollegatiCancellazione);
        if (eDiTipo(item, TYPE_WALL) && elemento)
            elemento->setObjectName(QString());
        if (elemento) {
            elemento->setDeleted(true);
            elemento->setSelectableMovable();
        }
    }
    if (myGraphicsScene)
        myGraphicsScene->update();
    if (MainWindow* win = finestra())
        win->setWindowModified(true);
}

void DeleteCommand::undo()
{
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        QGraphicsItem* item = it->get();
        if (!item)
            continue;
        auto* elemento = dynamic_cast<CTipiElementi*>(item);
        // A restored wall also refreshes its openings.
        serviziComandi::avvisaSeNonDisponibile(item, "DeleteCommand::undo",
                                               {tipoItem(TYPE_OGGETTI), tipoItem(TYPE_OPENING), tipoItem(TYPE_CLOUD),
                                                tipoItem(TYPE_WALL)});
        item->setVisible(true);
        item->setEnabled(true);
        if (elemento) {
            elemento->setDeleted(false);
            elemento->setSelectableMovable();
        }
    }
    if (myGraphicsScene)
        myGraphicsScene->update();
    if (MainWindow* win = finestra())
        win->setWindowModified(true);
}
