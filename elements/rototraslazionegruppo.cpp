#include "elements/rototraslazionegruppo.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "elements/ctipoobjrec.h"

#include <QDebug>
#include <QGraphicsScene>

namespace rototraslazioneGruppo {

bool applica(QGraphicsItem* item, QPointF centro, QPointF shift, qreal angolo, qreal scala)
{
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    MainWindow* win = elemento ? elemento->myDocument() : nullptr;
    QGraphicsItem* padre = item ? item->parentItem() : nullptr;
    if (!win || !padre) {
        qCWarning(logElementi) << "rototraslazioneGruppo: the element needs a window and a parent to be turned";
        return false;
    }
    const bool selezionato = item->isSelected();
    // The element keeps its grips and labels: it is only passing through the group.
    CTipoObjRec* gruppo = win->createObjFromList({item}, padre, false);
    if (!gruppo) {
        qCWarning(logElementi) << "rototraslazioneGruppo: no temporary group could be made";
        return false;
    }
    gruppo->rototrasla(centro, shift, angolo, scala);
    gruppo->removeHandles();
    gruppo->eliminaOggettiFigli();
    // Out of the group the element carries the group's transform in its own.
    if (QGraphicsScene* scena = gruppo->scene()) {
        scena->destroyItemGroup(gruppo);
    } else {
        gruppo->removeFromGroup(item);
        delete gruppo;
    }
    item->setSelected(selezionato);
    elemento->update3D();
    return true;
}

}
