// The lights of the 3D view: one Ogre light on a node of its own for every live light
// element of the plan, kept in step with the element.
#include "view3d/ogre3dwin.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "elements/ctipolucerec.h"
#include "scene/scene.h"

#include <OgreException.h>
#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <QGraphicsItem>
#include <QVector3D>

namespace {

const QString kNomeLuce = QStringLiteral("Light_%1");
// Point lights and spots reach this far (cm).
constexpr Ogre::Real kPortataLuce = 10000;
// The ambient colour is kept in bytes, the engine's in 0..1.
constexpr double kByteColoreLuceAmbiente = 255;

// Null, items of another type and deleted elements all come back as null, so callers need a single
// test.
CTipoLuceRec* luceViva(QGraphicsItem* item)
{
    if (!item || item->type() != tipoItem(TYPE_LIGHT))
        return nullptr;
    auto* luce = dynamic_cast<CTipoLuceRec*>(item);
    return luce && !luce->deleted() ? luce : nullptr;
}

// The light's direction in the view's axes, from its two angles.
Ogre::Vector3 direzioneLuce(CTipoLuceRec* elemento, const Ogre::Vector3& posizione)
{
    // Both angles are kept in degrees and go to the helper in radians, the vertical one with its
    // sign turned: 30 degrees is passed as about -0.524.
    const float teta = float(elemento->angoloOrizzontale() * M_PI / 180.0);
    const float gamma = float(-elemento->angoloVerticale() * M_PI / 180.0);
    const QVector3D p(posizione.x, posizione.y, posizione.z);
    const QVector3D mira = utility::calculateDirection(p, teta, gamma);
    const QVector3D d = (mira - p).normalized();
    return Ogre::Vector3(d.x(), d.y(), d.z());
}

}

void Ogre3DWin::createLights()
{
    // Names start over at Light_1. Ogre refuses a second light of the same name, so the scene
    // manager must hold no lights made earlier; otherwise creaLuce would log the refusal and
    // return null.
    m_contatoreLuci = 0;
    Scene* scena = m_mainWindow->getScene();
    if (!scena || !m_sceneMgr)
        return;
    const QList<QGraphicsItem*> items = scena->items();
    for (QGraphicsItem* item : items) {
        if (CTipoLuceRec* elemento = luceViva(item))
            creaLuce(elemento);
    }
    if (m_mainWindow->usaRenderOneFrame())
        disegnaFotogramma();
}

void Ogre3DWin::updateLight(Ogre::Light* light, CTipoLuceRec* elemento)
{
    // A light the scene no longer holds (gone with a clearing) is left alone.
    if (!elemento || !luceNellaScena(light))
        return;
    // Intensity scales the colour but not the alpha, with no upper limit here: a red of 0.8 at
    // intensity 1.5 goes to the engine as 1.2.
    const QColor& c = elemento->lightColor();
    const double intensita = elemento->intensita();
    const Ogre::ColourValue colore(float(c.redF() * intensita), float(c.greenF() * intensita),
                                   float(c.blueF() * intensita), 1.0f);
    light->setDiffuseColour(colore);
    light->setSpecularColour(colore);
    light->setVisible(elemento->accesa());

    CTipoLucRec* piano = elemento->layer();
    // Plan y becomes the view's z, and height becomes its y, counted from the floor's level: a
    // light at (100, 200) with z 250 on a floor at 300 stands at (100, 550, 200). Without a floor
    // the level is 0.
    const double quotaPiano = piano ? piano->getQuotaLuc() : 0.0;
    const QPointF pianta = elemento->scenePos();
    const Ogre::Vector3 posizione(float(pianta.x()), float(elemento->z() + quotaPiano), float(pianta.y()));
    Ogre::SceneNode* nodo = light->getParentSceneNode();

    switch (elemento->lightType()) {
    case kDirectionLight:
        light->setType(Ogre::Light::LT_DIRECTIONAL);
        // The node's local -Z is turned onto the direction, in the parent's axes; creaLuce hangs
        // the node on the root, so these are the world's. The position is not set, since a
        // directional light shines the same from anywhere.
        if (nodo)
            nodo->setDirection(direzioneLuce(elemento, posizione), Ogre::Node::TS_PARENT, Ogre::Vector3::NEGATIVE_UNIT_Z);
        break;
    case kPointLight:
        light->setType(Ogre::Light::LT_POINT);
        light->setAttenuation(kPortataLuce, float(elemento->constantAttenuation()),
                              float(elemento->linearAttenuation()), float(elemento->quadraticAttenuation()));
        if (nodo)
            nodo->setPosition(posizione);
        break;
    // Any type other than directional or point is built as a spot, which needs both position and
    // direction.
    default:
        light->setType(Ogre::Light::LT_SPOTLIGHT);
        light->setAttenuation(kPortataLuce, float(elemento->constantAttenuation()),
                              float(elemento->linearAttenuation()), float(elemento->quadraticAttenuation()));
        light->setSpotlightInnerAngle(Ogre::Radian(float(elemento->angolo()) * float(kRadiantiPerGrado)));
        light->setSpotlightOuterAngle(Ogre::Radian(float(elemento->angoloEsterno()) * float(kRadiantiPerGrado)));
        if (nodo) {
            nodo->setPosition(posizione);
            nodo->setDirection(direzioneLuce(elemento, posizione), Ogre::Node::TS_PARENT, Ogre::Vector3::NEGATIVE_UNIT_Z);
        }
        break;
    }
}

// Creates nothing: an element whose light is null or no longer in the scene is passed over by
// updateLight.
void Ogre3DWin::updateAllLights()
{
    Scene* scena = m_mainWindow->getScene();
    if (!scena)
        return;
    const QList<QGraphicsItem*> items = scena->items();
    for (QGraphicsItem* item : items) {
        if (CTipoLuceRec* elemento = luceViva(item))
            updateLight(elemento->getLightOgre3d(), elemento);
    }
    if (m_mainWindow->usaRenderOneFrame())
        disegnaFotogramma();
}

Ogre::Light* Ogre3DWin::addLight(CTipoLuceRec* elemento)
{
    if (!elemento || !m_sceneMgr)
        return nullptr;
    // A second light for the same element would shine twice.
    Ogre::Light* luce = elemento->getLightOgre3d();
    if (luceNellaScena(luce))
        updateLight(luce, elemento);
    else
        luce = creaLuce(elemento);
    if (m_mainWindow->usaRenderOneFrame())
        disegnaFotogramma();
    return luce;
}

void Ogre3DWin::applicaLuceAmbiente()
{
    if (!m_sceneMgr)
        return;
    const tipoLuceAmbiente& luce = m_mainWindow->luceAmbiente;
    // The scale holds the division by 255: a red byte of 128 at intensity 0.5 becomes 128 * 0.5 /
    // 255, about 0.25.
    const float scala = float(luce.intensita / kByteColoreLuceAmbiente);
    m_sceneMgr->setAmbientLight(Ogre::ColourValue(float(qRed(luce.colore)) * scala, float(qGreen(luce.colore)) * scala,
                                                  float(qBlue(luce.colore)) * scala, 1));
}

Ogre::Light* Ogre3DWin::creaLuce(CTipoLuceRec* elemento)
{
    // The counter moves before the attempt, so a name that failed is not tried again. The scene
    // manager is used unchecked here: callers test it first.
    ++m_contatoreLuci;
    const std::string nome = kNomeLuce.arg(m_contatoreLuci).toStdString();
    try {
        Ogre::Light* luce = m_sceneMgr->createLight(nome);
        // The light must hang on its node before updateLight runs, because that is the node it
        // places and turns. The element gets the pointer last, after the engine calls that may
        // throw.
        m_sceneMgr->getRootSceneNode()->createChildSceneNode()->attachObject(luce);
        updateLight(luce, elemento);
        elemento->setLightOgre3d(luce);
        return luce;
    } catch (const Ogre::Exception& e) {
        qCWarning(logVista3d, "3D view: no light \"%s\": %s", nome.c_str(), e.getFullDescription().c_str());
        return nullptr;
    }
}

bool Ogre3DWin::luceNellaScena(const Ogre::Light* luce) const
{
    if (!luce || !m_sceneMgr)
        return false;
    // Compared by address only: after a clearing the element's pointer may be stale.
    const auto& luci = m_sceneMgr->getMovableObjects(Ogre::LightFactory::FACTORY_TYPE_NAME);
    for (const auto& voce : luci) {
        if (voce.second == luce)
            return true;
    }
    return false;
}
