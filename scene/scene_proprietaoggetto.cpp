// The object page's setters and the appliers of one 3D object or group. Base and length
// rescale the object's transform in plan (both directions while they are linked); the
// height scales the stored sizes of the elements inside; the elevation sets the object's
// own and moves its 3D model. The measured extent is divided
// by: an object flat along the measured direction is left as it is with a warning, never
// scaled by an infinite factor, and a size of zero, which could never be undone, is
// refused the same way.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/cambioproprieta.h"
#include "commands/comandioggetto.h"
#include "core/categorielog.h"
#include "elements/ctipoobjrec.h"
#include "view3d/ogre3dwin.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>

#include <QGraphicsItem>
#include <QTransform>

#include <cmath>

namespace {

// Extents below this many centimetres count as none.
constexpr qreal kEstensioneMinimaOggetto = 1e-9;

CTipoObjRec* oggettoDaApplicare(QGraphicsItem* item)
{
    return eDiTipo(item, TYPE_OGGETTI) ? dynamic_cast<CTipoObjRec*>(item) : nullptr;
}

// The factor that takes `attuale` to `richiesto`, or 0 with a warning when there is none
// that could be undone.
qreal fattoreOggetto(qreal richiesto, qreal attuale, const char* cosa)
{
    const qreal fattore = std::abs(attuale) > kEstensioneMinimaOggetto ? richiesto / attuale : 0;
    if (!std::isfinite(fattore) || std::abs(fattore) <= kEstensioneMinimaOggetto) {
        qCWarning(logElementi) << "The object's" << cosa << "cannot go from" << attuale << "to" << richiesto
                               << ": the object is left as it is";
        return 0;
    }
    return fattore;
}

// What follows a change of the object's size: labels, its 3D form, one frame.
bool rifinisciOggetto(const Scene& scena, CTipoObjRec* oggetto)
{
    oggetto->updateLabels();
    if (m_ogreApp && oggetto->scene())
        oggetto->update3D();
    if (MainWindow* win = scena.mainWin())
        win->usaRenderOneFrame();
    return true;
}

} // namespace

bool Scene::UpdatCollegatiOggetto(bool valore)
{
    return spingiSuSelezione<ChangeCollegamentoOggettoCommand>(this, valore);
}

bool Scene::UpdateAltezzaOggetto(qreal valore)
{
    return spingiSuSelezione<ChangeAltezzaOggettoCommand>(this, valore);
}

bool Scene::UpdateBaseOggetto(qreal valore)
{
    return spingiSuSelezione<ChangeBaseOggettoCommand>(this, valore);
}

bool Scene::UpdateQuotaOggetto(qreal valore)
{
    return spingiSuSelezione<ChangeQuotaOggettoCommand>(this, valore);
}

bool Scene::UpdateLunghezzaOggetto(qreal valore)
{
    return spingiSuSelezione<ChangeLunghezzaOggettoCommand>(this, valore);
}

bool Scene::changeAltezzaOggettoItem(QGraphicsItem* item, qreal valore)
{
    CTipoObjRec* oggetto = oggettoDaApplicare(item);
    if (!oggetto)
        return false;
    const qreal fattore = fattoreOggetto(valore, oggetto->altezza(), "height");
    if (fattore == 0)
        return false;
    oggetto->scalaDimensioni(fattore);
    oggetto->setAltezza(valore);
    return rifinisciOggetto(*this, oggetto);
}

bool Scene::changeBaseOggettoItem(QGraphicsItem* item, qreal valore)
{
    CTipoObjRec* oggetto = oggettoDaApplicare(item);
    if (!oggetto)
        return false;
    const qreal fattore = fattoreOggetto(valore, TrattiOggettoBase::baseMisurata(*oggetto), "base");
    if (fattore == 0)
        return false;
    // The object's own x runs along its base, its own y along its length.
    const bool collegati = oggetto->collegati();
    oggetto->setTransform(QTransform(oggetto->transform()).scale(fattore, collegati ? fattore : 1));
    return rifinisciOggetto(*this, oggetto);
}

bool Scene::changeLunghezzaOggettoItem(QGraphicsItem* item, qreal valore)
{
    CTipoObjRec* oggetto = oggettoDaApplicare(item);
    if (!oggetto)
        return false;
    const qreal fattore = fattoreOggetto(valore, TrattiOggettoBase::lunghezzaMisurata(*oggetto), "length");
    if (fattore == 0)
        return false;
    const bool collegati = oggetto->collegati();
    oggetto->setTransform(QTransform(oggetto->transform()).scale(collegati ? fattore : 1, fattore));
    return rifinisciOggetto(*this, oggetto);
}

bool Scene::changeCollegatiOggettoItem(QGraphicsItem* item, bool valore)
{
    CTipoObjRec* oggetto = oggettoDaApplicare(item);
    if (!oggetto)
        return false;
    oggetto->setCollegati(valore);
    return true;
}

bool Scene::changeQuotaOggettoItem(QGraphicsItem* item, qreal valore)
{
    CTipoObjRec* oggetto = oggettoDaApplicare(item);
    if (!oggetto || oggetto->deleted())
        return false;
    oggetto->setQuotaELemento(valore);
    oggetto->updatePositionChanged();
    if (Ogre::Entity* entita = oggetto->get3DOgreModel(); entita && entita->getParentSceneNode()) {
        Ogre::SceneNode* nodo = entita->getParentSceneNode();
        const Ogre::Vector3 posizione = nodo->getPosition();
        nodo->setPosition(posizione.x, Ogre::Real(valore), posizione.z);
    }
    return true;
}
