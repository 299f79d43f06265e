// Taking imported drawings apart: their elements become elements of the active floor, or
// each visible layer becomes a floor of its own. The split takes no undo entry: what it
// leaves behind (the drawing, its hidden and emptied layers) is destroyed; the undo
// entries that still name those items hold them guarded.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "scene/dxfgraphicsitem.h"
#include "scene/scene.h"

#include <QAction>
#include <QGraphicsItem>
#include <QGraphicsScene>

namespace {

// Out of the scene and freed with what it still holds; deselected first, so that the
// window's selection list forgets it.
void distruggiContenitoreDxf(QGraphicsItem* item)
{
    item->setSelected(false);
    if (QGraphicsScene* scena = item->scene())
        scena->removeItem(item);
    delete item;
}

} // namespace

QList<QGraphicsItem*> MainWindow::disegniImportatiSelezionati() const
{
    QList<QGraphicsItem*> disegni;
    if (!m_scene)
        return disegni;
    const QList<QGraphicsItem*> selezionati = m_scene->selectedItems();
    for (QGraphicsItem* item : selezionati) {
        if (item->isVisible() && eDiTipo(item, TYPE_DXFGRAPHICITEM))
            disegni.append(item);
    }
    return disegni;
}

void MainWindow::separaDWGDXF(QList<QGraphicsItem*> blocchi, bool createLayer)
{
    bool separato = false;
    for (QGraphicsItem* item : std::as_const(blocchi)) {
        auto* blocco = dynamic_cast<DXFGraphicsItem*>(item);
        if (!blocco)
            continue;
        const QTransform r = blocco->trasformazioneElementiUscenti();
        const QList<QGraphicsItem*> figli = blocco->childItems();
        for (QGraphicsItem* figlio : figli) {
            if (!eDiTipo(figlio, TYPE_PIANI) || figlio->childItems().isEmpty())
                continue;
            auto* layer = static_cast<CTipoLucRec*>(figlio);
            if (!layer->visibile()) {
                distruggiContenitoreDxf(layer);
                continue;
            }
            // Where each element stands now, taken before anything moves.
            QList<QPair<CTipiElementi*, QPointF>> elementi;
            const QList<QGraphicsItem*> contenuto = layer->childItems();
            for (QGraphicsItem* c : contenuto) {
                auto* elemento = dynamic_cast<CTipiElementi*>(c);
                if (elemento && !elemento->deleted())
                    elementi.append({elemento, layer->mapToScene(c->pos())});
            }
            CTipoLucRec* destinazione = createLayer ? layer : currentLayer();
            if (!destinazione)
                return;
            if (createLayer) {
                layer->setParentItem(nullptr);
                layer->setTransform(QTransform());
                layer->setPos(QPointF());
                layer->setMyDocument(this);
                layer->setLcVis(true);
                mainHdl.append(layer);
            }
            for (const auto& [elemento, posizioneScena] : std::as_const(elementi)) {
                QGraphicsItem* e = elemento->graphicsItem();
                e->setParentItem(destinazione);
                e->setTransform(e->transform() * r);
                elemento->setMyDocument(this);
                elemento->setSelectableMovable();
                elemento->setPosNoSignal(destinazione->mapFromScene(posizioneScena));
                elemento->updateHandles();
            }
            if (!createLayer)
                distruggiContenitoreDxf(layer);
            separato = true;
        }
        distruggiContenitoreDxf(blocco);
        separato = true;
    }
    if (!separato)
        return;
    if (createLayer) {
        if (ui && ui->actionSolo_piano_attivo)
            ui->actionSolo_piano_attivo->setChecked(false);
        gPOG.visSoloPnAtt = false;
    }
    aggiornaPiani(true);
    aggiornaMenuPiani();
    // With no undo entry nothing else would ask to save the change.
    setWindowModified(true);
    DXFGraphicsItem::fillUserFields(this);
}
