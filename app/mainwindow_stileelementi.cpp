// The main window's style operations on single items and on the selection: pen colour,
// line type, pen thickness, area colour and fill. Each kind is written through its own
// setter; kinds without the style are passed over.
#include "app/mainwindow.h"

#include "commands/comandistile.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"

#include <QGraphicsItem>
#include <QUndoStack>

namespace {

template <typename T>
T* comeTipoStile(QGraphicsItem* item, int kind)
{
    return eDiTipo(item, kind) ? dynamic_cast<T*>(item) : nullptr;
}

// Circles and sectors (a sector is an ellipse item).
CTipoEllisseRec* ellisseStile(QGraphicsItem* item)
{
    if (auto* ellisse = comeTipoStile<CTipoEllisseRec>(item, TYPE_CIRCLE))
        return ellisse;
    return comeTipoStile<CTipoEllisseRec>(item, TYPE_SECTOR);
}

// Polygons and dimensions (a dimension is a polygon item).
CTipoSolSpezRec* poligonoStile(QGraphicsItem* item)
{
    if (auto* poligono = comeTipoStile<CTipoSolSpezRec>(item, TYPE_POLYGON))
        return poligono;
    return comeTipoStile<CTipoSolSpezRec>(item, TYPE_DIMENSION);
}

QList<QGraphicsItem*> selezioneStile(MainWindow* win)
{
    Scene* scena = win->getScene();
    return scena ? scena->selectedItems() : QList<QGraphicsItem*>{};
}

} // namespace

void MainWindow::changeColorItem(QGraphicsItem* item, QColor color)
{
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    if (!elemento)
        return;
    elemento->setColorItem(color);
    if (auto* quota = comeTipoStile<CTipoQuoteRec>(item, TYPE_DIMENSION))
        quota->updateLabelsFont();
}

void MainWindow::changeStyleItem(QGraphicsItem* item, int index)
{
    if (auto* ellisse = ellisseStile(item))
        ellisse->setTipoLineaInex(index);
    else if (auto* arco = comeTipoStile<CTipoArcoRec>(item, TYPE_ARC))
        arco->setTipoLineaInex(index);
    else if (auto* segmento = comeTipoStile<CTipoSegRec>(item, TYPE_SEGMENTI))
        segmento->setTipoLineaInex(index);
    else if (auto* poligono = poligonoStile(item))
        poligono->setTipoLineaInex(index);
    else if (auto* rettangolo = comeTipoStile<CTipoRetRec>(item, TYPE_RECT))
        rettangolo->setTipoLineaInex(index);
}

void MainWindow::changeWidthItem(QGraphicsItem* item, int index)
{
    if (auto* ellisse = ellisseStile(item))
        ellisse->setPenSpessore(index);
    else if (auto* arco = comeTipoStile<CTipoArcoRec>(item, TYPE_ARC))
        arco->setPenSpessore(index);
    else if (auto* segmento = comeTipoStile<CTipoSegRec>(item, TYPE_SEGMENTI))
        segmento->setPenSpessore(index);
    else if (auto* muro = comeTipoStile<CTipoMurRec>(item, TYPE_WALL))
        muro->setPenSpessore(index);
    else if (auto* poligono = poligonoStile(item))
        poligono->setPenSpessore(index);
    else if (auto* rettangolo = comeTipoStile<CTipoRetRec>(item, TYPE_RECT))
        rettangolo->setPenSpessore(index);
    else if (auto* punto = comeTipoStile<MyPuntoGraphicItem>(item, TYPE_PUNTO))
        punto->setPenSpessore(index);
}

void MainWindow::changeColorAreaItem(QGraphicsItem* item, QColor color)
{
    if (auto* ellisse = ellisseStile(item))
        ellisse->setColoreArea(color);
    else if (auto* arco = comeTipoStile<CTipoArcoRec>(item, TYPE_ARC))
        arco->setColoreArea(color);
    else if (auto* poligono = poligonoStile(item))
        poligono->setColoreArea(color);
    else if (auto* rettangolo = comeTipoStile<CTipoRetRec>(item, TYPE_RECT))
        rettangolo->setColoreArea(color);
    else if (auto* mesh = comeTipoStile<CTipoMeshRec>(item, TYPE_MESH))
        mesh->setColoreArea(color);
    else if (auto* muro = comeTipoStile<CTipoMurRec>(item, TYPE_WALL))
        muro->setColoreArea(color);
    else if (auto* immagine = comeTipoStile<CTipoPixmapRec>(item, TYPE_IMMAGINI))
        immagine->setColore(color);
    else if (auto* testo = comeTipoStile<CTipoTxtRec>(item, TYPE_TEXT)) {
        if (testo->background())
            testo->setAreaColor(color);
    } else
        return;
    item->update();
}

void MainWindow::changeFillAreaItem(QGraphicsItem* item, int index, typefill kind)
{
    if (auto* ellisse = ellisseStile(item))
        ellisse->setIndexFill(index, kind);
    else if (auto* arco = comeTipoStile<CTipoArcoRec>(item, TYPE_ARC))
        arco->setIndexFill(index, kind);
    else if (auto* poligono = comeTipoStile<CTipoSolSpezRec>(item, TYPE_POLYGON))
        poligono->setIndexFill(index, kind);
    else if (auto* rettangolo = comeTipoStile<CTipoRetRec>(item, TYPE_RECT))
        rettangolo->setIndexFill(index, kind);
    else if (auto* mesh = comeTipoStile<CTipoMeshRec>(item, TYPE_MESH))
        mesh->setIndexFill(index, kind);
    else if (auto* muro = comeTipoStile<CTipoMurRec>(item, TYPE_WALL))
        muro->setIndexFill(index, kind);
    else
        return;
    item->update();
}

bool MainWindow::changeColorSelection(QColor color)
{
    const QList<QGraphicsItem*> selezione = selezioneStile(this);
    if (selezione.isEmpty() || m_SospendiUndoRedo || !undoStack)
        return false;
    undoStack->push(new ChangeColorCommand(selezione, color));
    return true;
}

bool MainWindow::changeColorAreaSelection(QColor color)
{
    const QList<QGraphicsItem*> selezione = selezioneStile(this);
    if (selezione.isEmpty())
        return false;
    if (!m_SospendiUndoRedo && undoStack)
        undoStack->push(new ChangeColorAreaCommand(selezione, color));
    // Areas overlap what lies around them: the whole plan is repainted.
    m_scene->update();
    return true;
}

bool MainWindow::changeFillAreaSelection(int index, typefill kind)
{
    const QList<QGraphicsItem*> selezione = selezioneStile(this);
    if (selezione.isEmpty())
        return false;
    const bool registrato = !m_SospendiUndoRedo && undoStack;
    if (registrato)
        undoStack->push(new ChangeFillAreaCommand(selezione, index, kind));
    // While the history is suspended the fill still reaches every selected element.
    for (QGraphicsItem* item : selezione)
        changeFillAreaItem(item, index, kind);
    if (!registrato)
        setWindowModified(true);
    m_scene->update();
    return true;
}

bool MainWindow::changeWidthSelection(int index)
{
    const QList<QGraphicsItem*> selezione = selezioneStile(this);
    if (selezione.isEmpty() || !undoStack)
        return false;
    undoStack->push(new ChangeWidthCommand(selezione, index));
    return true;
}
