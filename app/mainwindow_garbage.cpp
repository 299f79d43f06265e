// Disposal of deleted elements. Undo and redo never free an element; an element leaves
// the drawing for good only when the command that last removed it is dropped from the
// stack while it is still deleted, and then only here, after a save.
#include "app/mainwindow.h"

#include "commands/indicesospeso.h"
#include "commands/itemguardato.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/registroitem.h"
#include "core/ridisegnosospeso.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QUndoStack>

void MainWindow::aggiungiAlGarbage(QGraphicsItem* item)
{
    if (!item)
        return;
    m_garbageCollector.insert(item);
    // Elements are QObjects and carry an exact guard; other items ask the registry.
    if (auto* oggetto = dynamic_cast<QObject*>(item))
        m_guardieGarbage.insert(item, oggetto);
}

void MainWindow::emptyGarbage()
{
    if (m_scene)
        m_scene->clearSelection();
    listaSelezionata.clear();
    const RidisegnoSospeso sospeso(m_view);
    // Many removals are cheaper without the index; it is rebuilt once afterwards, as a
    // scene without it would search every item at each paint and click. A save empties
    // the garbage, most often of nothing, and the rebuild of a large drawing costs more
    // than taking a few items out of the index.
    const IndiceSospeso senzaIndice(m_scene, m_garbageCollector.size());
    svuotaGarbage(false);
}

void MainWindow::azzeraAnnulla()
{
    if (undoStack)
        undoStack->clear();
    emptyGarbage();
}

void MainWindow::chiudiAnnulla()
{
    if (undoStack)
        undoStack->clear();
    svuotaGarbage(true);
}

void MainWindow::svuotaGarbage(bool subito)
{
    const QList<QGraphicsItem*> elenco = m_garbageCollector.values();
    for (QGraphicsItem* item : elenco) {
        // Freeing an earlier item may have freed this one with it (a child of it).
        const auto guardia = m_guardieGarbage.constFind(item);
        const bool vivo = guardia != m_guardieGarbage.constEnd() ? !guardia.value().isNull() : registroItem::vivo(item);
        if (!vivo) {
            m_garbageCollector.remove(item);
            m_guardieGarbage.remove(item);
            continue;
        }
        // A command that can still bring it back keeps it; a later emptying frees it.
        if (!subito && ItemGuardato::riferitoConFigli(item))
            continue;
        m_garbageCollector.remove(item);
        m_guardieGarbage.remove(item);
        auto* elemento = dynamic_cast<CTipiElementi*>(item);
        // Brought back meanwhile: it is part of the drawing again.
        if (elemento && !elemento->deleted()) {
            qCWarning(logApp) << "emptyGarbage: an element in the garbage set is no longer deleted; it is kept";
            continue;
        }
        if (item->scene())
            item->scene()->removeItem(item);
        if (elemento && !subito)
            elemento->deleteLater();
        else
            delete item;
    }
}
