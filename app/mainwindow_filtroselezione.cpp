// Which items may be selected now. In selection mode the checked kind button of the
// palette acts as a filter, so that a click or a rubber band picks only that kind.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/globaliunit.h"
#include "core/tastiera.h"
#include "scene/mymarkergraphicitem.h"

#include <QGraphicsItem>
#include <QToolButton>

namespace {

// A kind button and the item kinds it lets through (0 ends the list); with ancheFigli
// an item whose parent is of one of those kinds passes too (the labels of dimensions
// and openings).
struct FiltroTipo {
    QToolButton* Ui::MainWindow::*pulsante;
    int tipi[2];
    bool ancheFigli;
};

// In this order: the first checked button decides.
const FiltroTipo kFiltri[] = {
    {&Ui::MainWindow::toolButton_Linea, {TYPE_SEGMENTI, 0}, false},
    {&Ui::MainWindow::toolButton_Archi, {TYPE_SECTOR, TYPE_ARC}, false},
    {&Ui::MainWindow::toolButton_Cerchi, {TYPE_CIRCLE, 0}, false},
    {&Ui::MainWindow::toolButton_Poligoni, {TYPE_POLYGON, 0}, false},
    {&Ui::MainWindow::toolButton_Dimension, {TYPE_DIMENSION, TYPE_OPENING}, true},
    {&Ui::MainWindow::toolButton_Rettangolo, {TYPE_RECT, 0}, false},
    {&Ui::MainWindow::toolButton_cloud, {TYPE_CLOUD, 0}, false},
    {&Ui::MainWindow::toolButton_Scale, {TYPE_STAIRS, 0}, false},
    {&Ui::MainWindow::toolButton_Mesh, {TYPE_MESH, 0}, false},
    {&Ui::MainWindow::toolButton_Oggetti, {TYPE_OGGETTI, 0}, false},
    {&Ui::MainWindow::toolButton_dxf, {TYPE_DXFGRAPHICITEM, 0}, false},
    {&Ui::MainWindow::toolButton_Testo, {TYPE_TEXT, 0}, false},
    {&Ui::MainWindow::toolButton_Luci, {TYPE_LIGHT, 0}, false},
    {&Ui::MainWindow::toolButton_Muri, {TYPE_WALL, 0}, false},
    {&Ui::MainWindow::toolButton_Aperture, {TYPE_OPENING, 0}, false},
    {&Ui::MainWindow::toolButton_Marker, {TYPE_PUNTO, 0}, false},
    {&Ui::MainWindow::toolButton_Immagini, {TYPE_IMMAGINI, 0}, false},
};

bool traTipi(const QGraphicsItem* item, const int (&tipi)[2])
{
    if (!item)
        return false;
    for (int tipo : tipi) {
        if (tipo != 0 && item->type() == tipoItem(tipo))
            return true;
    }
    return false;
}

bool ammette(const FiltroTipo& filtro, const QGraphicsItem* item)
{
    return traTipi(item, filtro.tipi) || (filtro.ancheFigli && traTipi(item->parentItem(), filtro.tipi));
}

} // namespace

bool MainWindow::currentStateId(QGraphicsItem* item) const
{
    if (!item)
        return false;
    const int tipo = item->type();
    if (tipo == tipoItem(TYPE_INFISSO))
        return false;
    if (tipo == tipoItem(TYPE_MARKER)) {
        const auto* marker = dynamic_cast<const MyMarkerGraphicItem*>(item);
        if (marker && marker->tipoMarker() == posizione)
            return false;
    }
    if ((tastiera::modificatori() & Qt::ControlModifier) || selezionaTutto)
        return true;
    if (modoDisegno)
        return false;
    // The camera and its parts belong to no kind button.
    if (tipo == tipoItem(TYPE_CAMERA) || tipo == tipoItem(TYPE_CAMERAHANDLE) || tipo == tipoItem(TYPE_NEARFAR))
        return true;
    if (!ui)
        return false;
    for (const FiltroTipo& filtro : kFiltri) {
        const QToolButton* pulsante = ui->*filtro.pulsante;
        if (pulsante && pulsante->isChecked())
            return ammette(filtro, item);
    }
    return false;
}
