#include "elements/rototraslazionegruppo.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "elements/ctipoobjrec.h"

#include <OgreVector.h>

#include <QDebug>
#include <QGraphicsScene>

namespace rototraslazioneGruppo {

namespace {

// Puts `item` alone into a group under its parent, lets `operazione` work on the group,
// and dissolves the group, leaving the item with the group's transform in its own.
template <typename Operazione>
bool inGruppo(QGraphicsItem* item, Operazione operazione)
{
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    MainWindow* win = elemento ? elemento->myDocument() : nullptr;
    QGraphicsItem* padre = item ? item->parentItem() : nullptr;
    if (!win || !padre) {
        qCWarning(logElementi) << "rototraslazioneGruppo: the element needs a window and a parent to be transformed";
        return false;
    }
    const bool selezionato = item->isSelected();
    // The element keeps its grips and labels: it is only passing through the group.
    CTipoObjRec* gruppo = win->createObjFromList({item}, padre, false);
    if (!gruppo) {
        qCWarning(logElementi) << "rototraslazioneGruppo: no temporary group could be made";
        return false;
    }
    operazione(gruppo);
    gruppo->removeHandles();
    gruppo->eliminaOggettiFigli();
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

} // namespace

bool applica(QGraphicsItem* item, QPointF centro, QPointF shift, qreal angolo, qreal scala)
{
    return inGruppo(item, [&](CTipoObjRec* gruppo) { gruppo->rototrasla(centro, shift, angolo, scala); });
}

bool inverti(QGraphicsItem* item, QPointF centro, const Ogre::Vector3& centroNuvola, bool asseX, bool asseY)
{
    return inGruppo(item, [&](CTipoObjRec* gruppo) { gruppo->inverti(centro, centroNuvola, asseX, asseY); });
}

}
