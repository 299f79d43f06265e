/*
 * Handles selection, dragging and stacking of the pictures on the preview sheet. A press raises a
 * flag that lets later moves snap the picture when it is the only item selected; the release
 * reports its position and scale to the window, clears the alignment marks and lowers the flag. A
 * double click reports the picture too, then makes its floor the current one in the main window.
 * The stacking methods keep a running highest and lowest z, so each call goes beyond the earlier
 * ones.
 */
#include "print/sceneprintpreview.h"

#include "app/mainwindow.h"
#include "print/picturegraphicsitem.h"
#include "print/printlayoutwindow.h"

#include <QGraphicsSceneMouseEvent>

#include <cmath>

ScenePrintPreview::ScenePrintPreview(PrintLayoutWindow* finestra)
    : QGraphicsScene(finestra)
    , m_finestra(finestra)
{
}

QList<PictureGraphicsItem*> ScenePrintPreview::pictures() const
{
    QList<PictureGraphicsItem*> risultato;
    const auto tutti = items(Qt::DescendingOrder);
    for (QGraphicsItem* item : tutti) {
        // The static_cast checks nothing, so the type test has to come first.
        if (item->type() == tipoItem(TYPE_PICT))
            risultato.append(static_cast<PictureGraphicsItem*>(item));
    }
    return risultato;
}

PictureGraphicsItem* ScenePrintPreview::pictureSelezionataSola() const
{
    const auto selezionati = selectedItems();
    if (selezionati.size() != 1 || selezionati.first()->type() != tipoItem(TYPE_PICT))
        return nullptr;
    return static_cast<PictureGraphicsItem*>(selezionati.first());
}

void ScenePrintPreview::portaSopra()
{
    const auto selezionati = selectedItems();
    if (selezionati.isEmpty())
        return;
    // From 0 the first call gives 0.1 and the second 0.2. Items selected together share one value.
    m_zMax += kPassoZ;
    for (QGraphicsItem* item : selezionati)
        item->setZValue(m_zMax);
}

void ScenePrintPreview::portaSotto()
{
    const auto selezionati = selectedItems();
    if (selezionati.isEmpty())
        return;
    m_zMin -= kPassoZ;
    for (QGraphicsItem* item : selezionati)
        item->setZValue(m_zMin);
}

void ScenePrintPreview::allineaPicture(PictureGraphicsItem* trascinata)
{
    // An axis with no picture in range keeps the dragged value. Dragged to x = 105 near a picture
    // at x = 100, the distance 5 is below 8 and x becomes 100.
    QPointF meta = trascinata->pos();
    const auto tutte = pictures();
    for (PictureGraphicsItem* p : tutte) {
        p->setAllineato(false);
        p->update();
        if (std::abs(p->x() - trascinata->x()) < kDistanzaAggancio) {
            meta.setX(p->x());
            p->setAllineato(true);
            p->update();
        }
        if (std::abs(p->y() - trascinata->y()) < kDistanzaAggancio) {
            meta.setY(p->y());
            p->setAllineato(true);
            p->update();
        }
        trascinata->setPos(meta);
    }
}

void ScenePrintPreview::nascondiAllineamenti()
{
    const auto tutte = pictures();
    for (PictureGraphicsItem* p : tutte) {
        if (p->allineato()) {
            p->setAllineato(false);
            p->update();
        }
    }
}

void ScenePrintPreview::segnalaAllaFinestra(PictureGraphicsItem* picture)
{
    if (!m_finestra)
        return;
    m_finestra->mostraX(picture->x());
    m_finestra->mostraY(picture->y());
    m_finestra->mostraScala(picture->scalaRiferimento());
    m_finestra->setPictureCorrente(picture);
}

void ScenePrintPreview::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const auto prima = selectedItems();
    QGraphicsItem* ricordato = prima.isEmpty() ? nullptr : prima.first();
    QGraphicsScene::mousePressEvent(event);
    // Qt clears the selection on a press over empty paper. Only the first of the items selected
    // before is put back, and only if it is still in this scene.
    if (ricordato && selectedItems().isEmpty() && ricordato->scene() == this)
        ricordato->setSelected(true);
    m_mousePremuto = true;
}

void ScenePrintPreview::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseMoveEvent(event);
    // Moves without a button held also arrive here and must not shift the selected picture.
    if (!m_mousePremuto)
        return;
    if (PictureGraphicsItem* trascinata = pictureSelezionataSola())
        allineaPicture(trascinata);
}

void ScenePrintPreview::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Read before the base class runs, since its handling of a release can change the selection.
    if (PictureGraphicsItem* picture = pictureSelezionataSola())
        segnalaAllaFinestra(picture);
    nascondiAllineamenti();
    QGraphicsScene::mouseReleaseEvent(event);
    m_mousePremuto = false;
}

void ScenePrintPreview::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    PictureGraphicsItem* picture = pictureSelezionataSola();
    if (!picture)
        return;
    segnalaAllaFinestra(picture);
    MainWindow* win = m_finestra ? m_finestra->mainWindow() : nullptr;
    // An index outside mainHdl leaves the current floor as it is, though the window's fields have
    // already been updated.
    if (!win || picture->indexPiano() < 0 || picture->indexPiano() >= win->mainHdl.size())
        return;
    win->pnAtt = picture->indexPiano();
    win->aggiornaPiani(true);
}
