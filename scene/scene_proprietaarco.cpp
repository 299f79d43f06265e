// The arc properties of the scene: the Update entries of the arc page and the appliers
// that give an arc its kind, radius or angles and rebuild its outline from them.
#include "scene/scene.h"

#include "commands/comandiarco.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "elements/ctipoarcorec.h"

#include <cmath>

namespace {

// Gate of the arc appliers: a null item, an item of another type or a failed cast gives nullptr,
// which each applier turns into false before it has changed anything.
CTipoArcoRec* arcoDellaScena(QGraphicsItem* item)
{
    return item && item->type() == tipoItem(TYPE_ARC) ? dynamic_cast<CTipoArcoRec*>(item) : nullptr;
}

// Runs once the new radius or angle is stored. The outline is rebuilt first, then handles and
// labels are refreshed, and the repaint is requested last.
void ridisegnaArco(CTipoArcoRec* a)
{
    a->ricostruisciPercorso();
    a->updateHandles();
    a->updateLabels();
    a->update();
}

} // namespace

bool Scene::UpdateArcType(ArcType tipo)
{
    return spingiSuSelezione<ChangeArcTypeCommand>(this, tipo);
}

bool Scene::UpdateRadiusArc(qreal raggio)
{
    // Written as a negated comparison so that NaN is refused too, since NaN > 0 is false; isfinite
    // stops infinity. A refused radius returns before any command exists, so the undo stack gains
    // no entry.
    if (!(raggio > 0) || !std::isfinite(raggio)) {
        qCWarning(logScena) << "Scene::UpdateRadiusArc: a radius of" << raggio << "makes no arc; nothing is changed";
        return false;
    }
    return spingiSuSelezione<ChangeRadiusArcCommand>(this, raggio);
}

bool Scene::UpdateAngoloIniziale(qreal angolo)
{
    return spingiSuSelezione<ChangeAngoloInizialeCommand>(this, angolo);
}

bool Scene::UpdateAngoloFinale(qreal angolo)
{
    return spingiSuSelezione<ChangeAngoloFinaleCommand>(this, angolo);
}

bool Scene::changeTipoArco(QGraphicsItem* item, ArcType tipo)
{
    CTipoArcoRec* a = arcoDellaScena(item);
    if (!a)
        return false;
    // A change of kind rebuilds the outline alone; handles and labels are refreshed only on the
    // radius and angle path through ridisegnaArco.
    a->setTipoArco(tipo);
    a->ricostruisciPercorso();
    return true;
}

bool Scene::changeRadiusArcItem(QGraphicsItem* item, qreal raggio)
{
    CTipoArcoRec* a = arcoDellaScena(item);
    if (!a)
        return false;
    // The radius is stored unchecked: the test for a positive, finite value sits in
    // UpdateRadiusArc, so code that calls this applier directly must pass a drawable radius
    // itself.
    a->setRadius(raggio);
    ridisegnaArco(a);
    return true;
}

bool Scene::changeAngoloInizialeItem(QGraphicsItem* item, qreal angolo)
{
    CTipoArcoRec* a = arcoDellaScena(item);
    if (!a)
        return false;
    a->setAngoloIniziale(angolo);
    ridisegnaArco(a);
    return true;
}

bool Scene::changeAngoloFinaleItem(QGraphicsItem* item, qreal angolo)
{
    CTipoArcoRec* a = arcoDellaScena(item);
    if (!a)
        return false;
    a->setAngoloFinale(angolo);
    ridisegnaArco(a);
    return true;
}
